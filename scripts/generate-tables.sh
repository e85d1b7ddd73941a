#!/usr/bin/env bash
# Regenerates the sample conversion tables in tables/ from the C library's
# code page conversions (iconv), building the generator first, in
# build/generate-tables. Review the change with "git diff tables/".
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh cmake make g++ libgtest-dev libgmock-dev
cmake -S . -B build/generate-tables -DCONVERTOR_CORE_ONLY=ON > /dev/null
cmake --build build/generate-tables --target generate-tables -j "$(nproc)"
build/generate-tables/tools/generate-tables/generate-tables tables
