#!/usr/bin/env bash
# Runs every GoogleTest program of a build folder once, all of its tests in
# one process, as many programs at a time as there are processors; each
# program's output goes to a log beside it, shown when the program fails.
# Exits 1 when any program fails.
#   scripts/run-test-programs.sh BUILD_FOLDER
# The sanitizer build uses it: a sanitized test program takes about 0.3 s
# to start and end (the shadow memory, the leak check at exit), which ctest,
# starting one for every test, paid some 1,300 times.
set -euo pipefail

build="$1"
logs="$build/test-programs"
rm -rf "$logs"
mkdir -p "$logs"

# Runs one program in its own folder, as ctest does; its status goes to
# the log's folder, TEST_LOGS.
run_one() {
    local program="$1" logs="$TEST_LOGS"
    local log
    log="$logs/$(basename "$program").log"
    local status=0
    (cd "$(dirname "$program")" && "./$(basename "$program")" --gtest_brief=1) > "$log" 2>&1 ||
        status=$?
    echo "$status" > "$log.status"
    echo "$(basename "$program"): $(grep -E '^\[  (PASSED|FAILED) ' "$log" | tr '\n' ' ')status $status"
}
export -f run_one
export TEST_LOGS="$logs"

find "$build/tests" -mindepth 2 -maxdepth 2 -type f -executable -name '*_test*' -print0 |
    xargs -0 -n 1 -P "$(nproc)" bash -c 'run_one "$1"' run_one || true

failed=0
for status in "$logs"/*.status; do
    if [ "$(cat "$status")" -ne 0 ]; then
        echo "::: ${status%.status} FAILED; its end:"
        tail -n 100 "${status%.status}"
        failed=1
    fi
done
[ -n "$(ls "$logs"/*.status 2> /dev/null)" ] || { echo "no test program in $build/tests" >&2; exit 1; }
exit "$failed"
