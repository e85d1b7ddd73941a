#!/usr/bin/env bash
# Builds the benchmark and times ConvertFile against GNU tr and a dd copy.
#   scripts/bench.sh [--size MiB] [--runs N] [--dir FOLDER]
# The files go to a new folder in FOLDER (default /tmp) and are removed after.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DCONVERTOR_CORE_ONLY=ON -DCONVERTOR_BENCH=ON > /dev/null
cmake --build build/bench --target convert_bench -j "$(nproc)"
build/bench/bench/convert_bench "$@"
