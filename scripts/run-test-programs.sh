#!/usr/bin/env bash
# Runs every GoogleTest program of a build folder in two processes, each
# with half of its tests (GoogleTest's shards), as many processes at a time
# as there are processors; each process's output goes to a log, shown when
# it fails. Exits 1 when any fails.
#   scripts/run-test-programs.sh BUILD_FOLDER
# The sanitizer build uses it: a sanitized test program takes about 0.3 s
# to start and end (the shadow memory, the leak check at exit), which ctest,
# starting one for every test, paid some 1,300 times. Two halves keep the
# window's tests, which take as long as all the others, from running alone
# at the end.
set -euo pipefail

build="$1"
shards=2
logs="$build/test-programs"
rm -rf "$logs"
mkdir -p "$logs"

# Runs one shard of one program in the program's folder, as ctest does; its
# status goes to the log's folder, TEST_LOGS.
run_one() {
    local program="$1" shard="$2" logs="$TEST_LOGS"
    local log
    log="$logs/$(basename "$program").$shard.log"
    local status=0
    (cd "$(dirname "$program")" &&
        GTEST_TOTAL_SHARDS="$TEST_SHARDS" GTEST_SHARD_INDEX="$shard" "./$(basename "$program")" --gtest_brief=1) \
        > "$log" 2>&1 || status=$?
    echo "$status" > "$log.status"
    echo "$(basename "$program") ($((shard + 1)) of $TEST_SHARDS): $(grep -E '^\[  (PASSED|FAILED) ' "$log" | tr '\n' ' ')status $status"
}
export -f run_one
export TEST_LOGS="$logs" TEST_SHARDS="$shards"

# In reverse order of names, the window's tests, the longest, start first.
find "$build/tests" -mindepth 2 -maxdepth 2 -type f -executable -name '*_test*' | sort -r |
    while IFS= read -r program; do
        for ((shard = 0; shard < shards; shard++)); do
            printf '%s\0%s\0' "$program" "$shard"
        done
    done |
    xargs -0 -n 2 -P "$(nproc)" bash -c 'run_one "$1" "$2"' run_one || true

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
