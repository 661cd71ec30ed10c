#!/usr/bin/env python3
"""Synthesises the app's sound bank into assets/sounds/*.wav (16-bit mono, 44.1 kHz).

Every clip is made from plain sine partials, noise bursts and envelopes, so the
bank is ours and can be remade at will: python3 scripts/make-sounds.py
"""
import math
import os
import random
import struct
import wave

RATE = 44100
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sounds")


def env(t, dur, attack=0.005, release=None):
    """Linear attack, exponential decay to silence at the end."""
    if t < attack:
        return t / attack
    release = release or dur
    return math.exp(-5.0 * (t - attack) / release) * max(0.0, 1.0 - (t / dur) ** 8)


def tone(freqs, dur, amp=0.5, attack=0.005, release=None):
    n = int(RATE * dur)
    out = []
    for i in range(n):
        t = i / RATE
        s = sum(a * math.sin(2 * math.pi * f * t) for f, a in freqs)
        out.append(amp * s * env(t, dur, attack, release))
    return out


def noise(dur, amp=0.4, seed=1, lowpass=0.3):
    rnd = random.Random(seed)
    n = int(RATE * dur)
    out, prev = [], 0.0
    for i in range(n):
        t = i / RATE
        prev = prev + lowpass * (rnd.uniform(-1, 1) - prev)
        out.append(amp * prev * env(t, dur, 0.002, dur * 0.4))
    return out


def sweep(f0, f1, dur, amp=0.4):
    n = int(RATE * dur)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = f0 + (f1 - f0) * t / dur
        phase += 2 * math.pi * f / RATE
        out.append(amp * math.sin(phase) * env(t, dur, 0.01, dur * 0.8))
    return out


def seq(*parts, gap=0.0):
    out = []
    for p in parts:
        out += p + [0.0] * int(RATE * gap)
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def note(f, dur=0.12, amp=0.45):
    return tone([(f, 1.0), (2 * f, 0.25), (3 * f, 0.08)], dur, amp)


def write(name, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.89 / peak)
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(32767 * s * scale)) for s in samples))


BANK = {
    "Click": lambda: tone([(1800, 1.0), (3600, 0.3)], 0.035, 0.5, 0.001),
    "OnClick": lambda: tone([(1200, 1.0), (2400, 0.2)], 0.05, 0.5, 0.001),
    "CardPick": lambda: mix(noise(0.07, 0.6, 2, 0.5), tone([(900, 1.0)], 0.05, 0.2)),
    "CardsDealing": lambda: seq(*[noise(0.05, 0.6, s, 0.55) for s in range(8)], gap=0.04),
    "SortCards": lambda: seq(*[noise(0.035, 0.5, 10 + s, 0.6) for s in range(5)], gap=0.015),
    "Show": lambda: seq(note(523), note(659), note(784, 0.3)),
    "Winner": lambda: seq(note(523, 0.1), note(659, 0.1), note(784, 0.1), note(1047, 0.5, 0.5)),
    "OnLose": lambda: seq(note(392, 0.18), note(330, 0.18), note(262, 0.45)),
    "PlayerTurn": lambda: seq(note(880, 0.09), note(1175, 0.16)),
    "Timer": lambda: seq(tone([(1000, 1.0)], 0.06, 0.35, 0.001), [0.0] * int(RATE * 0.44)),
    "WheelSpin": lambda: seq(*[tone([(1400, 1.0)], 0.02, 0.4, 0.001) + [0.0] * int(RATE * 0.06) for _ in range(6)]),
    "FortuneWin": lambda: mix(seq(note(784, 0.1), note(988, 0.1), note(1175, 0.1), note(1568, 0.6)),
                              sweep(400, 1600, 0.9, 0.12)),
    "PanelSlide": lambda: mix(sweep(300, 900, 0.18, 0.25), noise(0.18, 0.15, 30, 0.2)),
    "PopUpAlert": lambda: seq(note(740, 0.08), note(988, 0.2)),
    "OnScroll": lambda: tone([(2400, 1.0)], 0.02, 0.3, 0.001),
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, make in BANK.items():
        write(name, make())
    print("wrote %d sounds to %s" % (len(BANK), os.path.normpath(OUT)))
