#!/usr/bin/env bash
# Makes packaging/screenshots/ again from the gallery: the shots the metainfo names, scaled from
# 960x1600 to 480x800. Needs a build with the gallery tool and ImageMagick's convert.
#   bash packaging/screenshots.sh [BUILD_DIR]      (BUILD_DIR defaults to build)
# Publish the folder at NUMBIX_SCREENSHOTS_URL, where the metainfo's screenshots point.
set -euo pipefail
cd "$(dirname "$0")/.."
gallery=${1:-build}/tools/gallery/numbix_gallery
[ -x "$gallery" ] || { echo "no gallery tool at $gallery: build first" >&2; exit 1; }
command -v convert > /dev/null || { echo "convert is missing (Debian package imagemagick)" >&2; exit 1; }
# The metainfo is the one list of the shots.
mapfile -t shots < <(grep -o '@NUMBIX_SCREENSHOTS_URL@/[^<]*' packaging/org.numbix.Numbix.metainfo.xml.in | sed 's|.*/||')
[ ${#shots[@]} -gt 0 ] || { echo "the metainfo names no screenshots" >&2; exit 1; }
shots_dir=$(mktemp -d)
trap 'rm -rf "$shots_dir"' EXIT
QT_QPA_PLATFORM=offscreen "$gallery" "$shots_dir" > "$shots_dir/log" 2>&1 || { cat "$shots_dir/log" >&2; exit 1; }
rm -rf packaging/screenshots
mkdir packaging/screenshots
for shot in "${shots[@]}"; do
    [ -s "$shots_dir/$shot" ] || { echo "the gallery wrote no $shot" >&2; exit 1; }
    convert "$shots_dir/$shot" -resize 480x800 -strip -define png:compression-level=9 "packaging/screenshots/$shot"
    echo "packaging/screenshots/$shot"
done
