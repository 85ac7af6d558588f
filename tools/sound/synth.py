"""A tiny synthesiser: oscillators, noise, envelopes, one-pole filters and a mixer.

Everything works on plain lists of floats at 22050 Hz and ends as 16-bit mono WAV.
"""

import math
import os
import random
import struct
import wave

SR = 22050
TAU = 2 * math.pi


def silence(seconds):
    return [0.0] * int(seconds * SR)


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12)


def osc(kind, phase):
    p = phase % 1.0
    if kind == "sine":
        return math.sin(TAU * p)
    if kind == "square":
        return 1.0 if p < 0.5 else -1.0
    if kind == "pulse":
        return 0.75 if p < 0.25 else -0.25  # zero mean, so no offset builds up
    if kind == "saw":
        return 2.0 * p - 1.0
    return 4.0 * abs(p - 0.5) - 1.0  # triangle


def tone(freq, dur, kind="sine", f_end=None, attack=0.005, decay=None, vol=1.0, vibrato=0.0, vib_rate=6.0):
    """One oscillator note. The pitch glides exponentially to f_end; decay is an exponential time
    constant (None keeps a flat sustain with a short release)."""
    n = int(dur * SR)
    out = [0.0] * n
    phase = 0.0
    f_end = f_end or freq
    ratio = f_end / freq
    rel = min(0.02, dur / 4)
    for i in range(n):
        t = i / SR
        f = freq * ratio ** (i / n)
        if vibrato:
            f *= 1 + vibrato * math.sin(TAU * vib_rate * t)
        phase += f / SR
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay:
            env *= math.exp(-t / decay)
        if t > dur - rel:
            env *= max(0.0, (dur - t) / rel)
        out[i] = osc(kind, phase) * env * vol
    return out


def noise(dur, rnd, decay=None, attack=0.001, vol=1.0):
    n = int(dur * SR)
    out = [0.0] * n
    rel = min(0.02, dur / 4)
    for i in range(n):
        t = i / SR
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay:
            env *= math.exp(-t / decay)
        if t > dur - rel:
            env *= max(0.0, (dur - t) / rel)
        out[i] = rnd.uniform(-1, 1) * env * vol
    return out


def lowpass(x, cutoff, cutoff_end=None):
    """One-pole low-pass whose cut-off may glide linearly (a sweep)."""
    out = [0.0] * len(x)
    y = 0.0
    n = max(1, len(x))
    c_end = cutoff if cutoff_end is None else cutoff_end
    for i, v in enumerate(x):
        c = cutoff + (c_end - cutoff) * i / n
        a = 1 - math.exp(-TAU * c / SR)
        y += a * (v - y)
        out[i] = y
    return out


def highpass(x, cutoff):
    lp = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, lp)]


def pluck(freq, dur, rnd, damping=0.996, vol=1.0):
    """A plucked string: a noise burst circulating in a delay line."""
    period = max(2, int(SR / freq))
    line = [rnd.uniform(-1, 1) for _ in range(period)]
    out = [0.0] * int(dur * SR)
    for i in range(len(out)):
        j = i % period
        nxt = line[(i + 1) % period]
        v = line[j]
        line[j] = damping * 0.5 * (v + nxt)
        out[i] = v * vol
    return out


def add(dst, src, at=0.0, vol=1.0, wrap=False):
    """Mix src into dst starting at `at` seconds; with wrap, what runs past the end continues at the
    start, which keeps a music loop seamless."""
    start = int(at * SR)
    n = len(dst)
    for i, v in enumerate(src):
        k = start + i
        if k >= n:
            if not wrap:
                break
            k %= n
        dst[k] += v * vol
    return dst


def mix(length, *parts):
    out = silence(length)
    for src, at, vol in parts:
        add(out, src, at, vol)
    return out


def echo(x, delay, feedback, wet, wrap=False):
    """Feedback delay. With wrap the echo is circular: the loop's end echoes into its start, found
    by running the recurrence round the buffer until the repeats have died away."""
    d = int(delay * SR)
    n = len(x)
    y = list(x)
    rounds = 4 if wrap else 1
    for _ in range(rounds):
        for i in range(n):
            j = i - d
            if j >= 0:
                y[i] = x[i] + feedback * y[j]
            elif wrap:
                y[i] = x[i] + feedback * y[j % n]
    return [a * (1 - wet) + b * wet for a, b in zip(x, y)]


def normalize(x, peak=0.89):
    m = max((abs(v) for v in x), default=0.0)
    if m < 1e-9:
        return x
    g = peak / m
    return [v * g for v in x]


def fade(x, fade_in=0.002, fade_out=0.02):
    n = len(x)
    a, b = int(fade_in * SR), int(fade_out * SR)
    out = list(x)
    for i in range(min(a, n)):
        out[i] *= i / a
    for i in range(min(b, n)):
        out[n - 1 - i] *= i / b
    return out


def soft_clip(x, drive=1.0):
    return [math.tanh(v * drive) for v in x]


def write(root, name, samples):
    path = os.path.join(root, *name.split("/")) + ".wav"
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(frames)
    return path


def rng(seed):
    return random.Random(seed)
