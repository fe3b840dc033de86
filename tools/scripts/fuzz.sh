#!/usr/bin/env bash
# Runs every fuzz target of the AddressSanitizer build for a time budget each, over its corpus in
# tests/fuzz/corpus/<name>/: inputs that reach new code are added there, so the corpora grow with
# each run and can be committed. The targets run side by side, half as many at once as there are
# cores. A crash fails the run and leaves its input in build-asan/fuzz-crashes/.
#   tools/scripts/fuzz.sh [SECONDS_EACH]   (180 unless given)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
each="${1:-180}"
bin="$root/build-asan/bin"
crashes="$root/build-asan/fuzz-crashes"
logs="$root/build-asan/fuzz-logs"
mkdir -p "$crashes" "$logs"
shopt -s nullglob
fuzzers=("$bin"/fuzz_*)
if [[ ${#fuzzers[@]} -eq 0 ]]; then
    echo "no fuzz targets in $bin (build the asan preset first)" >&2
    exit 1
fi
at_once=$(( $(nproc) / 2 ))
(( at_once < 1 )) && at_once=1

fuzz_one() {
    local fuzzer="$1" name corpus
    name="$(basename "$fuzzer")"
    name="${name#fuzz_}"
    corpus="$root/tests/fuzz/corpus/$name"
    mkdir -p "$corpus"
    if "$fuzzer" "$corpus" -max_total_time="$each" -print_final_stats=1 \
        -artifact_prefix="$crashes/$name-" -close_fd_mask=3 >"$logs/$name.log" 2>&1; then
        echo "== fuzz $name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$logs/$name.log" | grep -o '[0-9]*$') runs in ${each} s, no fault"
    else
        echo "fuzz $name found a fault; its input is in $crashes, its log in $logs/$name.log" >&2
        tail -n 40 "$logs/$name.log" >&2
        return 1
    fi
}

failed=0
running=0
for fuzzer in "${fuzzers[@]}"; do
    if (( running >= at_once )); then
        wait -n || failed=1
        running=$((running - 1))
    fi
    fuzz_one "$fuzzer" &
    running=$((running + 1))
done
while (( running > 0 )); do
    wait -n || failed=1
    running=$((running - 1))
done
exit "$failed"
