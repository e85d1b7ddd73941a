#!/usr/bin/env bash
# The charset detection's evaluation: accuracy on held-out text (the .mo
# translations under /usr/share/locale) beside uchardet, the confusion of
# the charsets it gets wrong, and its speed. Builds in build/bench-detect.
# With --explain it prints each wrong answer of a 4 KiB sample.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh cmake make g++ zlib1g-dev libuchardet-dev
cmake -S . -B build/bench-detect -DCMAKE_BUILD_TYPE=Release -DCONVERTOR_CORE_ONLY=ON \
    -DCONVERTOR_BENCH=ON -DBUILD_TESTING=OFF > /dev/null
cmake --build build/bench-detect --target detect_evaluation -j "$(nproc)"
build/bench-detect/bench/detect_evaluation tables "$@"
