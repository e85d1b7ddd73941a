#!/usr/bin/env bash
# Regenerates the language models in models/ from the text of the Debian
# packages that tools/generate-models/ModelSources.cpp names (installed
# first), building the generator in build/generate-models. Review the
# change with "git diff models/": each model names its packages' versions.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/generate-models -DCONVERTOR_CORE_ONLY=ON > /dev/null
cmake --build build/generate-models --target generate-models -j "$(nproc)"
build/generate-models/tools/generate-models/generate-models models
