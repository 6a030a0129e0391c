#!/usr/bin/env python3
"""Regenerate the game's sounds: `python3 tools/sound/make_sounds.py` (writes content/sounds/*.wav).

Every sound of the kitchen is synthesised here from sines, a little noise and gentle envelopes,
with the Python standard library only and a fixed random seed, so running the script again
writes the same bytes. Output: 16-bit PCM mono WAV at 22050 Hz.

  servido.wav          a served customer: a bright two-note chime going up
  no_servido.wav       an unserved customer: a low tone falling away
  entrega_parcial.wav  part of an order delivered: one soft pop
  reloj_cocinado.wav   the cooking clock enters its cooked window: a small bell
  reloj_quemado.wav    the clock enters the burnt band: a soft low double buzz
  tap.wav              a button: a tiny soft click
  rechazo.wav          an action refused: a soft, short "uh-uh", two low notes going down
  musica_cocina.wav    the kitchen music: an 8-bar cumbia loop (guacharaca 8ths, bass on 1
                       and 3, llamador on the off-beats, marimba melody, accordion chords)
  motor_chiva.wav      the chiva's engine while it drives on the map: a soft low diesel
                       putter, one second that loops without a seam

Usage: make_sounds.py [--out DIR]   (DIR defaults to content/sounds beside this tools/ folder)
"""

import argparse
import math
import os
import random
import struct
import wave

RATE = 22050
SEED = 1927  # fixed so the noise (guacharaca, click) is the same on every run

EFFECT_PEAK_DB = -3.0
MUSIC_PEAK_DB = -12.0


# ---------------------------------------------------------------- small signal helpers

def db_to_gain(db):
    return 10.0 ** (db / 20.0)


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def lowpass(samples, cutoff, q=0.707):
    """Two-pole low-pass (RBJ biquad); keeps the effects free of harsh highs."""
    w0 = 2.0 * math.pi * cutoff / RATE
    alpha = math.sin(w0) / (2.0 * q)
    cw = math.cos(w0)
    b0 = (1.0 - cw) / 2.0
    b1 = 1.0 - cw
    b2 = b0
    a0 = 1.0 + alpha
    a1 = -2.0 * cw
    a2 = 1.0 - alpha
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    out = []
    x1 = x2 = y1 = y2 = 0.0
    for x in samples:
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out.append(y)
    return out


def bandpass(samples, centre, q):
    """Band-pass (RBJ, constant peak gain); the rasp of the guacharaca."""
    w0 = 2.0 * math.pi * centre / RATE
    alpha = math.sin(w0) / (2.0 * q)
    cw = math.cos(w0)
    a0 = 1.0 + alpha
    b0, b2 = alpha / a0, -alpha / a0
    a1, a2 = -2.0 * cw / a0, (1.0 - alpha) / a0
    out = []
    x1 = x2 = y1 = y2 = 0.0
    for x in samples:
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out.append(y)
    return out


def fade_edges(samples, fade_in_ms=3.0, fade_out_ms=8.0):
    """Raised-cosine fades so an effect never starts or stops with a click."""
    n = len(samples)
    fi = max(1, int(RATE * fade_in_ms / 1000.0))
    fo = max(1, int(RATE * fade_out_ms / 1000.0))
    out = list(samples)
    for i in range(min(fi, n)):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fi)
    for i in range(min(fo, n)):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fo)
    out[0] = 0.0
    out[-1] = 0.0
    return out


def normalise(samples, peak_db):
    peak = max(abs(s) for s in samples) or 1.0
    g = db_to_gain(peak_db) / peak
    return [s * g for s in samples]


def mix_into(dest, src, start, gain=1.0, wrap=False):
    """Adds src into dest from index start; with wrap the tail comes round to the start,
    which is what makes the music loop seamlessly."""
    n = len(dest)
    for i, s in enumerate(src):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dest[j] += s * gain


def write_wav(path, samples):
    frames = bytearray()
    for s in samples:
        v = int(round(max(-1.0, min(1.0, s)) * 32767.0))
        frames += struct.pack('<h', v)
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


# ---------------------------------------------------------------- voices

def bell_tone(freq, seconds, partials, attack=0.004):
    """Sum of decaying partials: (ratio, amplitude, decay time constant in seconds)."""
    n = int(seconds * RATE)
    out = [0.0] * n
    for ratio, amp, tau in partials:
        f = freq * ratio
        if f >= RATE * 0.45:
            continue
        w = 2.0 * math.pi * f / RATE
        k = math.exp(-1.0 / (tau * RATE))
        env = amp
        for i in range(n):
            out[i] += env * math.sin(w * i)
            env *= k
    a = max(1, int(attack * RATE))
    for i in range(min(a, n)):
        out[i] *= i / a
    # damp whatever still rings at the end, or the cut itself would click
    r = min(int(0.04 * RATE), n // 3)
    for i in range(r):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / r)
    return out


def marimba_note(freq, seconds):
    # A wooden bar: a strong fundamental, its tuned fourth partial dying fast, a soft mallet.
    return bell_tone(freq, seconds, [(1.0, 1.0, 0.28), (4.0, 0.12, 0.05), (10.0, 0.02, 0.015)],
                     attack=0.003)


def bass_note(freq, seconds):
    n = int(seconds * RATE)
    out = []
    w = 2.0 * math.pi * freq / RATE
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / 0.008) * math.exp(-t / 0.35)
        x = w * i
        out.append(env * (math.sin(x) + 0.35 * math.sin(2 * x) + 0.12 * math.sin(3 * x)))
    release = int(0.03 * RATE)
    for i in range(min(release, n)):
        out[n - 1 - i] *= i / release
    return out


def accordion_chord(freqs, seconds):
    """Two reeds a few cents apart per note (the accordion's beating), soft reedy harmonics."""
    n = int(seconds * RATE)
    out = [0.0] * n
    for f in freqs:
        for detune in (-4.0, 4.0):
            fd = f * 2.0 ** (detune / 1200.0)
            for h, amp in ((1, 1.0), (2, 0.5), (3, 0.33), (4, 0.2), (5, 0.12)):
                if fd * h >= 5000.0:
                    continue
                w = 2.0 * math.pi * fd * h / RATE
                for i in range(n):
                    out[i] += amp * math.sin(w * i)
    att = int(0.012 * RATE)
    rel = int(0.05 * RATE)
    for i in range(n):
        g = 1.0
        if i < att:
            g = i / att
        elif i > n - rel:
            g = (n - i) / rel
        out[i] *= g
    return lowpass(out, 2500.0)


def guacharaca_stroke(rng, seconds, long_stroke):
    """A stick scraped along ridged cane: noise pulsed at the ridge rate, band-passed."""
    n = int(seconds * RATE)
    noise = [rng.uniform(-1.0, 1.0) for _ in range(n)]
    ridge_hz = 150.0 if long_stroke else 220.0
    out = []
    for i, x in enumerate(noise):
        t = i / RATE
        frac = i / n
        # long strokes swell and fade; short ones are a quick accented flick
        if long_stroke:
            env = math.sin(math.pi * frac) ** 1.5
        else:
            env = min(1.0, t / 0.004) * math.exp(-t / 0.025)
        ridges = 0.55 + 0.45 * math.sin(2.0 * math.pi * ridge_hz * t)
        out.append(x * env * ridges)
    out = bandpass(out, 3200.0, 1.2)
    out = lowpass(out, 5500.0)
    return fade_edges(out, 1.0, 3.0)


def llamador_hit(seconds=0.16):
    # A small hand drum: a pitched thump that drops a little as the skin settles.
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = 210.0 + 60.0 * math.exp(-t / 0.015)
        phase += 2.0 * math.pi * f / RATE
        env = min(1.0, t / 0.002) * math.exp(-t / 0.05)
        out.append(env * math.sin(phase))
    return fade_edges(out, 0.5, 5.0)


# ---------------------------------------------------------------- effects

def make_servido():
    # Up a fourth, E5 then A5, each with a soft octave shimmer: bright without being shrill.
    total = 0.46
    out = silence(total)
    chime = [(1.0, 1.0, 0.16), (2.0, 0.25, 0.08), (3.0, 0.06, 0.04)]
    mix_into(out, bell_tone(midi_hz(76), 0.22, chime), 0)
    mix_into(out, bell_tone(midi_hz(81), 0.34, chime), int(0.11 * RATE))
    out = lowpass(out, 4500.0)
    return normalise(fade_edges(out, 3.0, 20.0), EFFECT_PEAK_DB)


def make_no_servido():
    # A soft hollow tone falling a fifth, with a slow wobble, dying out.
    total = 0.52
    n = int(total * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = 294.0 * 2.0 ** (-(7.0 / 12.0) * min(1.0, t / 0.38))
        f *= 1.0 + 0.008 * math.sin(2.0 * math.pi * 5.5 * t)
        phase += 2.0 * math.pi * f / RATE
        env = min(1.0, t / 0.02) * (1.0 - t / total) ** 1.4
        out.append(env * (math.sin(phase) + 0.3 * math.sin(2 * phase) + 0.1 * math.sin(3 * phase)))
    out = lowpass(out, 2000.0)
    return normalise(fade_edges(out, 5.0, 30.0), EFFECT_PEAK_DB)


def make_entrega_parcial():
    # A cork-like pop: a quick downward pitch sweep on a short decay.
    total = 0.16
    n = int(total * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = 320.0 + 520.0 * math.exp(-t / 0.012)
        phase += 2.0 * math.pi * f / RATE
        env = min(1.0, t / 0.003) * math.exp(-t / 0.035)
        out.append(env * (math.sin(phase) + 0.15 * math.sin(2 * phase)))
    out = lowpass(out, 3000.0)
    return normalise(fade_edges(out, 2.0, 15.0), EFFECT_PEAK_DB)


def make_reloj_cocinado():
    # A small hand bell: a clear C6 with its soft bell partials, ringing out.
    total = 0.56
    partials = [(1.0, 1.0, 0.18), (2.0, 0.35, 0.09), (2.76, 0.12, 0.05), (5.4, 0.03, 0.02)]
    out = bell_tone(midi_hz(84), total, partials, attack=0.002)
    out = lowpass(out, 5000.0)
    return normalise(fade_edges(out, 2.0, 40.0), EFFECT_PEAK_DB)


def make_reloj_quemado():
    # Two short low buzzes (a soft "bzz-bzz"): a band-limited square at 110 Hz, well filtered.
    total = 0.42
    out = silence(total)
    for start in (0.0, 0.2):
        n = int(0.17 * RATE)
        buzz = []
        for i in range(n):
            t = i / RATE
            x = 2.0 * math.pi * 110.0 * t
            sq = sum(math.sin(k * x) / k for k in (1, 3, 5, 7, 9))
            # a quick swell then a fall, so each buzz is a soft nudge, not a blare
            env = min(1.0, t / 0.012) * math.exp(-t / 0.07)
            buzz.append(env * sq)
        mix_into(out, buzz, int(start * RATE))
    out = lowpass(out, 1200.0)
    return normalise(fade_edges(out, 4.0, 20.0), EFFECT_PEAK_DB)


def make_tap(rng):
    # A tiny wooden tick: a damped 1.2 kHz ping with a breath of filtered noise.
    total = 0.05
    n = int(total * RATE)
    out = []
    w = 2.0 * math.pi * 1200.0 / RATE
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / 0.001) * math.exp(-t / 0.007)
        out.append(env * (math.sin(w * i) + 0.3 * rng.uniform(-1.0, 1.0)))
    out = lowpass(out, 3500.0)
    return normalise(fade_edges(out, 1.0, 10.0), EFFECT_PEAK_DB)


def make_rechazo():
    # Two short rounded notes, the second a minor third lower: "not that", never a harsh buzz.
    total = 0.3
    out = silence(total)
    for start, freq in ((0.0, midi_hz(64)), (0.13, midi_hz(61))):
        n = int(0.15 * RATE)
        note = []
        for i in range(n):
            t = i / RATE
            x = 2.0 * math.pi * freq * t
            env = min(1.0, t / 0.008) * math.exp(-t / 0.05)
            note.append(env * (math.sin(x) + 0.25 * math.sin(2 * x)))
        mix_into(out, note, int(start * RATE))
    out = lowpass(out, 1800.0)
    return normalise(fade_edges(out, 3.0, 25.0), EFFECT_PEAK_DB)


# ---------------------------------------------------------------- music

BPM = 96.0
BEAT = 60.0 / BPM        # 0.625 s
EIGHTH = BEAT / 2.0
BARS = 8                 # 8 bars of 4/4 at 96 BPM: a 20 s loop
BAR = 4 * BEAT

# G major, the cumbia's swing between tonic and dominant, the last bar on D so the loop
# lands back home on G.
CHORDS = ['G', 'D', 'G', 'D', 'C', 'G', 'D', 'D']
CHORD_NOTES = {'G': (55, 59, 62), 'C': (55, 60, 64), 'D': (54, 57, 62)}
BASS_ROOT_FIFTH = {'G': (43, 50), 'C': (48, 43), 'D': (38, 45)}

# Melody on an 8th-note grid per bar: (slot, length in 8ths, midi note).
MELODY = [
    [(0, 2, 71), (2, 1, 74), (3, 1, 71), (4, 1, 69), (5, 3, 67)],
    [(0, 2, 66), (2, 1, 69), (3, 2, 74), (5, 1, 72), (6, 2, 69)],
    [(0, 2, 71), (2, 1, 74), (3, 2, 79), (5, 1, 78), (6, 1, 76), (7, 1, 74)],
    [(0, 2, 76), (2, 1, 74), (3, 1, 72), (4, 2, 69), (6, 2, 66)],
    [(0, 2, 76), (2, 1, 79), (3, 1, 76), (4, 2, 72), (6, 1, 76), (7, 1, 74)],
    [(0, 2, 74), (2, 1, 71), (3, 1, 74), (4, 2, 67), (6, 2, 71)],
    [(0, 1, 69), (1, 1, 71), (2, 1, 72), (3, 2, 74), (5, 1, 78), (6, 1, 76), (7, 1, 74)],
    [(0, 2, 72), (2, 1, 69), (3, 2, 66), (5, 1, 69), (6, 2, 74)],
]


def make_musica(rng):
    total = int(round(BARS * BAR * RATE))
    out = [0.0] * total

    def at(seconds):
        return int(round(seconds * RATE))

    for bar in range(BARS):
        t0 = bar * BAR
        chord = CHORDS[bar]

        # bass: root on beat 1, fifth on beat 3
        root, fifth = BASS_ROOT_FIFTH[chord]
        mix_into(out, bass_note(midi_hz(root), BEAT * 1.6), at(t0), 0.55, wrap=True)
        mix_into(out, bass_note(midi_hz(fifth), BEAT * 1.6), at(t0 + 2 * BEAT), 0.5, wrap=True)

        # guacharaca: a long scrape on every beat, a short flick on every "and"
        for beat in range(4):
            tb = t0 + beat * BEAT
            mix_into(out, guacharaca_stroke(rng, EIGHTH * 0.85, True), at(tb), 0.16, wrap=True)
            mix_into(out, guacharaca_stroke(rng, EIGHTH * 0.5, False), at(tb + EIGHTH), 0.22,
                     wrap=True)

        # llamador: the off-beat drum on the "and" of 2 and of 4
        for beat in (1, 3):
            mix_into(out, llamador_hit(), at(t0 + beat * BEAT + EIGHTH), 0.3, wrap=True)

        # accordion: short chord stabs on the "and" of every beat
        freqs = [midi_hz(n) for n in CHORD_NOTES[chord]]
        stab = accordion_chord(freqs, EIGHTH * 0.7)
        for beat in range(4):
            mix_into(out, stab, at(t0 + beat * BEAT + EIGHTH), 0.035, wrap=True)

        # marimba melody, with a quiet octave-down double for body
        for slot, length, note in MELODY[bar]:
            ring = length * EIGHTH + 0.3
            mix_into(out, marimba_note(midi_hz(note), ring), at(t0 + slot * EIGHTH), 0.5,
                     wrap=True)
            mix_into(out, marimba_note(midi_hz(note - 12), ring), at(t0 + slot * EIGHTH), 0.15,
                     wrap=True)

    return normalise(out, MUSIC_PEAK_DB)


def make_motor_chiva():
    """A low putter of 24 firings a second over a 48 Hz hum, lowpassed, quiet under the music.
    Whole numbers of cycles in one second, so the loop has no seam."""
    n = RATE
    rng = random.Random(SEED + 12)
    noise = lowpass([rng.uniform(-1.0, 1.0) for _ in range(n)], 300.0)
    out = []
    for i in range(n):
        t = i / RATE
        phase = (t * 24.0) % 1.0
        pulse = math.exp(-phase * 9.0)  # each firing: a quick thump that dies away
        hum = 0.6 * math.sin(2 * math.pi * 48.0 * t) + 0.25 * math.sin(2 * math.pi * 96.0 * t)
        out.append(pulse * (hum + 0.8 * noise[i]) + 0.15 * hum)
    return normalise(lowpass(out, 420.0), MUSIC_PEAK_DB)


# ---------------------------------------------------------------- main

def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.normpath(os.path.join(here, '..', '..', 'content', 'sounds'))
    parser = argparse.ArgumentParser(description='Writes the game\'s sounds as WAV files.')
    parser.add_argument('--out', default=default_out, help='output folder')
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)

    rng = random.Random(SEED)
    sounds = [
        ('servido.wav', make_servido()),
        ('no_servido.wav', make_no_servido()),
        ('entrega_parcial.wav', make_entrega_parcial()),
        ('reloj_cocinado.wav', make_reloj_cocinado()),
        ('reloj_quemado.wav', make_reloj_quemado()),
        ('tap.wav', make_tap(rng)),
        ('musica_cocina.wav', make_musica(rng)),
        ('rechazo.wav', make_rechazo()),
        ('motor_chiva.wav', make_motor_chiva()),
    ]
    for name, samples in sounds:
        path = os.path.join(args.out, name)
        write_wav(path, samples)
        print('%-22s %6.3f s' % (name, len(samples) / RATE))


if __name__ == '__main__':
    main()
