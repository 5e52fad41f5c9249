#!/usr/bin/env python3
"""Writes Zelto's four key sounds as 16-bit mono PCM WAV files.

    numero.wav  soft high tick, played by the digit keys
    tasto.wav   soft lower click, played by the other keys
    yes.wav     short rising two-note chime, played when a computation starts
    ahi.wav     short low descending buzz, played with an error

The sounds are synthesised from sines with smooth envelopes (no noise, no
randomness), so every run writes the same bytes. Only the standard library is
used.

Usage: scripts/make-sounds.py [OUTPUT_DIR]    (default: data/sounds)
"""

import math
import os
import struct
import sys
import wave

RATE = 44100
FULL_SCALE = 32767


def seconds(n):
    return int(round(n * RATE))


def fade(samples, fade_in, fade_out):
    """Raised-cosine fade in and out, so the sound starts and ends at zero."""
    n = len(samples)
    a = seconds(fade_in)
    b = seconds(fade_out)
    out = list(samples)
    for i in range(min(a, n)):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(min(b, n)):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    return out


def tone(duration, partials, decay, sweep_to=None):
    """A sum of sine partials (frequency, amplitude) with an exponential decay.

    With sweep_to, the fundamental glides exponentially from the first
    partial's frequency to sweep_to; the other partials keep their ratios.
    """
    n = seconds(duration)
    base = partials[0][0]
    phase = 0.0
    out = []
    for i in range(n):
        t = i / RATE
        if sweep_to is None:
            f = base
        else:
            f = base * (sweep_to / base) ** (i / max(n - 1, 1))
        value = 0.0
        for freq, amp in partials:
            value += amp * math.sin(phase * freq / base)
        out.append(value * math.exp(-t / decay))
        phase += 2.0 * math.pi * f / RATE
    return out


def mix_at(track, sound, start):
    offset = seconds(start)
    need = offset + len(sound)
    if len(track) < need:
        track.extend([0.0] * (need - len(track)))
    for i, v in enumerate(sound):
        track[offset + i] += v
    return track


def numero():
    # A short, bright tick: 2.4 kHz with a touch of its octave.
    s = tone(0.040, [(2400.0, 1.0), (4800.0, 0.18)], decay=0.010)
    return fade(s, 0.002, 0.008), 0.22


def tasto():
    # A rounder, lower click: 1.1 kHz with a soft fifth above.
    s = tone(0.050, [(1100.0, 1.0), (1650.0, 0.25), (2200.0, 0.08)], decay=0.013)
    return fade(s, 0.002, 0.010), 0.22


def yes():
    # Two bell-like notes a fourth apart, the second above the first:
    # E6 then A6, each with a faint octave.
    first = fade(tone(0.110, [(1318.51, 1.0), (2637.02, 0.12)], decay=0.045),
                 0.003, 0.030)
    second = fade(tone(0.120, [(1760.00, 1.0), (3520.00, 0.12)], decay=0.050),
                  0.003, 0.040)
    track = mix_at([], first, 0.0)
    track = mix_at(track, second, 0.085)
    return fade(track, 0.002, 0.010), 0.20


def ahi():
    # A low buzz that falls from 240 Hz to 160 Hz: odd harmonics, gently
    # rolled off, give it a reedy colour without harshness.
    partials = [(240.0 * k, 1.0 / (k * k)) for k in (1, 3, 5, 7)]
    s = tone(0.200, partials, decay=0.160, sweep_to=160.0)
    return fade(s, 0.006, 0.040), 0.24


def write(path, samples, peak):
    top = max(abs(v) for v in samples) or 1.0
    frames = bytearray()
    for v in samples:
        x = int(round(v / top * peak * FULL_SCALE))
        frames += struct.pack("<h", max(-FULL_SCALE, min(FULL_SCALE, x)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = argv[1] if len(argv) > 1 else os.path.join(here, "..", "data", "sounds")
    os.makedirs(out_dir, exist_ok=True)
    for name, make in (("numero", numero), ("tasto", tasto), ("yes", yes), ("ahi", ahi)):
        samples, peak = make()
        path = os.path.join(out_dir, name + ".wav")
        write(path, samples, peak)
        print(f"{os.path.normpath(path)}: {len(samples) / RATE * 1000:.0f} ms")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
