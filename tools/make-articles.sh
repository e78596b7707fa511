#!/usr/bin/env bash
# Renders every shop article drawn in games/money/artigos/ to the picture the shop loads by the
# article's name, games/money/ImgsCompras/<name>.png, 200 × 200 with a transparent background.
# The same drawings give the same files. Needs rsvg-convert (Debian: librsvg2-bin), installed
# here when it is missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
src="$here/../games/money/artigos"
out="$here/../games/money/ImgsCompras"

if ! command -v rsvg-convert > /dev/null; then
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: librsvg2-bin"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends librsvg2-bin
fi

# A picture whose drawing was removed goes with it.
mkdir -p "$out"
rm -f "$out"/*.png
for svg in "$src"/*.svg; do
    rsvg-convert --width 200 --height 200 --format png --output "$out/$(basename "$svg" .svg).png" "$svg"
done
