"""Reward screens' art: the spin wheel with its eight slots, the board it stands on, the pointer, the
flash over the winning slot, the glow behind an opened chest, and the pointer's tick clip."""

import json
import math
import os

from canvas import Canvas, shade

SLOTS = 8
WHEEL = 640  # drawn at the size it shows
SLOT_COLOURS = [(236, 84, 70), (250, 196, 50), (72, 170, 232), (110, 200, 90),
                (236, 84, 70), (250, 196, 50), (72, 170, 232), (170, 110, 220)]


def wedge(cx, cy, r, a0, a1, steps=24):
    pts = [(cx, cy)]
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        pts.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    return pts


def wheel():
    """Slot k is centred on the top at rotation 0 and lies k slots clockwise of it: turned by 45 k
    degrees (anticlockwise in the game's y-up angles is negative, so the game turns it by 45 k - 360)
    it comes under the pointer."""
    c = Canvas(WHEEL, WHEEL)
    m = WHEEL / 2
    c.circle(m, m, m - 4, (90, 60, 30), (60, 40, 20))
    span = 360.0 / SLOTS
    for k in range(SLOTS):
        # Image angles run anticlockwise from +x with y down, so the top is 90 degrees.
        mid = 90 - k * span
        col = SLOT_COLOURS[k]
        c.poly(wedge(m, m, m - 26, mid - span / 2, mid + span / 2), shade(col, 0.15), shade(col, -0.2))
    for k in range(SLOTS):
        a = math.radians(90 - k * span + span / 2)
        c.line([(m, m), (m + (m - 26) * math.cos(a), m - (m - 26) * math.sin(a))], (255, 244, 214), 5)
    for k in range(SLOTS * 2):
        a = math.radians(90 - k * span / 2 + span / 4)
        c.circle(m + (m - 14) * math.cos(a), m - (m - 14) * math.sin(a), 7, (255, 236, 160), (220, 170, 60))
    c.circle(m, m, 64, (250, 210, 80), (200, 140, 40))
    c.circle(m, m, 30, (255, 244, 214))
    return c.finish(outline=3)


def board():
    w, h = 820, 860
    c = Canvas(w, h)
    c.poly([(w / 2 - 90, h - 30), (w / 2 + 90, h - 30), (w / 2 + 50, h - 200), (w / 2 - 50, h - 200)],
           (120, 80, 40), (80, 50, 24))
    c.rect(w / 2 - 200, h - 60, w / 2 + 200, h - 14, (140, 96, 50), (90, 60, 30), r=18)
    c.circle(w / 2, 410, 392, (70, 44, 28), (40, 24, 14))
    c.circle(w / 2, 410, 372, (250, 196, 50), (200, 130, 30))
    c.circle(w / 2, 410, 346, (60, 36, 20))
    for k in range(24):
        a = math.radians(k * 15)
        c.circle(w / 2 + 360 * math.cos(a), 410 - 360 * math.sin(a), 8, (255, 250, 220), (250, 210, 90))
    return c.finish(outline=3, shadow=4)


def pointer():
    c = Canvas(120, 150)
    c.poly([(60, 146), (18, 52), (102, 52)], (236, 70, 60), (170, 36, 36))
    c.circle(60, 50, 44, (250, 100, 80), (190, 40, 40))
    c.circle(60, 50, 18, (255, 240, 220))
    return c.finish(outline=3)


def flash():
    """A bright wedge over the slot under the pointer."""
    c = Canvas(WHEEL, WHEEL)
    m = WHEEL / 2
    span = 360.0 / SLOTS
    c.poly(wedge(m, m, m - 20, 90 - span / 2 - 2, 90 + span / 2 + 2), (255, 255, 240, 200), (255, 236, 150, 120))
    return c.finish(outline=0)


def glow():
    s = 520
    c = Canvas(s, s)
    for i in range(12):
        a0 = i * 30
        c.poly(wedge(s / 2, s / 2, s / 2 - 6, a0, a0 + 12), (255, 236, 140, 120), (255, 200, 80, 0))
    c.circle(s / 2, s / 2, 120, (255, 250, 210, 150), (255, 220, 120, 0))
    return c.finish(outline=0)


def pointer_clip():
    """The pointer leans back as a peg pushes it and snaps home: sampled by hand, 0 to 1 across a slot."""
    return {
        "clips": {
            "tick": {
                "duration": 1.0,
                "tracks": [{"path": "", "property": "rotation",
                            "keys": [{"time": 0.0, "value": 0.0}, {"time": 0.7, "value": 28.0, "curve": "OutBack"},
                                     {"time": 1.0, "value": 0.0}]}],
            }
        }
    }


def build(save, assets):
    save(wheel(), "rewards/wheel")
    save(board(), "rewards/wheel_board")
    save(pointer(), "rewards/wheel_pointer")
    save(flash(), "rewards/wheel_flash")
    save(glow(), "rewards/chest_glow")
    path = os.path.join(assets, "sprites", "rewards", "wheel_pointer.clip.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(pointer_clip(), f, indent=1)
        f.write("\n")
