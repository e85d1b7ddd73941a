#!/usr/bin/env bash
# Regenerates decodings/single-byte-charsets.txt, the decodings of the
# single-byte charsets that the charset detection has built in, from this
# system's iconv, building the generator in build/generate-decodings. Review
# the change with "git diff decodings/".
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh cmake make g++
cmake -S . -B build/generate-decodings -DCONVERTOR_CORE_ONLY=ON -DBUILD_TESTING=OFF > /dev/null
cmake --build build/generate-decodings --target generate-decodings -j "$(nproc)"
build/generate-decodings/tools/generate-decodings/generate-decodings \
    decodings/single-byte-charsets.txt
