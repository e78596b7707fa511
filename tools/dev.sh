#!/usr/bin/env bash
# Sets up a Debian 12 machine for Numbix, builds it, and then runs the app or the tests.
#   bash tools/dev.sh run [app options]   build and start the app
#   bash tools/dev.sh test                build and run the whole test suite
set -euo pipefail

cd "$(dirname "$0")/.."
packages=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev qt6-multimedia-dev libgl-dev
          gstreamer1.0-plugins-base gstreamer1.0-plugins-good fonts-sil-andika)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
    cmake --build build --parallel "$(nproc)"
}

mode=${1:-}
shift || true
case "$mode" in
    run)
        install_missing
        build
        exec ./build/app/numbix "$@"
        ;;
    test)
        install_missing
        build
        ctest --test-dir build --output-on-failure --parallel "$(nproc)"
        ;;
    *)
        echo "usage: bash tools/dev.sh run [app options] | test" >&2
        exit 2
        ;;
esac
