#!/usr/bin/env bash
# Builds the program's Debian package with CPack, in build/package, with
# Debian's hardening flags, building only what the package ships, and prints
# the package's file name as the last line.
set -euo pipefail
cd "$(dirname "$0")/.."

# dpkg-dev brings dpkg-buildflags and dpkg-shlibdeps (the package's
# dependencies); help2man makes the manual pages, which a package must not
# lack; lintian checks the package (scripts/ci-package.sh).
scripts/install-deps.sh cmake make g++ qt6-base-dev qt6-l10n-tools dpkg-dev file help2man gzip lintian

# Debian's flags with every hardening feature: the stack protector,
# _FORTIFY_SOURCE, full RELRO and BIND_NOW, PIE.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
launcher=()
if command -v ccache > /dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCONVERTOR_SHIPPED_ONLY=ON "${launcher[@]}" \
    "-DCMAKE_CXX_FLAGS=$CPPFLAGS $CXXFLAGS" "-DCMAKE_EXE_LINKER_FLAGS=$LDFLAGS" > /dev/null
cmake --build build/package -j "$(nproc)"
rm -f build/package/*.deb
(cd build/package && cpack -G DEB > /dev/null)
ls "$(pwd -P)"/build/package/*.deb
