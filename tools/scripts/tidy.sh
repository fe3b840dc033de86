#!/usr/bin/env bash
# clang-tidy with the repository's .clang-tidy over the C++ sources of a configured build: those
# a change touches (the commits since the merge base with main, and what the working tree
# changed beside them; a changed header stands for the source of its name beside it), or every
# source of the build when CI=true. Any finding fails.
#   tools/scripts/tidy.sh [BUILD_DIR]      (build unless given; PQ_JOBS files at once)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build}"
jobs="${PQ_JOBS:-$(nproc)}"
db="$build/compile_commands.json"
if [[ ! -f "$db" ]]; then
    echo "tidy: no $db; configure the build first" >&2
    exit 2
fi

# Every source the build compiles, one absolute path a line.
mapfile -t known < <(/usr/bin/python3 -c '
import json, sys
for entry in json.load(open(sys.argv[1])):
    print(entry["file"])' "$db" | sort -u)

if [[ "${CI:-}" == "true" ]]; then
    files=("${known[@]}")
else
    cd "$root"
    base="$(git merge-base HEAD main 2>/dev/null || git merge-base HEAD origin/main 2>/dev/null ||
        git rev-parse HEAD)"
    mapfile -t wanted < <({ git diff --name-only "$base" --; git ls-files -o --exclude-standard; } |
        sed -n -e "s|^\(.*\)\.cpp$|$root/\1.cpp|p" -e "s|^\(.*\)\.h$|$root/\1.cpp|p" | sort -u)
    mapfile -t files < <(comm -12 <(printf '%s\n' "${known[@]}") <(printf '%s\n' "${wanted[@]}"))
fi
if [[ ${#files[@]} -eq 0 ]]; then
    echo "tidy: no changed sources"
    exit 0
fi
echo "tidy: ${#files[@]} source(s), $jobs at once"
# clang-tidy counts the warnings it kept quiet (those of the system headers) on every file.
if ! printf '%s\n' "${files[@]}" |
    xargs -r -P "$jobs" -n 1 clang-tidy -p "$build" --quiet 2> >(grep -v 'warnings\? generated\.$' >&2); then
    echo "tidy: findings above (.clang-tidy lists the checks)" >&2
    exit 1
fi
