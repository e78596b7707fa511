#!/usr/bin/env bash
# Regenerates every MP3 in assets/sons from nothing: make-sounds.py synthesises each sound,
# sox adds room, fades the edges and sets the peak level, lame encodes. The same run gives
# the same files (seeded noise, sox in repeatable mode).
# Needs: python3, sox, lame (Debian: apt-get install -y sox lame).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out="$here/../assets/sons"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Peaks are set a little above the aim (-3 dBFS effects, -10 dBFS tunes): the encoder's
# low-pass takes off about half a decibel.
# name              kind    kbps  peak dBFS  room (sox reverb), or -
table='
clock               effect  96    -2.8       -
bubble_clap         effect  96    -2.8       -
soundCerto          effect  96    -2.8       reverb 20 50 40 100 0 -10
soundErrado         effect  96    -2.8       -
martelo             effect  96    -2.8       -
ooooh               effect  96    -2.8       reverb 25 50 50 100 0 -10
yay                 effect  96    -2.8       reverb 20 50 50 100 0 -10
aplausos1           effect  96    -2.8       reverb 35 60 60 100 0 -6
aplausos2           effect  96    -2.8       reverb 35 60 60 100 0 -6
aplausos3           effect  96    -2.8       reverb 30 60 50 100 0 -6
trompete            effect  96    -2.8       reverb 30 50 60 100 0 -8
pegaSinal           effect  96    -2.8       -
pum                 effect  96    -2.8       -
caixaReg            effect  96    -2.8       reverb 15 50 30 100 0 -10
coin                effect  96    -2.8       -
camera              effect  96    -2.8       -
encontra_tesouro    effect  96    -2.8       reverb 45 50 70 100 0 -4
pim                 effect  96    -2.8       -
Blue_Skies          tune    64    -9.6       reverb 35 60 70 100 10 -8
Jack_in_the_Box     tune    64    -9.6       reverb 35 60 50 100 0 -8
'

names=$(awk 'NF { print $1 }' <<<"$table")
# shellcheck disable=SC2086  # one word per sound name
python3 "$here/make-sounds.py" synth "$work" $names

mkdir -p "$out"
while read -r name kind kbps peak room; do
    [ -n "$name" ] || continue
    [ "$room" = - ] && room=
    raw="$work/$name.wav"
    wav="$work/$name.final.wav"
    n=$(soxi -s "$raw")
    # shellcheck disable=SC2086  # $room is a list of sox arguments
    if [ "$kind" = tune ]; then
        # Three laps through the room, keeping one cycle from the second: its reverb tail
        # comes from the lap before, exactly as when the tune repeats, so the end flows
        # into the start.
        sox -R "$raw" "$raw" "$raw" -t wavpcm "$work/$name.laps.wav" $room
        python3 "$here/make-sounds.py" loop "$work/$name.laps.wav" "$n" "$work/$name.cycle.wav"
        sox -R "$work/$name.cycle.wav" -b 16 "$wav" gain -n "$peak"
    else
        sox -R "$raw" -b 16 "$wav" $room fade h 0.002 "${n}s" 0.008 gain -n "$peak"
    fi
    lame --quiet -m m --resample 44.1 -b "$kbps" "$wav" "$out/$name.mp3"
done <<<"$table"
