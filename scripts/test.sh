#!/usr/bin/env bash
# Builds the program and runs every test.
#   scripts/test.sh              normal build, in build/test
#   scripts/test.sh --sanitize   AddressSanitizer and UndefinedBehaviorSanitizer, with
#                                Clang, in build/sanitize
#   scripts/test.sh --core-only  only the Qt-free folders, in build/core
# With CONVERTOR_WARNINGS_AS_ERRORS=ON in the environment (CI sets it) a
# compiler warning fails the build.
set -euo pipefail
cd "$(dirname "$0")/.."

name=test
options=()
case "${1:-}" in
    "") ;;
    # The benchmarks are built, and so checked, by the normal build; no test
    # runs them, so the sanitizer build leaves them out. Clang compiles the
    # sanitized build in about three quarters of GCC's time
    # (src/window/MainWindowStart.cpp: 6.2 s against 8.1 s), and the normal
    # build checks GCC's warnings.
    --sanitize)
        name=sanitize
        options+=(-DCONVERTOR_SANITIZE=ON -DCONVERTOR_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++)
        scripts/install-deps.sh clang libclang-rt-14-dev
        # A folder configured for another compiler is made again.
        if [ -f build/sanitize/CMakeCache.txt ] && ! grep -q "^CMAKE_CXX_COMPILER:.*clang++" build/sanitize/CMakeCache.txt; then
            rm -rf build/sanitize
        fi
        ;;
    --core-only) name=core; options+=(-DCONVERTOR_CORE_ONLY=ON) ;;
    *) echo "usage: $0 [--sanitize | --core-only]" >&2; exit 2 ;;
esac

scripts/install-deps.sh
options+=(-DCMAKE_COMPILE_WARNING_AS_ERROR="${CONVERTOR_WARNINGS_AS_ERRORS:-OFF}")
# A new folder is built by Ninja, which keeps both processors busy across
# targets where CMake's makefiles wait at each one (the packages' build:
# 156 s against 193 s); a folder made earlier keeps its generator.
[ -f "build/$name/CMakeCache.txt" ] || options+=(-G Ninja)
cmake -S . -B "build/$name" "${options[@]}" > /dev/null
cmake --build "build/$name" -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
if [ "$name" = sanitize ]; then
    # Each test program runs all of its tests in one process (a sanitized
    # program is slow to start and end), and ctest runs the rest: the tests
    # on other screens and scales, the MIME type's, the install's.
    scripts/run-test-programs.sh "build/$name"
    ctest --test-dir "build/$name" --output-on-failure -j "$(nproc)" -LE gtest
else
    ctest --test-dir "build/$name" --output-on-failure -j "$(nproc)"
fi
