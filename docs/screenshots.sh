#!/usr/bin/env bash
# Makes the README's pictures again from the gallery: the home screen at 480x800 and one screen
# of each game, and of the grown-ups' corner, at 240x400. Needs a build with the gallery tool and
# ImageMagick's convert.
#   bash docs/screenshots.sh [BUILD_DIR]      (BUILD_DIR defaults to build)
set -euo pipefail
cd "$(dirname "$0")/.."
gallery=${1:-build}/tools/gallery/numbix_gallery
[ -x "$gallery" ] || { echo "no gallery tool at $gallery: build first" >&2; exit 1; }
command -v convert > /dev/null || { echo "convert is missing (Debian package imagemagick)" >&2; exit 1; }
# Each game's shot, in the games table's order, then the corner's.
shots=(Soma-boards Subt-boards Mult-boards Div-remainder MaiorMenorIgual-signs BrincarComDinheiro-wallet-open
       QuantasEscolhas-album-of-twenty ApanhaBolas-level-1-run ProcurarTesouro-clue-ring FraccesChocolate-cut-to-match
       grown-ups-class grown-ups-child)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
QT_QPA_PLATFORM=offscreen "$gallery" "$dir" > "$dir/log" 2>&1 || { cat "$dir/log" >&2; exit 1; }
small() { convert "$1" -resize "$2" -strip +dither -colors 256 -define png:compression-level=9 "PNG8:$3"; }
small "$dir/home.png" 480x800 docs/home.png
rm -rf docs/games
mkdir docs/games
for shot in "${shots[@]}"; do
    [ -s "$dir/$shot.png" ] || { echo "the gallery wrote no $shot" >&2; exit 1; }
    small "$dir/$shot.png" 240x400 "docs/games/$shot.png"
    echo "docs/games/$shot.png"
done
