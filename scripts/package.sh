#!/usr/bin/env bash
# Builds the Debian source package and the binary packages in
# build/package/: the upstream tarball made from the files git tracks (as
# they are in the working tree, without debian/), unpacked beside it with
# debian/, then dpkg-source and `dpkg-buildpackage -us -uc -b` in that
# copy, so that the working tree stays clean. Prints the .dsc's and the
# .debs' file names, one a line.
#   scripts/package.sh                 for this machine's architecture
#   scripts/package.sh --host-arch A   cross-built for the architecture A, in
#                                      build/package-A (no source package;
#                                      needs CONVERTOR_MAN_PAGES, see
#                                      debian/rules)
#   scripts/package.sh --out DIR       in DIR instead of build/package
# DEB_BUILD_OPTIONS is passed on (nocheck leaves the tests out).
set -euo pipefail
cd "$(dirname "$0")/.."

host_arch=""
out=""
while [ $# -gt 0 ]; do
    case "$1" in
        --host-arch) host_arch="$2"; shift 2 ;;
        --out) out="$2"; shift 2 ;;
        *) echo "usage: $0 [--host-arch ARCH] [--out DIR]" >&2; exit 2 ;;
    esac
done

scripts/install-deps.sh dpkg-dev debhelper cmake make ninja-build g++ qt6-base-dev qt6-l10n-tools help2man gzip git xz-utils
root="$(pwd -P)"
out="${out:-$root/build/package${host_arch:+-$host_arch}}"
source="$(dpkg-parsechangelog -S Source)"
version="$(dpkg-parsechangelog -S Version)"
upstream="${version%-*}"
tree="$out/$source-$upstream"
rm -rf "$out"
mkdir -p "$out"

# The same files, times, owners and order give the same tarball each time.
epoch="$(dpkg-parsechangelog -S Timestamp)"
existing() {
    while IFS= read -r -d '' file; do
        [ -e "$file" ] && printf '%s\0' "$file"
    done
}
git ls-files -z --cached --others --exclude-standard -- . ':!:debian' | existing |
    tar --create --null --files-from=- --sort=name --mtime="@$epoch" \
        --owner=0 --group=0 --numeric-owner --mode='go-w' \
        --transform="s,^,$source-$upstream/," |
    xz -6 > "$out/${source}_$upstream.orig.tar.xz"
tar -xf "$out/${source}_$upstream.orig.tar.xz" -C "$out"
git ls-files -z --cached --others --exclude-standard -- debian | existing | tar --create --null --files-from=- | tar -x -C "$tree"

cd "$tree"
if [ -z "$host_arch" ]; then
    (cd "$out" && dpkg-source -b "$(basename "$tree")" >&2)
    dpkg-buildpackage -us -uc -b >&2
else
    dpkg-buildpackage -us -uc -b --host-arch "$host_arch" >&2
fi
cd "$out"
ls "$out"/*.dsc 2> /dev/null || true
ls "$out"/*.deb
