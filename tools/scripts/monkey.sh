#!/bin/sh
# A long random-touch run against the local server: the start of a monkey journey, then FRAMES
# frames (100000 unless given) of touches from SEED. The start is that of monkey.txt (a player
# already on the island) unless --new asks for monkey-new.txt (a new guest who plays the
# tutorial battle first). The touches are logged to monkey-SEED.txt in the working folder, a
# driver script that plays the same touches again.
#   tools/scripts/monkey.sh [--new] SEED [FRAMES] [BUILD_DIR]     (BUILD_DIR: build-asan unless given)
set -eu
start=monkey
if [ "${1:-}" = "--new" ]; then
    start=monkey-new
    shift
fi
if [ $# -lt 1 ]; then
    echo "usage: $0 [--new] SEED [FRAMES] [BUILD_DIR]" >&2
    exit 2
fi
seed=$1
frames=${2:-100000}
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${3:-$root/build-asan}
data=$(mktemp -d "${TMPDIR:-/tmp}/monkey-data.XXXXXX")
script=$data/monkey-run.txt
grep -v '^monkey ' "$root/tests/journeys/$start.txt" > "$script"
echo "monkey $seed $frames monkey-$seed.txt" >> "$script"
status=0
PQ_HEADLESS=1 SDL_AUDIODRIVER=dummy "$build/bin/pelloquin-drive" "$script" --data-dir "$data/data" \
    --seed "$root/tests/journeys/$start.seed.json" || status=$?
rm -rf "$data"
exit $status
