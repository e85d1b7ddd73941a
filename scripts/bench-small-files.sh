#!/usr/bin/env bash
# Builds convertor-cli, the window and the small-files benchmark and times
# 10,000 files of 4 KiB through convertor-cli and the window's batch run
# beside cp and a per-file tr loop, then convertor-cli's peak memory at
# 1,000 and 100,000 files.
#   scripts/bench-small-files.sh [--files N] [--bytes S] [--runs R] [--dir FOLDER] [--rss N1,N2]
# The files go to a new folder in FOLDER (default /tmp) and are removed after.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/bench-window -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build/bench-window --target small_files_bench -j "$(nproc)"
QT_QPA_PLATFORM=offscreen build/bench-window/bench/small_files_bench "$@"
