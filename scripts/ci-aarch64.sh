#!/usr/bin/env bash
# CI: cross-builds the arm64 (aarch64) binary packages on this machine with
# Debian's multiarch (the cross compiler and Qt's arm64 libraries), taking
# the manual pages from the native package build (scripts/package.sh, run
# first when its pages are missing). The same build folder then builds the
# Qt-free core's tests, whose libraries it has compiled already, so that
# nothing is built for arm64 twice; the tests run under qemu-user. Last, the
# packages' programs run under qemu: the command line converts every byte
# value exactly as the native one does, and the window answers --version
# and starts offscreen. The package build leaves the tests out (nocheck),
# so it also shows that the program builds without GoogleTest.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    dpkg --add-architecture arm64
    apt-get update -qq
fi
scripts/install-deps.sh crossbuild-essential-arm64 qemu-user dpkg-dev debhelper cmake \
    qt6-base-dev qt6-base-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64 zlib1g-dev:arm64
root="$(pwd -P)"
jobs="$(nproc)"

native="$root/build/package"
native_objects="$(echo "$native"/korvantile-convertor-*/obj-*)"
if [ ! -f "$native_objects/src/cli/convertor-cli.1.gz" ]; then
    DEB_BUILD_OPTIONS="nocheck parallel=$jobs" scripts/package.sh > /dev/null
    native_objects="$(echo "$native"/korvantile-convertor-*/obj-*)"
fi
pages="$root/build/aarch64-pages"
rm -rf "$pages"
mkdir -p "$pages"
cp "$native_objects/src/cli/convertor-cli.1.gz" "$native_objects/src/convertor.1.gz" "$pages/"

CONVERTOR_MAN_PAGES="$pages" DEB_BUILD_OPTIONS="nocheck parallel=$jobs" \
    scripts/package.sh --host-arch arm64 > /dev/null
out="$root/build/package-arm64"
objects="$(echo "$out"/korvantile-convertor-*/obj-aarch64-linux-gnu)"

# The core's tests in the package's own build folder.
cmake -S "$objects/.." -B "$objects" -DBUILD_TESTING=ON > /dev/null
cmake --build "$objects" -j "$jobs" --target runtime_tests engine_test session_tests batch_tests cli_tests
readelf -h "$objects/tests/engine/engine_test" | grep -q "AArch64"
# Each test program runs once under the emulator rather than once per test
# through ctest: starting the emulator costs far more than a test, and ctest
# would pay it for every test.
# tables_test is not built: it checks the shipped tables against the C
# library's iconv, whose code page modules an arm64 libc installed beside
# this machine's may lack; the x86-64 run checks them. charsets_test is not
# built for the same reason (the charset detection decodes through those
# modules). So cli_tests leaves out the tables it makes from charsets
# (MakeTable, MadeTable, ListCharsets) and the charset detection (Detect,
# Rank), and it leaves out the tests that start the built
# convertor-cli as a process (named "Process"): the kernel cannot run it
# without a binfmt registration of the emulator, which a CI machine need not
# allow. Its other tests call the command line's entry inside the test
# program.
for program in runtime/runtime_tests engine/engine_test session/session_tests \
    batch/batch_tests cli/cli_tests; do
    filter=()
    case "$program" in
        cli/cli_tests) filter=(--gtest_filter='-*Process*:*MakeTable*:*MadeTable*:*ListCharsets*:*Detect*:*Rank*') ;;
    esac
    echo "== $program"
    qemu-aarch64 "$objects/tests/$program" --gtest_brief=1 "${filter[@]}"
done

# The packages, unpacked, under qemu: bin/ beside share/ as installed.
smoke="$root/build/aarch64-smoke"
rm -rf "$smoke"
mkdir -p "$smoke/arm64" "$smoke/native" "$smoke/home"
for deb in "$out"/*.deb; do dpkg-deb -x "$deb" "$smoke/arm64"; done
for deb in "$native"/*.deb; do dpkg-deb -x "$deb" "$smoke/native"; done
file "$smoke/arm64/usr/bin/convertor-cli" "$smoke/arm64/usr/bin/convertor" | grep -c "ARM aarch64" | grep -qx 2
export HOME="$smoke/home"
for byte in $(seq 0 255); do printf "\\$(printf %o "$byte")"; done > "$smoke/bytes"
for table in "$smoke/native/usr/share/korvantile-convertor/tables"/*.tbl; do
    "$smoke/native/usr/bin/convertor-cli" -t "$table" - < "$smoke/bytes" > "$smoke/native.out"
    qemu-aarch64 "$smoke/arm64/usr/bin/convertor-cli" -t "$table" - < "$smoke/bytes" > "$smoke/arm64.out"
    cmp "$smoke/native.out" "$smoke/arm64.out"
done
# A file converted in a logged run, as on the native machine.
cp "$smoke/bytes" "$smoke/home/bytes"
qemu-aarch64 "$smoke/arm64/usr/bin/convertor-cli" -q -t ebcdic037-to-latin1 "$smoke/home/bytes" |
    grep -q ": Done$"
"$smoke/native/usr/bin/convertor-cli" -t "$smoke/native/usr/share/korvantile-convertor/tables/ebcdic037-to-latin1.tbl" - \
    < "$smoke/bytes" | cmp - "$smoke/home/C1_bytes"
qemu-aarch64 "$smoke/arm64/usr/bin/convertor" --version | head -n 1 |
    grep -q "^convertor (Korvantile Convertor 1.0) "
# The window offscreen: running until the session log lists the tables.
QT_QPA_PLATFORM=offscreen timeout 120 qemu-aarch64 "$smoke/arm64/usr/bin/convertor" &
window=$!
logs="$HOME/.local/share/korvantile-convertor/Logs"
for _ in $(seq 1 300); do
    [ "$(grep -l "Getting list of tables" "$logs"/*.log 2> /dev/null | wc -l)" -ge 1 ] && break
    sleep 0.2
done
kill -0 "$window" || { echo "FAILED: the arm64 window ended at start" >&2; exit 1; }
kill "$window"
wait "$window" || true
[ "$(grep -l "Getting list of tables" "$logs"/*.log | wc -l)" -ge 1 ] ||
    { echo "FAILED: the arm64 window wrote no session log" >&2; exit 1; }
echo "aarch64: packages built once, core tests passed and the packages' programs ran under qemu"
