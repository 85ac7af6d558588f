"""Sound effects, each a short, fully synthesised clip."""

from synth import (echo, fade, highpass, lowpass, midi, mix, noise, normalize, pluck, rng, silence,
                   soft_clip, tone)


def gunshot(seed, length, crack_cut, body_hz, body_decay, noise_decay, bass=0.6, tail=0.0):
    r = rng(seed)
    crack = lowpass(noise(0.05, r, decay=0.012), crack_cut)
    blast = lowpass(noise(length, r, decay=noise_decay), crack_cut * 0.35, 300)
    thump = tone(body_hz, length, "sine", f_end=body_hz * 0.4, decay=body_decay)
    # Filtered noise comes out much quieter than a sine, hence the large noise gains.
    out = mix(length, (crack, 0, 2.5), (blast, 0.003, 3.0), (thump, 0, bass * 0.45))
    if tail:
        out = echo(out, tail, 0.35, 0.35)
    return fade(normalize(lowpass(soft_clip(out, 1.6), 5500)), 0.0005, 0.04)


def whoosh(seed, length, lo, hi, vol_decay=None):
    r = rng(seed)
    n = noise(length, r, attack=length * 0.4, decay=vol_decay)
    return fade(normalize(lowpass(highpass(n, lo), lo, hi), 0.7), 0.005, 0.05)


def explosion(seed, length, cut):
    r = rng(seed)
    body = lowpass(noise(length, r, decay=length * 0.3), cut, 120)
    rumble = tone(70, length, "sine", f_end=32, decay=length * 0.35)
    crack = lowpass(noise(0.08, r, decay=0.02), 6000)
    grit = lowpass(noise(length * 0.6, r, decay=length * 0.12), 2500)
    out = mix(length, (body, 0, 4.0), (rumble, 0, 0.6), (crack, 0, 1.5), (grit, 0.02, 1.2))
    return fade(normalize(soft_clip(out, 2.2)), 0.0005, 0.1)


def chime(notes, step, length, kind="square", vol=0.5, decay=0.18, seed=0):
    parts = []
    for i, n in enumerate(notes):
        parts.append((tone(midi(n), min(length - i * step, 0.6), kind, decay=decay, vol=vol), i * step, 1.0))
        parts.append((tone(midi(n + 12), min(length - i * step, 0.4), "sine", decay=decay * 0.7, vol=vol * 0.4), i * step, 1.0))
    out = mix(length, *parts)
    return fade(normalize(lowpass(out, 6000)), 0.001, 0.05)


def voice(f0, f1, length, seed, grit=0.2, vib=0.03):
    """A rough, voice-like cry: a saw through two formant-ish low-passes, no words."""
    r = rng(seed)
    src = tone(f0, length, "saw", f_end=f1, attack=0.02, vibrato=vib, vib_rate=7)
    n = noise(length, r, vol=grit)
    body = [a + b for a, b in zip(src, n)]
    low = lowpass(body, 900, 500)
    mid = highpass(lowpass(body, 2400), 700)
    out = [a + 0.5 * b for a, b in zip(low, mid)]
    env_len = len(out)
    out = [v * min(1.0, (env_len - i) / (env_len * 0.5)) for i, v in enumerate(out)]
    return fade(normalize(soft_clip(out, 1.5)), 0.005, 0.05)


def fanfare(notes, length, seed, bright=True):
    parts = []
    for at, n, dur in notes:
        parts.append((tone(midi(n), dur, "square" if bright else "triangle", attack=0.01, decay=dur * 0.8, vol=0.5), at, 1.0))
        parts.append((tone(midi(n - 12), dur, "saw", attack=0.01, decay=dur * 0.6, vol=0.25), at, 1.0))
        parts.append((tone(midi(n + 7), dur, "triangle", attack=0.01, decay=dur * 0.6, vol=0.2), at, 1.0))
    out = mix(length, *parts)
    return fade(normalize(echo(lowpass(out, 5000), 0.16, 0.3, 0.25)), 0.002, 0.2)


def drum_hit(seed, at_list, length):
    r = rng(seed)
    parts = []
    for at, big in at_list:
        parts.append((tone(140 if big else 200, 0.25, "sine", f_end=50, decay=0.08), at, 1.0))
        parts.append((lowpass(noise(0.15, r, decay=0.04), 3000), at, 0.5 if big else 0.35))
    return mix(length, *parts)


def lets_go():
    length = 1.3
    notes = [(0.0, 67, 0.14), (0.15, 67, 0.14), (0.30, 72, 0.14), (0.45, 76, 0.8)]
    melody = fanfare(notes, length, 5)
    drums = drum_hit(6, [(0.0, False), (0.15, False), (0.30, False), (0.45, True)], length)
    sweep = whoosh(7, 0.45, 400, 5000)
    out = mix(length, (melody, 0, 0.9), (drums, 0, 0.8), (sweep, 0, 0.4))
    return fade(normalize(out), 0.002, 0.2)


def boss_roar():
    length = 1.8
    a = voice(110, 62, length, 21, grit=0.5, vib=0.06)
    b = voice(73, 45, length, 22, grit=0.6, vib=0.08)
    rumble = tone(45, length, "sine", f_end=35, decay=1.0)
    out = mix(length, (a, 0, 0.8), (b, 0.05, 0.7), (rumble, 0, 0.6))
    return fade(normalize(soft_clip(out, 2.0)), 0.02, 0.3)


def reload():
    r = rng(31)
    click = lambda f: lowpass(highpass(noise(0.03, r, decay=0.006), 800), f)
    return fade(normalize(mix(0.4, (click(5000), 0.0, 0.9), (click(3500), 0.22, 1.0),
                              (tone(300, 0.05, "square", decay=0.01, vol=0.3), 0.22, 1.0))))


def sizzle(seed, length, cut):
    r = rng(seed)
    n = highpass(noise(length, r, attack=0.05, decay=length * 0.5), cut)
    crackle = silence(length)
    for _ in range(int(length * 40)):
        t = r.uniform(0, length - 0.01)
        i = int(t * 22050)
        crackle[i] += r.uniform(-1, 1)
    return fade(normalize([a + 0.8 * b for a, b in zip(n, crackle)], 0.7), 0.01, 0.1)


def teleport():
    a = tone(300, 0.7, "triangle", f_end=1600, vibrato=0.08, vib_rate=18, vol=0.6)
    b = tone(450, 0.7, "sine", f_end=2400, vibrato=0.05, vib_rate=11, vol=0.4)
    return fade(normalize(echo(mix(0.8, (a, 0, 1), (b, 0.02, 1)), 0.09, 0.4, 0.3), 0.75), 0.01, 0.15)


def bow():
    r = rng(41)
    string = lowpass(pluck(196, 0.45, r, 0.992), 3000)
    swish = whoosh(42, 0.25, 800, 4000)
    return fade(normalize(mix(0.45, (string, 0, 1.0), (swish, 0.02, 0.4))), 0.001, 0.08)


def splat(seed):
    r = rng(seed)
    parts = []
    for k in range(6):
        f = r.uniform(200, 600)
        parts.append((tone(f, 0.08, "sine", f_end=f * 2.2, decay=0.03), k * 0.05 + r.uniform(0, 0.02), 0.6))
    parts.append((lowpass(noise(0.2, r, decay=0.05), 1500), 0, 0.8))
    return fade(normalize(mix(0.45, *parts)), 0.001, 0.05)


def flame():
    r = rng(51)
    n = noise(0.7, r, attack=0.06, decay=0.5)
    roar = lowpass(n, 700, 1400)
    hiss = highpass(n, 3000)
    return fade(normalize(soft_clip([a * 2 + 0.3 * b for a, b in zip(roar, hiss)], 1.4), 0.8), 0.01, 0.12)


def click(seed, f0, f1, length=0.06):
    r = rng(seed)
    body = tone(f0, length, "sine", f_end=f1, decay=length / 3)
    tick = highpass(noise(0.01, r, decay=0.002), 2000)
    return fade(normalize(mix(length, (body, 0, 1.0), (tick, 0, 0.5)), 0.7), 0.0005, 0.01)


def die(seed, f0, f1, length):
    v = voice(f0, f1, length * 0.8, seed, grit=0.3)
    thud = tone(90, 0.3, "sine", f_end=40, decay=0.1)
    return fade(normalize(mix(length, (v, 0, 0.9), (thud, length * 0.45, 0.8))), 0.005, 0.1)


SOUNDS = {
    "sfx/ui_touch": lambda: click(1, 1500, 700),
    "sfx/ui_popup": lambda: whoosh(2, 0.25, 600, 6000),
    "sfx/spin_tick": lambda: click(3, 2500, 1800, 0.04),
    "sfx/coin": lambda: chime([83, 88], 0.07, 0.35, decay=0.12),
    "sfx/reward": lambda: chime([72, 76, 79, 84, 88], 0.08, 0.9, decay=0.25),
    "sfx/level_up": lambda: chime([67, 71, 74, 79, 83, 86], 0.06, 0.8, kind="pulse", decay=0.2),
    "sfx/chest_open": lambda: normalize(mix(1.0, (whoosh(4, 0.3, 200, 1500), 0, 0.6),
                                            (chime([79, 84, 88, 91], 0.07, 0.7, decay=0.2), 0.25, 1.0))),
    "sfx/shot_pistol": lambda: gunshot(10, 0.28, 7000, 160, 0.05, 0.05),
    "sfx/shot_heavy_pistol": lambda: gunshot(11, 0.45, 6000, 110, 0.09, 0.09, bass=0.9, tail=0.07),
    "sfx/shot_uzi": lambda: gunshot(12, 0.13, 8000, 220, 0.025, 0.025, bass=0.4),
    "sfx/shot_smg": lambda: gunshot(13, 0.16, 7500, 190, 0.03, 0.03, bass=0.45),
    "sfx/shot_rifle": lambda: gunshot(14, 0.35, 6500, 130, 0.07, 0.07, bass=0.8),
    "sfx/shot_carbine": lambda: gunshot(15, 0.3, 8000, 150, 0.06, 0.06, bass=0.7),
    "sfx/shot_sniper": lambda: gunshot(16, 0.9, 9000, 95, 0.12, 0.12, bass=1.0, tail=0.13),
    "sfx/shot_shotgun": lambda: gunshot(17, 0.6, 4000, 80, 0.12, 0.14, bass=1.0, tail=0.08),
    "sfx/shot_rocket": lambda: normalize(mix(0.8, (gunshot(18, 0.3, 3000, 70, 0.08, 0.1), 0, 0.8),
                                             (whoosh(19, 0.7, 300, 2500), 0.05, 0.9))),
    "sfx/shot_bow": bow,
    "sfx/shot_flame": flame,
    "sfx/shot_acid": lambda: splat(20),
    "sfx/swing_melee": lambda: whoosh(21, 0.22, 700, 5000),
    "sfx/throw": lambda: whoosh(22, 0.3, 400, 2500),
    "sfx/reload": reload,
    "sfx/explosion_small": lambda: explosion(30, 0.8, 2500),
    "sfx/explosion_big": lambda: explosion(31, 1.6, 1800),
    "sfx/hurt_0": lambda: voice(220, 150, 0.22, 40),
    "sfx/hurt_1": lambda: voice(250, 170, 0.2, 41),
    "sfx/character_die": lambda: die(42, 240, 90, 1.0),
    "sfx/enemy_die_0": lambda: die(43, 180, 80, 0.6),
    "sfx/enemy_die_1": lambda: die(44, 160, 70, 0.55),
    "sfx/boss_roar": boss_roar,
    "sfx/win": lambda: fanfare([(0.0, 72, 0.18), (0.18, 76, 0.18), (0.36, 79, 0.18), (0.54, 84, 0.5),
                                (1.05, 79, 0.15), (1.2, 84, 0.8)], 2.1, 50),
    "sfx/lose": lambda: fanfare([(0.0, 67, 0.3), (0.32, 66, 0.3), (0.64, 65, 0.3), (0.96, 64, 1.0)],
                                2.1, 51, bright=False),
    "sfx/lets_go": lets_go,
    "sfx/teleport": teleport,
    "sfx/ice_freeze": lambda: sizzle(60, 0.6, 4000),
    "sfx/lava_burn": lambda: sizzle(61, 0.7, 1200),
}
