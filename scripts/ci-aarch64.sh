#!/usr/bin/env bash
# CI: builds the Qt-free core and its tests for aarch64 with Debian's cross
# compiler and runs the tests under qemu-user, then builds the core once more
# with the tests switched off, which needs no GoogleTest at all. In
# build/aarch64*.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh cmake make g++-aarch64-linux-gnu qemu-user googletest
root="$(pwd -P)"
toolchain="$root/cmake/aarch64-linux-gnu.cmake"
jobs="$(nproc)"

# GoogleTest for the target, from the sources that Debian ships.
gtest_prefix="$root/build/aarch64-gtest/install"
if [ ! -f "$gtest_prefix/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B build/aarch64-gtest -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest_prefix" > /dev/null
    cmake --build build/aarch64-gtest -j "$jobs"
    cmake --install build/aarch64-gtest > /dev/null
fi

cmake -S . -B build/aarch64 -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCONVERTOR_CORE_ONLY=ON \
    -DCMAKE_BUILD_TYPE=Release -DGTest_DIR="$gtest_prefix/lib/cmake/GTest" > /dev/null
cmake --build build/aarch64 -j "$jobs"
readelf -h build/aarch64/tests/engine/engine_test | grep -q "AArch64"
# Each test program runs once under the emulator rather than once per test
# through ctest: starting the emulator costs far more than a test, and ctest
# would pay it for every test.
# tables_test is left out: it checks the shipped tables against the C
# library's iconv, whose code page modules Debian's aarch64 cross libc does
# not ship; the x86-64 run checks them. charsets_test is left out for the
# same reason (the charset detection decodes through those modules). So
# cli_tests leaves out the tables it makes from charsets (MakeTable,
# MadeTable, ListCharsets) and the charset detection (Detect, Rank),
# and it leaves out the tests that start the built convertor-cli as a process
# (named "Process"): the kernel cannot run it without a binfmt registration of
# the emulator, which a CI machine need not allow. Its other tests call the
# command line's entry inside the test program.
while IFS= read -r program; do
    filter=()
    case "$(basename "$program")" in
        tables_test | charsets_test) continue ;;
        cli_tests) filter=(--gtest_filter='-*Process*:*MakeTable*:*MadeTable*:*ListCharsets*:*Detect*:*Rank*') ;;
    esac
    echo "== ${program#build/aarch64/}"
    qemu-aarch64 -L /usr/aarch64-linux-gnu "$program" --gtest_brief=1 "${filter[@]}"
done < <(find build/aarch64/tests -mindepth 2 -maxdepth 2 -type f -executable | sort)

cmake -S . -B build/aarch64-no-tests -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCONVERTOR_CORE_ONLY=ON \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF > /dev/null
cmake --build build/aarch64-no-tests -j "$jobs"
echo "aarch64: core tests passed under qemu; core builds without tests"
