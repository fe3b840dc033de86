#!/usr/bin/env bash
# Runs every fuzz target of the AddressSanitizer build for a share of a time budget, over its
# corpus in tests/fuzz/corpus/<name>/: inputs that reach new code are added there, so the
# corpora grow with each run and can be committed. A crash fails the run and leaves its input
# in build-asan/fuzz-crashes/.
#   tools/scripts/fuzz.sh [SECONDS_EACH]   (180 unless given)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
each="${1:-180}"
bin="$root/build-asan/bin"
crashes="$root/build-asan/fuzz-crashes"
mkdir -p "$crashes"
shopt -s nullglob
fuzzers=("$bin"/fuzz_*)
if [[ ${#fuzzers[@]} -eq 0 ]]; then
    echo "no fuzz targets in $bin (build the asan preset first)" >&2
    exit 1
fi
failed=0
for fuzzer in "${fuzzers[@]}"; do
    name="$(basename "$fuzzer")"
    name="${name#fuzz_}"
    corpus="$root/tests/fuzz/corpus/$name"
    mkdir -p "$corpus"
    echo "== fuzz $name for ${each} s"
    if ! "$fuzzer" "$corpus" -max_total_time="$each" -print_final_stats=1 \
        -artifact_prefix="$crashes/$name-" -close_fd_mask=3; then
        echo "fuzz $name found a fault; its input is in $crashes" >&2
        failed=1
    fi
done
exit "$failed"
