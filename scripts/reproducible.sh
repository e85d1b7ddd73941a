#!/usr/bin/env bash
# Builds the binary packages twice from the same working tree, in two
# folders of different names (so that a build path that leaks into a
# package shows), and compares the .debs byte by byte. The time stamps come
# from debian/changelog (SOURCE_DATE_EPOCH, which dpkg-buildpackage sets);
# dpkg-deb orders and clamps the files, and Debian's flags map the build
# folder away. Prints "reproducible" and exits 0 when every .deb is
# identical; otherwise names the ones that differ (with diffoscope's
# report when it is installed) and exits 1. Without the tests
# (DEB_BUILD_OPTIONS=nocheck) unless DEB_BUILD_OPTIONS says otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

root="$(pwd -P)"
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-nocheck parallel=$(nproc)}"
first="$root/build/reproducible-1"
second="$root/build/reproducible-second"
scripts/package.sh --out "$first" > /dev/null
scripts/package.sh --out "$second" > /dev/null

status=0
for deb in "$first"/*.deb; do
    name="$(basename "$deb")"
    if cmp -s "$deb" "$second/$name"; then
        echo "identical: $name ($(sha256sum < "$deb" | cut -c1-16))"
    else
        echo "DIFFERENT: $name" >&2
        if command -v diffoscope > /dev/null; then
            diffoscope "$deb" "$second/$name" >&2 || true
        fi
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "reproducible"
exit "$status"
