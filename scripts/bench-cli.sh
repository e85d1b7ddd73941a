#!/usr/bin/env bash
# Builds convertor-cli and its benchmark and times the command line, converting
# a file and as a filter, beside tr, iconv and ConvertFile on its own, on a
# 1 GiB file of random bytes.
#   scripts/bench-cli.sh [--size MiB] [--runs N] [--dir FOLDER]
# The files go to a new folder in FOLDER (default /tmp) and are removed after.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DCONVERTOR_CORE_ONLY=ON -DCONVERTOR_BENCH=ON > /dev/null
cmake --build build/bench --target cli_bench -j "$(nproc)"
build/bench/bench/cli_bench "$@"
