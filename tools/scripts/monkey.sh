#!/bin/sh
# A long random-touch run from the island against the local server: the start of the monkey
# journey, then FRAMES frames (100000 unless given) of touches from SEED. The touches are logged
# to monkey-SEED.txt in the working folder, a driver script that plays the same touches again.
#   tools/scripts/monkey.sh SEED [FRAMES] [BUILD_DIR]     (BUILD_DIR: build-asan unless given)
set -eu
if [ $# -lt 1 ]; then
    echo "usage: $0 SEED [FRAMES] [BUILD_DIR]" >&2
    exit 2
fi
seed=$1
frames=${2:-100000}
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${3:-$root/build-asan}
data=$(mktemp -d "${TMPDIR:-/tmp}/monkey-data.XXXXXX")
script=$data/monkey-run.txt
grep -v '^monkey ' "$root/tests/journeys/monkey.txt" > "$script"
echo "monkey $seed $frames monkey-$seed.txt" >> "$script"
status=0
PQ_HEADLESS=1 SDL_AUDIODRIVER=dummy "$build/bin/pelloquin-drive" "$script" --data-dir "$data/data" \
    --seed "$root/tests/journeys/monkey.seed.json" || status=$?
rm -rf "$data"
exit $status
