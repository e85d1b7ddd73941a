#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what clang-format
# (with the repository's .clang-format) would make of it, and names it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh clang-format git
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "format: every C++ file is as clang-format writes it"
