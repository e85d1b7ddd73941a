#!/usr/bin/env bash
# Builds the program's Debian package with CPack, in build/package, and
# prints the package's file name as the last line.
set -euo pipefail
cd "$(dirname "$0")/.."

# dpkg-dev brings dpkg-shlibdeps, which finds the package's dependencies.
scripts/install-deps.sh cmake make g++ qt6-base-dev dpkg-dev file
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCONVERTOR_BENCH=OFF > /dev/null
cmake --build build/package -j "$(nproc)"
rm -f build/package/*.deb
(cd build/package && cpack -G DEB > /dev/null)
ls "$(pwd -P)"/build/package/*.deb
