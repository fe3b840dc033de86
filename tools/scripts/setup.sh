# shellcheck shell=bash
# Shared set-up of ./play and ./check: installs the Debian packages that packages.txt lists
# and that are missing (with sudo only when not root), then configures and builds a preset.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

pq_install_packages() {
    local missing=()
    while read -r pkg; do
        [[ -z "$pkg" || "$pkg" == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$pkg")
    done <"$root/packages.txt"
    [[ ${#missing[@]} -eq 0 ]] && return 0
    echo "installing: ${missing[*]}"
    local sudo=""
    [[ $(id -u) -ne 0 ]] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

pq_build() {
    local preset="$1"; shift
    local jobs="${PQ_JOBS:-$(nproc)}"
    export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
    cmake --preset "$preset" -S "$root" >/dev/null
    cmake --build --preset "$preset" -j "$jobs" "$@"
}

# A resource package that fails its check (a cut or damaged archive) is removed with its stamp,
# so that the next build makes it again from the assets it was made of.
pq_check_package() {
    local dir="$root/build/package"
    [[ -f "$dir/pelloquin.apk" ]] || return 0
    if ! /usr/bin/python3 -m zipfile -t "$dir/pelloquin.apk" >/dev/null 2>&1; then
        echo "resources: $dir/pelloquin.apk is damaged; it is made again"
        rm -f "$dir/pelloquin.apk" "$dir/package.stamp"
    fi
}
