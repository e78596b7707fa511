#!/usr/bin/env python3
"""Synthesises the app's sounds, sample by sample, with the standard library only.

Usage: make-sounds.py synth OUTDIR NAME...   writes OUTDIR/NAME.wav (32-bit mono)
       make-sounds.py loop LAPS CYCLE OUT    cuts one CYCLE-sample loop out of LAPS

`synth` makes the raw material; make-sounds.sh adds room, sets the level and
encodes. Every random choice comes from a generator seeded with the sound's
name, so each run gives the same samples. Tunes are rendered on a circle: a note
that rings past the end of the cycle carries on at its beginning, so the cycle
repeats without a seam. `loop` takes the tune played several times through the
room and cuts one cycle starting at a quiet zero crossing near the second lap,
so the file neither starts nor ends on a jump.
"""

import array
import functools
import math
import random
import sys
import wave

SR = 44100
TABLE_SIZE = 8192
RAW_PEAK = 0.25  # headroom for the reverb applied afterwards


def samples(seconds):
    return int(round(seconds * SR))


def hz(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


LETTERS = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}


def pitch_class(name):
    pc = LETTERS[name[0]]
    for accidental in name[1:]:
        pc += {'#': 1, 'b': -1}[accidental]
    return pc % 12


def midi(note):
    """'C5' -> 72, 'F#4' -> 66."""
    return 12 * (int(note[-1]) + 1) + LETTERS[note[0]] + note[1:-1].count('#') - note[1:-1].count('b')


# ---------------------------------------------------------------- building blocks

def mix(dst, src, start, gain=1.0, wrap=False):
    """Adds src into dst from sample `start`; with wrap, what overruns dst re-enters at 0."""
    n = len(dst)
    for i, v in enumerate(src):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dst[j] += gain * v


def raised_cosine(k, n):
    return 0.5 - 0.5 * math.cos(math.pi * k / n)


def envelope(n, attack, release, decay=None):
    """Rounded rise over `attack` s, optional exponential fall (time constant `decay` s),
    rounded fall to zero over the last `release` s."""
    na, nr = max(1, samples(attack)), max(1, samples(release))
    k = math.exp(-1.0 / (decay * SR)) if decay else 1.0
    out = [0.0] * n
    level = 1.0
    for i in range(n):
        v = level
        if i < na:
            v *= raised_cosine(i, na)
        if i >= n - nr:
            v *= raised_cosine(n - i, nr)
        out[i] = v
        level *= k
    return out


def times(a, b):
    return [x * y for x, y in zip(a, b)]


def wavetable(harmonics):
    t = [sum(a * math.sin(2 * math.pi * k * i / TABLE_SIZE) for k, a in harmonics)
         for i in range(TABLE_SIZE)]
    peak = max(abs(v) for v in t)
    return [v / peak for v in t]


def oscillate(table, freq, n):
    """Reads a one-period table at `freq` Hz (a number, or one value per sample)."""
    out = [0.0] * n
    mask = TABLE_SIZE - 1
    phase = 0.0
    scale = TABLE_SIZE / SR
    if isinstance(freq, (int, float)):
        inc = freq * scale
        for i in range(n):
            out[i] = table[int(phase) & mask]
            phase += inc
    else:
        for i in range(n):
            out[i] = table[int(phase) & mask]
            phase += freq[i] * scale
    return out


def ring(freq, partials, n, attack=0.0015):
    """Sum of exponentially decaying sines (ratio, amplitude, time constant in s), one
    two-pole resonator per partial, eased in over `attack` s so no strike clicks."""
    out = [0.0] * n
    for ratio, amp, tau in partials:
        f = freq * ratio
        if f >= 0.45 * SR:
            continue
        w = 2 * math.pi * f / SR
        r = math.exp(-1.0 / (tau * SR))
        m = min(n, samples(tau * 9.2))  # down to -80 dB
        c1, c2 = 2 * r * math.cos(w), -r * r
        y2, y1 = 0.0, amp * r * math.sin(w)
        if m > 1:
            out[1] += y1
        for i in range(2, m):
            y = c1 * y1 + c2 * y2
            out[i] += y
            y2, y1 = y1, y
    na = min(n, samples(attack))
    for i in range(na):
        out[i] *= raised_cosine(i, na)
    return out


def biquad(x, kind, f0, q=0.707):
    w = 2 * math.pi * f0 / SR
    cw, alpha = math.cos(w), math.sin(w) / (2 * q)
    if kind == 'lp':
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
    else:  # band-pass, 0 dB at the centre
        b0, b1, b2 = alpha, 0.0, -alpha
    a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    out = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        out[i] = y
        x2, x1, y2, y1 = x1, v, y1, y
    return out


def noise(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def burst(rng, length, tau, kind, f0, q=0.707):
    """A short noise hit: instant rise, exponential fall, then filtered."""
    n = samples(length)
    k = math.exp(-1.0 / (tau * SR))
    raw, level = [0.0] * n, 1.0
    for i in range(n):
        raw[i] = rng.uniform(-1.0, 1.0) * level
        level *= k
    return biquad(raw, kind, f0, q)


def glide(start, end, n, tau):
    """Per-sample frequency moving exponentially from start towards end."""
    k = math.exp(-1.0 / (tau * SR))
    out, f = [0.0] * n, start
    for i in range(n):
        out[i] = f
        f = end + (f - end) * k
    return out


def sing(n, pitch_at, vowel_at, rng, breath=0.0):
    """A voice-like tone: harmonics of a gliding pitch weighted by formant resonances.
    pitch_at(t) gives Hz, vowel_at(t) a list of (centre Hz, width Hz, gain)."""
    out = [0.0] * n
    phase = rng.uniform(0, 2 * math.pi)
    block = 32
    for b in range(0, n, block):
        t = b / SR
        f0 = pitch_at(t)
        formants = vowel_at(t)
        count = max(1, min(24, int(4500 / f0)))
        amps = []
        for k in range(1, count + 1):
            f = k * f0
            g = sum(a / (1 + ((f - c) / w) ** 2) for c, w, a in formants)
            amps.append(g / math.sqrt(k))
        inc = 2 * math.pi * f0 / SR
        for i in range(b, min(n, b + block)):
            phase += inc
            out[i] = sum(a * math.sin((k + 1) * phase) for k, a in enumerate(amps))
    if breath:
        air = biquad(noise(n, rng), 'bp', 1800, 0.8)
        out = [v + breath * a for v, a in zip(out, air)]
    return out


def vowel_blend(a, b, x):
    x = min(1.0, max(0.0, x))
    return [(ca + (cb - ca) * x, wa + (wb - wa) * x, ga + (gb - ga) * x)
            for (ca, wa, ga), (cb, wb, gb) in zip(a, b)]


def smoothstep(x):
    x = min(1.0, max(0.0, x))
    return x * x * (3 - 2 * x)


# Formants of a child's voice: (centre, width, gain)
OO = [(380, 90, 1.0), (950, 120, 0.35), (2600, 200, 0.05)]
OH = [(520, 100, 1.0), (950, 120, 0.5), (2700, 200, 0.06)]
UH = [(700, 110, 1.0), (1300, 140, 0.45), (2900, 220, 0.06)]
EH = [(600, 100, 1.0), (2100, 160, 0.45), (3000, 220, 0.1)]
EE = [(330, 80, 1.0), (2500, 180, 0.4), (3300, 250, 0.1)]


# ---------------------------------------------------------------- instruments

def note_length(dur, release):
    return samples(dur + release)


@functools.lru_cache(maxsize=None)
def flute(m, dur):
    """A soft, round lead with a late, gentle vibrato."""
    n = note_length(dur, 0.08)
    f = hz(m)
    freq = [f * (1 + 0.005 * smoothstep((i / SR - 0.15) / 0.25) * math.sin(2 * math.pi * 5.0 * i / SR))
            for i in range(n)]
    return times(oscillate(FLUTE, freq, n), envelope(n, 0.04, 0.1))


@functools.lru_cache(maxsize=None)
def pad(m, dur):
    """Two slightly detuned warm voices, slow to rise and fall."""
    n = note_length(dur, 0.35)
    f = hz(m)
    a = oscillate(PAD, f * 1.0023, n)
    b = oscillate(PAD, f / 1.0023, n)
    env = envelope(n, 0.25, 0.4)
    return [(x + y) * e * 0.5 for x, y, e in zip(a, b, env)]


@functools.lru_cache(maxsize=None)
def epiano(m, dur):
    n = note_length(dur, 0.06)
    tone = ring(hz(m), [(1, 1.0, 0.8), (2, 0.12, 0.4), (3, 0.04, 0.25)], n)
    return times(tone, envelope(n, 0.004, 0.06))


@functools.lru_cache(maxsize=None)
def soft_bass(m, dur):
    n = note_length(dur, 0.08)
    tone = ring(hz(m), [(1, 1.0, 0.9), (2, 0.3, 0.5), (3, 0.1, 0.3)], n)
    return times(tone, envelope(n, 0.01, 0.08))


@functools.lru_cache(maxsize=None)
def marimba(m, dur):
    n = note_length(dur, 0.6)
    tone = ring(hz(m), [(1, 1.0, 0.32), (3.93, 0.22, 0.05), (9.2, 0.04, 0.015)], n)
    return times(tone, envelope(n, 0.002, 0.05))


@functools.lru_cache(maxsize=None)
def glockenspiel(m, dur):
    n = note_length(dur, 0.6)
    tone = ring(hz(m), GLOCK, n)
    return times(tone, envelope(n, 0.002, 0.1))


@functools.lru_cache(maxsize=None)
def ukulele(m, dur):
    """A nylon-string pluck: harmonics shaped by the plucking point, upper ones dying first."""
    n = note_length(dur, 0.05)
    partials = [(k, abs(math.sin(math.pi * k * 0.18)) / k, 0.45 / k ** 0.8) for k in range(1, 9)]
    return times(ring(hz(m), partials, n), envelope(n, 0.003, 0.05))


@functools.lru_cache(maxsize=None)
def tuba(m, dur):
    n = note_length(dur, 0.06)
    tone = ring(hz(m), [(1, 1.0, 0.35), (2, 0.45, 0.2), (3, 0.18, 0.12), (4, 0.06, 0.08)], n)
    return times(tone, envelope(n, 0.008, 0.06))


def brass(m, dur):
    """Brass-like: a darker tone that brightens with the breath, a small scoop into pitch
    and vibrato on long notes."""
    release = min(0.09, 0.4 * dur)
    n = note_length(dur, release)
    f = hz(m)
    freq = []
    for i in range(n):
        t = i / SR
        scoop = 1 - 0.02 * math.exp(-t / 0.02)
        vib = 1 + 0.004 * smoothstep((t - 0.2) / 0.2) * math.sin(2 * math.pi * 5.5 * t)
        freq.append(f * scoop * vib)
    dark, bright = oscillate(BRASS_DARK, freq, n), oscillate(BRASS_BRIGHT, freq, n)
    env = envelope(n, 0.025, release)
    out = []
    for i, e in enumerate(env):
        t = i / SR
        swell = e * (1 + 0.15 * math.exp(-t / 0.05) * smoothstep(t / 0.025))
        b = min(1.0, swell) ** 1.5
        out.append(swell * ((1 - b) * dark[i] + b * bright[i]))
    return biquad(out, 'lp', 4500)


def woodblock(freq, rng, n, decay=0.018):
    body = ring(freq, [(1, 1.0, decay), (1.58, 0.45, decay * 0.65), (2.4, 0.2, decay * 0.45)], n)
    click = burst(rng, 0.004, 0.0008, 'bp', freq * 1.6, 1.2)
    mix(body, click, 0, 0.3)
    return times(body, envelope(n, 0.0008, 0.01))


FLUTE = wavetable([(1, 1.0), (2, 0.18), (3, 0.06)])
PAD = wavetable([(1, 1.0), (2, 0.3), (3, 0.12), (4, 0.05)])
BRASS_DARK = wavetable([(1, 1.0), (2, 0.5), (3, 0.22), (4, 0.08)])
BRASS_BRIGHT = wavetable([(k, 1.0 / k ** 0.75) for k in range(1, 13)])
GLOCK = [(1, 1.0, 0.5), (2.76, 0.22, 0.15), (5.4, 0.06, 0.06), (8.93, 0.02, 0.03)]


# ---------------------------------------------------------------- scores

def parse_melody(text, transpose=0):
    """'E5:1 G5:.5 r:.5 | ...' -> [(start beat, midi, beats)]; '|' marks bars, 'r' rests."""
    notes, beat = [], 0.0
    for token in text.split():
        if token == '|':
            continue
        name, length = token.split(':')
        length = float(length)
        if name != 'r':
            notes.append((beat, midi(name) + transpose, length))
        beat += length
    return notes


QUALITIES = {'': (0, 4, 7), 'm': (0, 3, 7), '7': (0, 4, 7, 10), 'm7': (0, 3, 7, 10)}


def parse_chords(text, transpose=0):
    """'C | Am | Dm G' -> [(start beat, beats, root pitch class, chord pitch classes)];
    chords sharing a 4/4 bar share it equally."""
    out = []
    for bar, cell in enumerate(text.split('|')):
        names = cell.split()
        for i, name in enumerate(names):
            root = name[0] + ''.join(c for c in name[1:2] if c in '#b')
            quality = name[len(root):]
            pc = (pitch_class(root) + transpose) % 12
            length = 4.0 / len(names)
            out.append((bar * 4 + i * length, length, pc,
                        [(pc + step) % 12 for step in QUALITIES[quality]]))
    return out


def place(pc, low):
    """The note of pitch class pc in the octave starting at midi `low`."""
    return low + (pc - low) % 12


# ---------------------------------------------------------------- tunes

BLUE_MELODY = """
E5:1 G5:1 A5:.5 G5:.5 E5:1 | C5:1.5 D5:.5 E5:2 | F5:1 A5:1 G5:.5 F5:.5 E5:1 | D5:3 r:1 |
E5:1 G5:1 C6:1 B5:.5 A5:.5 | A5:1.5 G5:.5 E5:2 | F5:1 E5:1 D5:1 G5:1 | C5:3 r:1 |
A5:1 A5:.5 G5:.5 F5:1 A5:1 | G5:1.5 F5:.5 D5:2 | E5:1 G5:1 C6:1 A5:1 | D5:1 F5:1 G5:2 |
E5:1 G5:1 A5:.5 G5:.5 E5:1 | C6:1.5 B5:.5 A5:2 | F5:1 E5:.5 D5:.5 F5:1 A5:1 | G5:2 F5:1 D5:1 |
"""
BLUE_CHORDS = "C | Am | F | G | C | Am | Dm G | C | F | G | Em Am | Dm G | C | Am | Dm7 | G7"


def blue_skies(rng):
    """Relaxed, in C: a flute over a warm pad, a rippling electric piano and a round bass."""
    beat = 60.0 / 96
    out = [0.0] * samples(16 * 4 * beat)

    def at(b):
        return samples(b * beat)

    for start, m, length in parse_melody(BLUE_MELODY):
        mix(out, flute(m, length * beat - 0.02), at(start), 0.55, wrap=True)
    for start, length, root, pcs in parse_chords(BLUE_CHORDS):
        voicing = sorted(place(pc, 60) for pc in pcs)
        for m in voicing:
            mix(out, pad(m, length * beat), at(start), 0.07, wrap=True)
        ripple = voicing[:3] + [voicing[1]]
        for step in range(int(length * 2)):
            m = ripple[step % 4] + (12 if step % 4 == 2 else 0)
            mix(out, epiano(m, 0.9 * beat), at(start + step / 2), 0.09, wrap=True)
        bass, fifth = place(root, 41), place((root + 7) % 12, 41)
        pattern = [(0, 2, bass), (2, 1, fifth), (3, 1, bass)] if length == 4 else [(0, 2, bass)]
        for offset, beats, m in pattern:
            mix(out, soft_bass(m, beats * beat - 0.05), at(start + offset), 0.3, wrap=True)
    for eighth in range(16 * 8):
        if eighth % 2:
            hit = burst(rng, 0.05, 0.012, 'bp', 7000, 1.0)
            mix(out, hit, at(eighth / 2), 0.05 if eighth % 4 == 3 else 0.03, wrap=True)
    return out


JACK_MELODY = """
G5:.5 B5:.5 D6:1 B5:.5 G5:.5 D5:1 | E5:.5 G5:.5 C6:1 G5:.5 E5:.5 C5:1 |
D5:.5 F#5:.5 A5:1 B5:.5 A5:.5 F#5:1 | G5:1 D5:1 G5:1 r:1 |
B5:.5 C6:.5 D6:1 D6:.5 C6:.5 B5:1 | C6:.5 B5:.5 A5:1 G5:.5 A5:.5 E5:1 |
A5:1 C6:1 F#5:1 A5:1 | D5:.5 E5:.5 F#5:.5 A5:.5 C6:1 r:1 |
B5:1 G5:.5 B5:.5 E6:1 B5:1 | C6:1 G5:.5 E5:.5 G5:2 | D6:1 B5:.5 G5:.5 B5:1 D6:1 | C6:1 A5:1 F#5:1 D5:1 |
G5:.5 B5:.5 D6:1 B5:.5 G5:.5 D5:1 | E5:.5 G5:.5 C6:1 E6:1 C6:1 |
B5:1 A5:1 F#5:.5 G5:.5 A5:1 | C6:.5 B5:.5 A5:.5 F#5:.5 D5:1 D5:.5 F#5:.5 |
"""
JACK_CHORDS = "G | C | D | G | G | C | Am D | D7 | Em | C | G | D | G | C | D7 | D7"
JACK_TRANSPOSE = -5  # written in G, played in D


def jack_in_the_box(rng):
    """Bouncy, in D: a marimba tune over an oom-pah of round bass and ukulele, a glockenspiel
    joining in the third phrase, a soft woodblock on the off-beats."""
    beat = 60.0 / 120
    out = [0.0] * samples(16 * 4 * beat)

    def at(b):
        return samples(b * beat)

    for start, m, length in parse_melody(JACK_MELODY, JACK_TRANSPOSE):
        mix(out, marimba(m, length * beat), at(start), 0.6, wrap=True)
        if 32 <= start < 48:
            mix(out, glockenspiel(m + 12, length * beat), at(start), 0.12, wrap=True)
    for start, length, root, pcs in parse_chords(JACK_CHORDS, JACK_TRANSPOSE):
        voicing = sorted(place(pc, 62) for pc in pcs)
        bass, fifth = place(root, 40), place((root + 7) % 12, 40)
        for offset in range(int(length)):
            if offset % 2 == 0:
                m = bass if offset == 0 or length == 2 else fifth
                mix(out, tuba(m, 0.8 * beat), at(start + offset), 0.4, wrap=True)
            else:
                for i, m in enumerate(voicing):
                    mix(out, ukulele(m, 0.45 * beat), at(start + offset) + samples(0.012 * i), 0.12,
                        wrap=True)
                tick = woodblock(1400, rng, samples(0.08))
                mix(out, tick, at(start + offset + 0.5), 0.05, wrap=True)
    return out


# ---------------------------------------------------------------- effects

def clock(rng):
    out = [0.0] * samples(0.15)
    mix(out, woodblock(1500, rng, samples(0.07), 0.012), 0)
    mix(out, woodblock(1000, rng, samples(0.075), 0.016), samples(0.075), 0.85)
    return biquad(out, 'lp', 4000)


def bubble_clap(rng):
    n = samples(0.1)
    freq = glide(320, 1050, n, 0.018)
    tone = oscillate(wavetable([(1, 1.0), (2, 0.08)]), freq, n)
    return times(tone, envelope(n, 0.002, 0.02, decay=0.03))


def sound_certo(rng):
    out = [0.0] * samples(0.5)
    chime = [(1, 1.0, 0.3), (2, 0.3, 0.15), (3, 0.1, 0.1), (4.07, 0.04, 0.06)]
    for i, note in enumerate(['G5', 'C6', 'E6']):
        for detune, gain in ((1.0, 1.0), (1.0017, 0.4)):
            tone = ring(hz(midi(note)) * detune, chime, samples(0.5 - 0.075 * i))
            mix(out, times(tone, envelope(len(tone), 0.003, 0.06)), samples(0.075 * i),
                gain * (0.8 + 0.15 * i))
    return out


def sound_errado(rng):
    """'uh-oh': a rounded voice falling a minor third, doubled by a pure tone."""
    out = [0.0] * samples(0.5)
    for start, length, f0, fall, vowel in ((0.0, 0.18, 294, 0.0, UH), (0.2, 0.3, 247, 0.05, OH)):
        n = samples(length)

        def pitch(t, f0=f0, fall=fall, length=length):
            return f0 * (1 + 0.03 * (1 - math.exp(-t / 0.02))) * (1 - fall * t / length)

        voice = sing(n, pitch, lambda t, v=vowel: v, rng)
        hum = oscillate(wavetable([(1, 1.0)]), [pitch(i / SR) for i in range(n)], n)
        env = envelope(n, 0.012, 0.07)
        peak = max(abs(v) for v in voice)
        mix(out, [e * (0.7 * v / peak + 0.5 * h) for v, h, e in zip(voice, hum, env)], samples(start))
    return biquad(out, 'lp', 3000)


def martelo(rng):
    n = samples(0.15)
    out = ring(330, [(1, 1.0, 0.035), (2.31, 0.6, 0.02), (3.9, 0.35, 0.012), (6.1, 0.2, 0.007)], n)
    mix(out, ring(110, [(1, 1.0, 0.03), (2, 0.3, 0.02)], n), 0, 0.6)
    mix(out, burst(rng, 0.01, 0.002, 'bp', 1500, 0.9), 0, 1.2)
    return times(biquad(out, 'lp', 5000), envelope(n, 0.001, 0.02))


def ooooh(rng):
    """A small crowd going 'ooooh' in sympathy: gliding down a fifth, 'oo' opening to 'oh'."""
    n = samples(1.2)
    out = [0.0] * n
    for ratio, delay, gain in ((1.0, 0.0, 1.0), (1.013, 0.012, 0.8), (0.988, 0.025, 0.8), (0.5, 0.0, 0.5)):
        vib_phase = rng.uniform(0, 2 * math.pi)

        def pitch(t, ratio=ratio, vib_phase=vib_phase):
            fall = 460 - 150 * smoothstep(t / 1.1)
            return ratio * fall * (1 + 0.008 * smoothstep(t / 0.4) * math.sin(2 * math.pi * 5.3 * t + vib_phase))

        voice = sing(n - samples(delay), pitch, lambda t: vowel_blend(OO, OH, t / 0.6), rng, breath=0.02)
        mix(out, voice, samples(delay), gain)
    return times(biquad(out, 'lp', 3500), envelope(n, 0.05, 0.35))


def yay(rng):
    """A few children's 'yay!': rising pitch, 'ee' opening to 'eh' and closing again."""
    n = samples(0.8)
    out = [0.0] * n
    for ratio, delay, gain in ((1.0, 0.0, 1.0), (1.018, 0.015, 0.8), (0.985, 0.03, 0.7)):

        def pitch(t, ratio=ratio):
            return ratio * (400 + 260 * smoothstep(t / 0.35) + 40 * smoothstep((t - 0.5) / 0.25))

        def vowel(t):
            return vowel_blend(EE, EH, t / 0.12) if t < 0.45 else vowel_blend(EH, EE, (t - 0.45) / 0.3)

        voice = sing(n - samples(delay), pitch, vowel, rng, breath=0.03)
        mix(out, voice, samples(delay), gain)
    return times(biquad(out, 'lp', 5000), envelope(n, 0.02, 0.25))


def cheer(rng):
    """One 'woo!' from the crowd."""
    n = samples(rng.uniform(0.45, 0.7))
    top = rng.uniform(520, 700)

    def pitch(t):
        return top * (0.7 + 0.3 * smoothstep(t / 0.15)) * (1 - 0.12 * smoothstep((t - 0.25) / 0.3))

    voice = sing(n, pitch, lambda t: vowel_blend(OO, UH, t / 0.3), rng, breath=0.05)
    return times(voice, envelope(n, 0.03, 0.2))


def applause(rng, seconds, clappers, cheers):
    """Many hands, each clapping at its own pace with its own tone, dropping out near the end."""
    n = samples(seconds)
    out = [0.0] * n
    for c in range(clappers):
        period = 1.0 / rng.uniform(3.5, 5.5)
        tone = rng.uniform(700, 2200)
        loudness = rng.uniform(0.4, 1.0)
        stop = seconds * rng.uniform(0.6, 0.97)
        t = 0.0 if c == 0 else rng.uniform(0, period)
        while t < stop:
            fade = 1.0 - 0.6 * smoothstep((t - 0.5 * seconds) / (0.5 * seconds))
            hit = burst(rng, 0.03, rng.uniform(0.003, 0.006), 'bp', tone * rng.uniform(0.9, 1.1),
                        rng.uniform(0.8, 1.5))
            mix(out, hit, samples(t), loudness * fade * rng.uniform(0.8, 1.2))
            t += period * rng.uniform(0.9, 1.1)
    peak = max(abs(v) for v in out)
    for _ in range(cheers):
        voice = cheer(rng)
        peak_voice = max(abs(v) for v in voice)
        mix(out, voice, samples(rng.uniform(0.1, seconds * 0.5)), 0.12 * peak / peak_voice)
    return times(biquad(out, 'lp', 5500), envelope(n, 0.001, 0.25 * seconds))


def trompete(rng):
    """A brass section's fanfare in C: three quick notes, then up to a held chord."""
    out = [0.0] * samples(2.0)
    events = [(0.0, 0.11, ['C5', 'G4', 'E4']), (0.13, 0.11, ['C5', 'G4', 'E4']),
              (0.26, 0.11, ['C5', 'G4', 'E4']), (0.39, 0.5, ['G5', 'C5', 'E4']),
              (0.92, 0.16, ['E5', 'G4', 'C4']), (1.1, 0.78, ['G5', 'C5', 'E4', 'C4'])]
    for start, length, chord in events:
        for voice, note in enumerate(chord):
            mix(out, brass(midi(note), length), samples(start), 1.0 if voice == 0 else 0.5)
    return out


def pega_sinal(rng):
    n = samples(0.12)
    freq = [440 + 480 * smoothstep(i / (0.1 * SR)) for i in range(n)]
    tone = oscillate(wavetable([(1, 1.0), (2, 0.15)]), freq, n)
    return times(tone, envelope(n, 0.003, 0.04, decay=0.09))


def pum(rng):
    n = samples(0.15)
    freq = glide(160, 62, n, 0.04)
    out = times(oscillate(wavetable([(1, 1.0), (2, 0.3), (3, 0.08)]), freq, n),
                envelope(n, 0.002, 0.04, decay=0.045))
    mix(out, burst(rng, 0.02, 0.004, 'lp', 400), 0, 0.4)
    return out


def bell(freq, partials, n, beat=1.003):
    """A bell and a slightly detuned twin: the beating gives the ring some life."""
    out = ring(freq, partials, n)
    mix(out, ring(freq * beat, partials, n), 0, 0.5)
    return out


def caixa_reg(rng):
    """Toy till: the drawer's clack, then the bell."""
    out = [0.0] * samples(0.7)
    mix(out, burst(rng, 0.02, 0.002, 'bp', 2500, 1.2), 0, 0.6)
    mix(out, ring(1200, [(1, 1.0, 0.01), (2.7, 0.4, 0.006)], samples(0.06)), 0, 0.25)
    mix(out, burst(rng, 0.02, 0.0025, 'bp', 1800, 1.2), samples(0.035), 0.45)
    mix(out, ring(150, [(1, 1.0, 0.03), (2, 0.3, 0.02)], samples(0.15)), samples(0.035), 0.35)
    partials = [(1, 1.0, 0.3), (2.32, 0.5, 0.2), (3.4, 0.3, 0.14), (4.6, 0.18, 0.09), (6.1, 0.08, 0.05)]
    ching = bell(1760, partials, samples(0.63))
    mix(out, times(ching, envelope(len(ching), 0.002, 0.08)), samples(0.07), 0.55)
    return biquad(out, 'lp', 9000)


def coin(rng):
    out = [0.0] * samples(0.3)
    partials = [(1, 1.0, 0.12), (1.52, 0.55, 0.09), (2.47, 0.3, 0.06), (3.6, 0.15, 0.04)]
    for start, gain in ((0.0, 1.0), (0.085, 0.35), (0.15, 0.12)):
        ding = bell(1975, partials, samples(0.3 - start), 1.004)
        mix(out, times(ding, envelope(len(ding), 0.001, 0.05)), samples(start), gain)
    return out


def camera(rng):
    """Shutter: a light click opening, a deeper clack closing, a whisper of spring between."""
    out = [0.0] * samples(0.3)
    mix(out, burst(rng, 0.015, 0.0015, 'bp', 3500, 1.5), 0, 1.0)
    mix(out, ring(2100, [(1, 1.0, 0.006), (2.5, 0.5, 0.003)], samples(0.04)), 0, 0.6)
    spring = times(noise(samples(0.09), rng), envelope(samples(0.09), 0.03, 0.05))
    mix(out, biquad(spring, 'bp', 4000, 2.0), samples(0.015), 0.04)
    mix(out, burst(rng, 0.03, 0.003, 'bp', 1800, 1.2), samples(0.11), 1.0)
    mix(out, ring(900, [(1, 1.0, 0.012), (1.8, 0.6, 0.008)], samples(0.08)), samples(0.11), 0.5)
    return times(biquad(out, 'lp', 8000), envelope(len(out), 0.001, 0.05))


def encontra_tesouro(rng):
    """Magic: a glockenspiel running up the pentatonic scale, a chord blooming under it and
    sparkles falling all around."""
    n = samples(1.5)
    out = [0.0] * n
    for i, note in enumerate(['G5', 'A5', 'C6', 'D6', 'E6', 'G6', 'A6', 'C7']):
        tone = ring(hz(midi(note)), GLOCK, n - samples(0.065 * i))
        mix(out, tone, samples(0.065 * i), 0.5 + 0.05 * i)
        mix(out, ring(hz(midi(note)) * 1.004, GLOCK, len(tone)), samples(0.065 * i), 0.25)
    for note in ('C5', 'E5', 'G5'):
        mix(out, times(oscillate(PAD, hz(midi(note)), n), envelope(n, 0.35, 0.6)), 0, 0.12)
    for _ in range(45):
        start = rng.uniform(0.03, 1.2)
        sparkle = ring(rng.uniform(3000, 7000), [(1, 1.0, rng.uniform(0.02, 0.06))], samples(0.3))
        mix(out, sparkle, samples(start), rng.uniform(0.05, 0.15) * (1 - 0.6 * start / 1.2))
    return times(out, envelope(n, 0.002, 0.4))


def pim(rng):
    n = samples(0.2)
    tone = ring(1319, [(1, 1.0, 0.05), (2, 0.12, 0.03), (3, 0.03, 0.015)], n)
    return times(tone, envelope(n, 0.002, 0.05))


SOUNDS = {
    'clock': clock,
    'Blue_Skies': blue_skies,
    'Jack_in_the_Box': jack_in_the_box,
    'bubble_clap': bubble_clap,
    'soundCerto': sound_certo,
    'soundErrado': sound_errado,
    'martelo': martelo,
    'ooooh': ooooh,
    'yay': yay,
    'aplausos1': lambda rng: applause(rng, 3.0, 24, 3),
    'aplausos2': lambda rng: applause(rng, 2.0, 16, 1),
    'aplausos3': lambda rng: applause(rng, 1.5, 7, 0),
    'trompete': trompete,
    'pegaSinal': pega_sinal,
    'pum': pum,
    'caixaReg': caixa_reg,
    'coin': coin,
    'camera': camera,
    'encontra_tesouro': encontra_tesouro,
    'pim': pim,
}


# ---------------------------------------------------------------- output

def write_wav(path, signal, peak=RAW_PEAK):
    top = max(abs(v) for v in signal)
    scale = peak * 2147483647 / top
    data = array.array('i', (int(round(v * scale)) for v in signal))
    if sys.byteorder == 'big':
        data.byteswap()
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(4)
        w.setframerate(SR)
        w.writeframes(data.tobytes())


def read_wav(path):
    with wave.open(path, 'rb') as w:
        if w.getnchannels() != 1 or w.getsampwidth() != 4:
            sys.exit(path + ': expected 32-bit mono')
        data = array.array('i', w.readframes(w.getnframes()))
    if sys.byteorder == 'big':
        data.byteswap()
    return [v / 2147483648 for v in data]


def quietest_crossing(x, around, reach):
    """The index i near `around` where the signal changes sign between i-1 and i with the
    smallest values on either side."""
    best, best_size = around, float('inf')
    for i in range(max(1, around - reach), min(len(x), around + reach)):
        if (x[i - 1] < 0) != (x[i] < 0) and abs(x[i - 1]) + abs(x[i]) < best_size:
            best, best_size = i, abs(x[i - 1]) + abs(x[i])
    return best


def synth(outdir, names):
    unknown = [name for name in names if name not in SOUNDS]
    if unknown:
        sys.exit('unknown sound: ' + ', '.join(unknown))
    for name in names:
        rng = random.Random(name)
        write_wav('%s/%s.wav' % (outdir, name), SOUNDS[name](rng))


def loop(laps, cycle, out):
    x = read_wav(laps)
    start = quietest_crossing(x, cycle, samples(0.005))
    piece = x[start:start + cycle]
    write_wav(out, piece, max(abs(v) for v in piece))


def main(argv):
    if len(argv) >= 4 and argv[1] == 'synth':
        synth(argv[2], argv[3:])
    elif len(argv) == 5 and argv[1] == 'loop':
        loop(argv[2], int(argv[3]), argv[4])
    else:
        sys.exit(__doc__)


if __name__ == '__main__':
    main(sys.argv)
