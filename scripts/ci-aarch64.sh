#!/usr/bin/env bash
# CI: cross-builds the arm64 (aarch64) binary packages of the command line
# and the window on this machine with Debian's multiarch
# (`dpkg-buildpackage --host-arch arm64`: the cross compiler, Qt's arm64
# libraries and the build machine's Qt tools), checks them (architecture,
# AArch64 programs, lintian), runs the Qt-free core's tests, which that one
# build has built too, under qemu-user, and last runs the packages' programs
# under qemu: the command line converts exactly as the native one does, and
# the window answers --version and starts offscreen. Nothing is built for
# arm64 twice. The manual pages, which help2man makes by running the
# programs, come from the native packages in build/package (CI's package
# stage builds them before this one; they are built here when missing).
# The arm64 packages are in build/package-arm64.
set -euo pipefail
cd "$(dirname "$0")/.."

# grep that reads its whole input: "grep -q" leaves at the first match, and
# under pipefail the writer then dies of the closed pipe and fails the check.
contains() {
    grep "$@" > /dev/null
}

arch=arm64
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if ! dpkg --print-foreign-architectures | contains -x "$arch"; then
    $sudo dpkg --add-architecture "$arch"
    $sudo apt-get update -qq
fi
scripts/install-deps.sh crossbuild-essential-$arch qemu-user dpkg-dev debhelper lintian binutils
# The build dependencies for arm64: what runs during the build (cmake,
# help2man, Qt's code generators) from this machine, what is linked from
# arm64.
if ! dpkg-checkbuilddeps -a "$arch" 2> /dev/null; then
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y -qq -a "$arch" ./ > /dev/null
fi
root="$(pwd -P)"
jobs="$(nproc)"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

native="$root/build/package"
if ! ls "$native"/korvantile-convertor-cli_*_amd64.deb "$native"/korvantile-convertor_*_amd64.deb > /dev/null 2>&1; then
    DEB_BUILD_OPTIONS="nocheck parallel=$jobs" scripts/package.sh > /dev/null
fi
work="$root/build/aarch64"
rm -rf "$work"
mkdir -p "$work/pages" "$work/native" "$work/$arch" "$work/home" "$work/window-home"
for deb in "$native"/korvantile-convertor-cli_*_amd64.deb "$native"/korvantile-convertor_*_amd64.deb; do
    dpkg-deb -x "$deb" "$work/native"
done
cp "$work/native/usr/share/man/man1/convertor-cli.1.gz" "$work/native/usr/share/man/man1/convertor.1.gz" \
    "$work/pages/"

# One build, with the tests (no nocheck): a cross build does not run them,
# but builds them, so that they run here under the emulator.
out="$root/build/package-$arch"
CONVERTOR_MAN_PAGES="$work/pages" DEB_BUILD_OPTIONS="parallel=$jobs" \
    scripts/package.sh --host-arch "$arch" > /dev/null
objects="$(echo "$out"/korvantile-convertor-*/obj-aarch64-linux-gnu)"
cli_deb="$(echo "$out"/korvantile-convertor-cli_*_$arch.deb)"
window_deb="$(echo "$out"/korvantile-convertor_*_$arch.deb)"
for deb in "$cli_deb" "$window_deb"; do
    echo "Package: $deb ($(stat -c %s "$deb") bytes)"
    dpkg-deb --info "$deb" | grep -E "Package|Version|Architecture|Depends"
    [ "$(dpkg-deb --field "$deb" Architecture)" = "$arch" ] || fail "$deb is not for $arch"
    dpkg-deb -x "$deb" "$work/$arch"
done
for program in convertor-cli convertor; do
    readelf -h "$work/$arch/usr/bin/$program" | contains "Machine: *AArch64" || fail "$program is not an AArch64 program"
done
lintian --pedantic --display-info --fail-on error,warning "$cli_deb" "$window_deb"
echo "lintian: no error, no warning on the $arch packages."

# The emulator runs the arm64 programs with Debian's arm64 C library as
# multiarch installs it (libc6:arm64, which the build dependencies bring),
# the library the packages depend on, not with the cross compiler's copy in
# /usr/aarch64-linux-gnu (qemu's -L): under that one, qemu 7.2 leaves the
# child that a test forks to drop root spinning before its first system
# call. That library also has iconv's code page modules, which the tables'
# tests and the command line's table making need.
emulate() {
    qemu-aarch64 "$@"
}

# The core's tests from the package's build folder. Each test program runs
# once under the emulator rather than once per test through ctest: starting
# the emulator costs far more than a test, and ctest would pay it for every
# test.
# The build leaves out charsets_test: its charset detection over the
# language models runs for many minutes under the emulator; the x86-64 run
# checks it. So cli_tests leaves out the charset detection (Detect, Rank), and it
# leaves out the tests that start the built convertor-cli as a process
# (named "Process"): the kernel cannot run it without a binfmt registration
# of the emulator, which a CI machine need not allow. Its other tests call
# the command line's entry inside the test program. The window's tests are
# left out: the normal build runs them.
readelf -h "$objects/tests/engine/engine_test" | contains "Machine: *AArch64" || fail "the tests are not AArch64 programs"
for program in runtime/runtime_tests engine/engine_test session/session_tests batch/batch_tests \
    cli/cli_tests tables/tables_test; do
    [ -x "$objects/tests/$program" ] || fail "no test program $program in $objects"
done
while IFS= read -r program; do
    filter=()
    case "$(basename "$program")" in
        cli_tests) filter=(--gtest_filter='-*Process*:*Detect*:*Rank*') ;;
    esac
    echo "== ${program#"$objects"/}"
    emulate "$program" --gtest_brief=1 "${filter[@]}"
done < <(find "$objects/tests" -mindepth 2 -maxdepth 2 -type f -executable -name '*_test*' | sort)

# The packages' programs, unpacked (bin/ beside share/, as installed), under
# the emulator: every sample table converts every byte value as the native
# command line converts it, also in a logged run of a file.
export HOME="$work/home"
native_cli="$work/native/usr/bin/convertor-cli"
arm_cli="$work/$arch/usr/bin/convertor-cli"
for byte in $(seq 0 255); do printf "\\$(printf %o "$byte")"; done > "$work/bytes"
for table in "$work/native/usr/share/korvantile-convertor/tables"/*.tbl; do
    "$native_cli" -t "$table" - < "$work/bytes" > "$work/native.out"
    emulate "$arm_cli" -t "$table" - < "$work/bytes" > "$work/$arch.out"
    cmp "$work/native.out" "$work/$arch.out" || fail "$(basename "$table") converts otherwise on $arch"
done
cp "$work/bytes" "$HOME/bytes"
emulate "$arm_cli" -q -t ebcdic037-to-latin1 "$HOME/bytes" | contains "^.*bytes -> .*C1_bytes: Done$" ||
    fail "the $arch command line did not convert a file"
"$native_cli" -t "$work/native/usr/share/korvantile-convertor/tables/ebcdic037-to-latin1.tbl" - < "$work/bytes" |
    cmp - "$HOME/C1_bytes" || fail "the $arch command line's file differs from the native conversion"

emulate "$work/$arch/usr/bin/convertor" --version | head -n 1 | contains "^convertor (Korvantile Convertor 1.0) " ||
    fail "the $arch window's --version"
# The window offscreen, on a first start in a home of its own: running
# until its session log lists the tables.
export HOME="$work/window-home"
QT_QPA_PLATFORM=offscreen timeout 300 qemu-aarch64 "$work/$arch/usr/bin/convertor" &
window=$!
logs="$HOME/.local/share/korvantile-convertor/Logs"
started() {
    [ "$(grep -l "Getting list of tables" "$logs"/*.log 2> /dev/null | wc -l)" -ge 1 ]
}
for _ in $(seq 1 600); do
    started && break
    sleep 0.2
done
kill -0 "$window" 2> /dev/null || fail "the $arch window ended at start"
kill "$window"
wait "$window" || true
started || fail "the $arch window wrote no session log listing the tables"
echo "aarch64: the $arch packages built once; the core's tests and the packages' programs pass under qemu"
