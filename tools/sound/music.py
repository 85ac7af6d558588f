"""Music loops. Every note is written into a buffer of exactly the loop's length and whatever rings
past the end wraps around to the start, so the loop joins without a click or a gap."""

from synth import SR, add, echo, highpass, lowpass, midi, noise, normalize, rng, silence, soft_clip, tone

CHORDS = {
    "C": (60, 64, 67), "G": (55, 59, 62), "Am": (57, 60, 64), "F": (53, 57, 60), "Dm": (50, 53, 57),
    "Em": (52, 55, 59), "Bb": (58, 62, 65), "Gm": (55, 58, 62), "A": (57, 61, 64), "E": (52, 56, 59),
}


class Song:
    def __init__(self, bpm, bars, seed):
        self.beat = 60.0 / bpm
        self.bars = bars
        self.length = bars * 4 * self.beat
        self.buf = silence(self.length)
        self.rnd = rng(seed)

    def put(self, samples, at, vol):
        add(self.buf, samples, at % self.length, vol, wrap=True)

    def at(self, bar, beat):
        return (bar * 4 + beat) * self.beat

    # --- instruments --------------------------------------------------------------------------
    def kick(self, t, vol=0.9):
        self.put(tone(130, 0.3, "sine", f_end=42, attack=0.001, decay=0.09), t, vol)

    def snare(self, t, vol=0.5):
        self.put(lowpass(noise(0.18, self.rnd, decay=0.05), 5000), t, vol)
        self.put(tone(190, 0.1, "triangle", f_end=150, decay=0.04), t, vol * 0.6)

    def hat(self, t, vol=0.18, open_=False):
        self.put(highpass(noise(0.12 if open_ else 0.04, self.rnd, decay=0.04 if open_ else 0.012), 6000), t, vol)

    def tom(self, t, f, vol=0.5):
        self.put(tone(f, 0.3, "sine", f_end=f * 0.6, decay=0.1), t, vol)

    def bass(self, t, note, dur, vol=0.45, kind="saw"):
        self.put(lowpass(tone(midi(note), dur, kind, attack=0.005, decay=dur * 0.9), 700), t, vol)

    def pad(self, t, notes, dur, vol=0.12):
        for n in notes:
            for det in (0.997, 1.003):
                self.put(lowpass(tone(midi(n) * det, dur, "saw", attack=dur * 0.25), 1400), t, vol)

    def lead(self, t, note, dur, vol=0.22, kind="square"):
        self.put(lowpass(tone(midi(note), dur, kind, attack=0.01, decay=dur * 1.2, vibrato=0.006), 3500), t, vol)

    def bell(self, t, note, dur, vol=0.16):
        self.put(tone(midi(note), dur, "sine", attack=0.002, decay=dur * 0.5), t, vol)
        self.put(tone(midi(note + 12), dur, "sine", attack=0.002, decay=dur * 0.25), t, vol * 0.35)

    def finish(self, space=0.22):
        out = echo(self.buf, self.beat * 0.75, 0.3, space, wrap=True)
        return normalize(soft_clip(normalize(out, 1.0), 1.2), 0.85)


def menu():
    s = Song(120, 12, 100)
    prog = ["C", "G", "Am", "F"] * 3
    melody = [76, 74, 72, 74, 76, 76, 76, None, 74, 74, 74, None, 76, 79, 79, None]
    for bar, ch in enumerate(prog):
        root = CHORDS[ch][0] - 24
        s.pad(s.at(bar, 0), CHORDS[ch], 4 * s.beat, 0.1)
        for b in range(4):
            s.bass(s.at(bar, b), root if b % 2 == 0 else root + 7, s.beat * 0.9)
            s.kick(s.at(bar, b), 0.6 if b % 2 == 0 else 0.0)
            if b % 2 == 1:
                s.snare(s.at(bar, b), 0.35)
            s.hat(s.at(bar, b + 0.5))
        for k in range(4):
            n = melody[(bar % 4) * 4 + k]
            if n and bar >= 4:
                s.lead(s.at(bar, k), n, s.beat * 0.9, 0.2, "triangle")
        for k in range(8):
            s.bell(s.at(bar, k * 0.5), CHORDS[ch][k % 3] + 12, s.beat, 0.07)
    return s.finish()


def level_select():
    s = Song(96, 8, 200)
    prog = ["F", "C", "Dm", "Bb", "F", "C", "Bb", "C"]
    for bar, ch in enumerate(prog):
        notes = CHORDS[ch]
        s.pad(s.at(bar, 0), notes, 4 * s.beat, 0.09)
        s.bass(s.at(bar, 0), notes[0] - 24, s.beat * 1.8, 0.4, "triangle")
        s.bass(s.at(bar, 2), notes[0] - 17, s.beat * 1.8, 0.35, "triangle")
        for k in range(8):
            s.bell(s.at(bar, k * 0.5), notes[(k * 2) % 3] + (12 if k % 4 < 2 else 24), s.beat * 1.5, 0.12)
        s.kick(s.at(bar, 0), 0.4)
        s.hat(s.at(bar, 1), 0.1)
        s.hat(s.at(bar, 3), 0.1)
    return s.finish(0.3)


def game_play():
    s = Song(128, 16, 300)
    prog = ["Am", "F", "C", "G"] * 4
    riff = [0, 0, 12, 0, 7, 0, 10, 12]
    hook = [69, 72, 76, 74, 72, 71, 72, None]
    for bar, ch in enumerate(prog):
        root = CHORDS[ch][0] - 24
        s.pad(s.at(bar, 0), CHORDS[ch], 4 * s.beat, 0.08)
        for k in range(8):
            s.bass(s.at(bar, k * 0.5), root + (riff[k] if ch == "Am" else (0, 0, 12, 0, 7, 0, 5, 7)[k]), s.beat * 0.45, 0.42)
            s.hat(s.at(bar, k * 0.5 + 0.25), 0.14)
        for b in range(4):
            s.kick(s.at(bar, b), 0.85)
            if b % 2 == 1:
                s.snare(s.at(bar, b), 0.5)
        if bar % 4 == 3:
            for k in range(4):
                s.snare(s.at(bar, 3 + k * 0.25), 0.25 + k * 0.08)
        if bar >= 4:
            for k, n in enumerate(hook):
                if n and (bar // 2) % 2 == 0:
                    s.lead(s.at(bar, k * 0.5), n + (0 if bar % 2 == 0 else -2), s.beat * 0.45, 0.16)
    return s.finish(0.18)


def boss():
    s = Song(140, 16, 400)
    prog = ["Dm", "Dm", "Bb", "A"] * 4
    for bar, ch in enumerate(prog):
        root = CHORDS[ch][0] - 24
        s.pad(s.at(bar, 0), CHORDS[ch], 4 * s.beat, 0.09)
        for k in range(16):
            n = root + (0 if k % 4 != 3 else 12)
            s.bass(s.at(bar, k * 0.25), n, s.beat * 0.22, 0.4, "square" if k % 2 else "saw")
        for b in range(4):
            s.kick(s.at(bar, b), 0.9)
            s.kick(s.at(bar, b + 0.5), 0.5 if b % 2 else 0.0)
            if b % 2 == 1:
                s.snare(s.at(bar, b), 0.55)
            s.hat(s.at(bar, b + 0.5), 0.16, open_=True)
        if bar % 4 == 3:
            for k, f in enumerate((220, 180, 150, 120)):
                s.tom(s.at(bar, 2 + k * 0.5), f, 0.5)
        if bar >= 8:
            for k, n in enumerate((74, 77, 76, 74, 73, 74, 76, 69)):
                s.lead(s.at(bar, k * 0.5), n + (0 if ch != "Bb" else -3) + (0 if ch != "A" else -1), s.beat * 0.45, 0.15, "saw")
    return s.finish(0.2)


TRACKS = {
    "music/menu": menu,
    "music/level_select": level_select,
    "music/game_play": game_play,
    "music/boss": boss,
}
