"""Interface images: nine-slice frames (borders in slices.json) and fixed-size glyph buttons."""

import json
import math
import os

from canvas import INK, Canvas, shade

BUTTONS = {
    "green": (84, 196, 64), "yellow": (250, 190, 40), "red": (228, 68, 58),
    "blue": (52, 140, 232), "grey": (150, 156, 168),
}
NAVY = (40, 54, 88)
CREAM = (248, 238, 214)
GOLD = (250, 196, 50)


def frame(w, h, r, rim, face, face2=None, rim_w=5, outline=3):
    c = Canvas(w, h)
    c.rect(4, 4, w - 4, h - 4, shade(rim, 0.2), shade(rim, -0.25), r=r)
    c.rect(4 + rim_w, 4 + rim_w, w - 4 - rim_w, h - 4 - rim_w, face, face2 or face, r=max(2, r - rim_w))
    return c, outline


def button(col, pressed):
    w, h = 192, 96
    c = Canvas(w, h)
    lip = 3 if pressed else 10
    top = 4 + (7 if pressed else 0)
    c.rect(4, top, w - 4, h - 4, shade(col, -0.45), r=22)
    c.rect(4, top, w - 4, h - 4 - lip, shade(col, 0.22), shade(col, -0.12), r=22)
    c.rect(16, top + 6, w - 16, top + 22, (255, 255, 255, 90), r=8)
    return c.finish(outline=3)


def tab(on):
    w, h = 160, 80
    c = Canvas(w, h)
    col = (250, 214, 90) if on else (92, 110, 150)
    c.rect(4, 4, w - 4, h + 30, shade(col, 0.2), shade(col, -0.25), r=20)
    c.rect(14, 10, w - 14, 22, (255, 255, 255, 80 if on else 40), r=6)
    return c.finish(outline=3)


def bar_frame(w, h, r):
    c = Canvas(w, h)
    c.rect(2, 2, w - 2, h - 2, (24, 26, 36), (50, 54, 70), r=r)
    return c.finish(outline=2)


def bar_fill(w, h, r, col):
    c = Canvas(w, h)
    c.rect(0, 0, w, h, shade(col, 0.15), shade(col, -0.2), r=r)
    c.rect(r * 0.6, 2, w - r * 0.6, h * 0.42, (255, 255, 255, 110), r=r * 0.4)
    return c.finish(outline=0)


def round_button(col, size=80):
    c = Canvas(size, size)
    s = size
    c.circle(s / 2, s / 2 + 3, s / 2 - 4, shade(col, -0.45))
    c.circle(s / 2, s / 2, s / 2 - 5, shade(col, 0.25), shade(col, -0.15))
    c.ellipse(s * 0.25, s * 0.12, s * 0.75, s * 0.35, (255, 255, 255, 90))
    return c


def star(c, cx, cy, r1, r2, col):
    pts = []
    for i in range(10):
        a = math.pi * i / 5 - math.pi / 2
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    c.poly(pts, shade(col, 0.3), shade(col, -0.3))


def speaker(c, col):
    c.poly([(22, 38), (34, 38), (48, 24), (48, 72), (34, 58), (22, 58)], col)
    c.arc(44, 30, 64, 66, 300, 60, col, 4)
    c.arc(44, 22, 76, 74, 300, 60, col, 4)


def note(c, col):
    c.ellipse(22, 56, 42, 72, col)
    c.ellipse(50, 50, 70, 66, col)
    c.rect(36, 24, 42, 64, col)
    c.rect(64, 18, 70, 58, col)
    c.poly([(36, 24), (70, 16), (70, 28), (36, 36)], col)


def slash(c):
    c.line([(20, 20), (76, 76)], (230, 50, 50), 8)


def gear(c, col):
    for k in range(8):
        a = k * math.pi / 4
        c.poly([(40 + math.cos(a - 0.2) * 20, 40 + math.sin(a - 0.2) * 20), (40 + math.cos(a - 0.14) * 28, 40 + math.sin(a - 0.14) * 28),
                (40 + math.cos(a + 0.14) * 28, 40 + math.sin(a + 0.14) * 28), (40 + math.cos(a + 0.2) * 20, 40 + math.sin(a + 0.2) * 20)], col)
    c.circle(40, 40, 21, col)
    c.erase(lambda d, s: d.ellipse([32 * s, 32 * s, 48 * s, 48 * s], fill=255))


def glyphs(save):
    white = (255, 255, 255)

    c = round_button(BUTTONS["red"])
    c.line([(26, 26), (54, 54)], white, 9)
    c.line([(54, 26), (26, 54)], white, 9)
    save(c.finish(outline=3), "close")

    c = round_button(BUTTONS["blue"])
    c.poly([(18, 40), (40, 18), (40, 31), (62, 31), (62, 49), (40, 49), (40, 62)], white)
    save(c.finish(outline=3), "back")

    for name, on in (("pause", True),):
        c = round_button(BUTTONS["yellow"])
        c.rect(26, 22, 36, 58, white, r=3)
        c.rect(44, 22, 54, 58, white, r=3)
        save(c.finish(outline=3), name)

    c = round_button(BUTTONS["grey"])
    gear(c, white)
    save(c.finish(outline=3), "settings")

    c = round_button(BUTTONS["green"])
    c.rect(16, 26, 52, 54, white, r=6)
    c.poly([(52, 36), (66, 26), (66, 54), (52, 44)], white)
    c.poly([(28, 32), (40, 40), (28, 48)], BUTTONS["green"])
    save(c.finish(outline=3), "video")

    c = round_button(BUTTONS["green"], 64)
    c.rect(28, 14, 36, 50, white, r=3)
    c.rect(14, 28, 50, 36, white, r=3)
    save(c.finish(outline=3), "plus")

    for name, sx in (("arrow_left", -1), ("arrow_right", 1)):
        c = Canvas(64, 64)
        pts = [(32 + sx * 22, 32), (32 - sx * 10, 6), (32 - sx * 10, 20), (32 - sx * 22, 20), (32 - sx * 22, 44), (32 - sx * 10, 44), (32 - sx * 10, 58)]
        c.poly(pts, shade(GOLD, 0.3), shade(GOLD, -0.3))
        save(c.finish(outline=3), name)

    c = Canvas(64, 64)
    star(c, 32, 34, 29, 12, GOLD)
    c.ellipse(20, 16, 32, 26, (255, 255, 255, 120))
    save(c.finish(outline=3), "star")
    c = Canvas(64, 64)
    star(c, 32, 34, 29, 12, (90, 96, 112))
    save(c.finish(outline=3), "star_empty")

    c = Canvas(64, 64)
    c.arc(18, 6, 46, 40, 180, 360, (180, 186, 200), 7)
    c.rect(18, 22, 46, 24, (180, 186, 200))
    c.rect(12, 26, 52, 60, shade(GOLD, 0.2), shade(GOLD, -0.35), r=6)
    c.circle(32, 40, 5, (60, 40, 20))
    c.rect(30, 42, 34, 52, (60, 40, 20))
    save(c.finish(outline=3), "lock")

    c = Canvas(64, 64)
    c.line([(12, 34), (26, 48), (52, 16)], (96, 210, 70), 11)
    save(c.finish(outline=3), "check")

    for kind, draw in (("sound", speaker), ("music", note)):
        for on in (True, False):
            c = round_button(BUTTONS["blue"] if on else BUTTONS["grey"], 96)
            draw(c, white)
            if not on:
                slash(c)
            save(c.finish(outline=3), "toggle_%s_%s" % (kind, "on" if on else "off"))

    c = Canvas(32, 32)
    c.circle(16, 16, 12, (240, 60, 50), (190, 30, 30))
    c.text(16, 16, "!", 16, white)
    save(c.finish(outline=2.5), "badge")

    c = Canvas(256, 256)
    c.circle(128, 128, 120, (20, 24, 36, 110), (20, 24, 36, 150), radial=(128, 128, 120))
    c.arc(8, 8, 248, 248, 0, 360, (255, 255, 255, 150), 5)
    for k in range(4):
        a = k * math.pi / 2
        x, y = 128 + math.cos(a) * 100, 128 + math.sin(a) * 100
        c.circle(x, y, 6, (255, 255, 255, 120))
    save(c.finish(outline=0), "joystick_base")
    c = Canvas(128, 128)
    c.circle(64, 64, 56, (240, 244, 252), (170, 180, 200))
    c.circle(64, 64, 40, (210, 216, 230), (250, 250, 255))
    save(c.finish(outline=3), "joystick_knob")


def build(save, root):
    slices = {}

    def nine(img, name, left, top, right, bottom):
        save(img, name)
        slices[name] = {"left": left, "top": top, "right": right, "bottom": bottom,
                        "width": img.width, "height": img.height}

    c, o = frame(128, 128, 22, (96, 128, 186), NAVY, shade(NAVY, -0.2))
    nine(c.finish(outline=o), "panel", 30, 30, 30, 30)
    c, o = frame(128, 128, 22, (214, 176, 120), CREAM, shade(CREAM, -0.08))
    nine(c.finish(outline=o), "panel_light", 30, 30, 30, 30)
    c = Canvas(64, 64)
    c.rect(0, 0, 64, 64, (10, 12, 20, 170), r=16)
    nine(c.finish(outline=0), "panel_dark", 20, 20, 20, 20)

    c = Canvas(192, 192)
    c.rect(4, 4, 188, 188, shade(GOLD, 0.15), shade((230, 130, 40), -0.1), r=30)
    c.rect(14, 14, 178, 178, shade((230, 130, 40), -0.35), r=22)
    c.rect(18, 18, 174, 174, CREAM, shade(CREAM, -0.1), r=18)
    c.rect(24, 20, 168, 34, (255, 255, 255, 120), r=8)
    nine(c.finish(outline=3.5, shadow=4), "popup_frame", 56, 56, 56, 56)

    c = Canvas(320, 96)
    c.poly([(4, 30), (40, 30), (40, 86), (22, 74), (4, 86)], shade((200, 50, 50), -0.3))
    c.poly([(316, 30), (280, 30), (280, 86), (298, 74), (316, 86)], shade((200, 50, 50), -0.3))
    c.rect(28, 8, 292, 70, (236, 72, 64), (180, 40, 40), r=10)
    c.rect(36, 14, 284, 26, (255, 255, 255, 80), r=5)
    nine(c.finish(outline=3), "popup_header", 72, 30, 72, 30)

    for col, rgb in BUTTONS.items():
        nine(button(rgb, False), "button_" + col, 40, 36, 40, 44)
        nine(button(rgb, True), "button_%s_pressed" % col, 40, 36, 40, 44)
    nine(tab(True), "tab_on", 36, 30, 36, 16)
    nine(tab(False), "tab_off", 36, 30, 36, 16)
    nine(bar_frame(128, 40, 14), "bar_frame", 20, 18, 20, 18)
    nine(bar_fill(120, 28, 12, (255, 255, 255)), "bar_fill", 14, 12, 14, 12)
    for col, rgb in (("green", (120, 226, 40)), ("red", (240, 40, 40)), ("yellow", (250, 210, 40)), ("blue", (50, 170, 250))):
        nine(bar_fill(120, 28, 12, rgb), "bar_fill_" + col, 14, 12, 14, 12)
    nine(bar_frame(64, 14, 5), "hp_bar_frame", 7, 6, 7, 6)
    nine(bar_fill(60, 10, 4, (255, 255, 255)), "hp_bar_fill", 5, 4, 5, 4)

    c = Canvas(128, 128)
    c.rect(4, 4, 124, 124, (255, 255, 255), (200, 204, 214), r=18)
    c.rect(12, 12, 116, 116, (70, 78, 100), (44, 50, 70), r=12)
    nine(c.finish(outline=3), "slot", 32, 32, 32, 32)
    c = Canvas(128, 128)
    c.rect(0, 0, 128, 128, (130, 255, 90, 200), r=22)
    c.rect(10, 10, 118, 118, (0, 0, 0, 0), r=14)
    c.erase(lambda d, s: d.rounded_rectangle([10 * s, 10 * s, 118 * s, 118 * s], radius=14 * s, fill=255))
    nine(c.finish(outline=0), "slot_selected", 32, 32, 32, 32)
    c = Canvas(128, 8)
    c.rect(0, 2, 128, 6, (255, 255, 255, 90), r=2)
    nine(c.finish(outline=0), "divider", 8, 0, 8, 0)

    glyphs(save)
    with open(os.path.join(root, "slices.json"), "w") as f:
        json.dump(dict(sorted(slices.items())), f, indent=1)
        f.write("\n")
