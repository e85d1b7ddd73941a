#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer (in build/fuzz) and runs each for a while.
#   scripts/fuzz.sh [seconds] [target...]     default: 60 seconds, every target
# Each target starts from its committed seeds in fuzz/corpus/<target>; what it
# finds new goes to build/fuzz/corpus/<target>. Any crash, leak, sanitizer
# report or hang fails the script; the log then shows the report and the
# input that caused it, which is also kept in build/fuzz/artifacts/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(table settings session_number pattern)
fi
case "$seconds" in
    '' | *[!0-9]*) echo "usage: $0 [seconds] [target...]" >&2; exit 2 ;;
esac

scripts/install-deps.sh cmake make ninja-build clang libclang-rt-14-dev libgtest-dev libgmock-dev
build=build/fuzz
generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S . -B "$build" "${generator[@]}" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCONVERTOR_CORE_ONLY=ON -DCONVERTOR_FUZZ=ON > /dev/null
cmake --build "$build" --target $(printf 'fuzz_%s ' "${targets[@]}") -j "$(nproc)"

# Prints the log's report and every input the run kept as a finding.
report_failure() {
    local target="$1" log="$2" artifacts="$3"
    echo "::: fuzz_$target FAILED; the end of its log:"
    tail -n 80 "$log"
    for input in "$artifacts"/*; do
        [ -f "$input" ] || continue
        echo "::: input $input ($(stat -c %s "$input") bytes), as hex:"
        od -A d -t x1z -v "$input" | head -n 256
        echo "::: the same input in base64 (decode with: base64 -d > input):"
        base64 "$input" | head -n 200
    done
}

# Runs one target for the given time; its status goes to the log's folder.
fuzz_one() {
    local target="$1"
    local corpus="$build/corpus/$target" artifacts="$build/artifacts/$target"
    local log="$build/logs/$target.log"
    mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
    rm -f "$artifacts"/*
    local status=0
    "$build/fuzz/fuzz_$target" "$corpus" "fuzz/corpus/$target" \
        -dict=fuzz/convertor.dict -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$artifacts/" -print_final_stats=1 > "$log" 2>&1 || status=$?
    echo "$status" > "$log.status"
}

# The targets run side by side, as many at once as there are processors:
# each is one process on one processor, so the whole takes the time of one
# when the machine has a processor for each.
echo "Fuzzing ${targets[*]} for $seconds s each"
running=0
for target in "${targets[@]}"; do
    if [ "$running" -ge "$(nproc)" ]; then
        wait -n || true
        running=$((running - 1))
    fi
    fuzz_one "$target" &
    running=$((running + 1))
done
wait

failed=()
for target in "${targets[@]}"; do
    log="$build/logs/$target.log"
    status="$(cat "$log.status")"
    # A sanitizer report that did not end the run still counts.
    if [ "$status" -ne 0 ] || grep -qE 'runtime error:|ERROR: (Address|Leak|UndefinedBehavior)Sanitizer' "$log"; then
        report_failure "$target" "$log" "$build/artifacts/$target"
        failed+=("$target")
    else
        grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$log" | sed "s/^/  $target /"
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing found faults in: ${failed[*]}" >&2
    exit 1
fi
echo "No fault found in ${#targets[@]} targets."
