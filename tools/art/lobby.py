"""Lobby art: map page backgrounds, level buttons and marker, tab icons, the start screen."""

import math
import random

from PIL import Image

from canvas import Canvas, shade

# Button places on a map page (canvas units from the page middle, y up); kept in step with the
# lobby's page layout so the painted road runs through the buttons.
PAGE_LAYOUT = [(-250, -520), (120, -390), (300, -130), (-80, 40), (-300, 260), (60, 470)]
PAGE_W, PAGE_H = 270, 340  # drawn at a quarter of the 1080 x 1360 page, scaled up in the game
THEMES = [
    # ground, ground2, road, scatter colour, scatter kind
    ((96, 170, 80), (60, 128, 62), (226, 200, 140), (40, 104, 52), "tree"),
    ((232, 196, 120), (200, 156, 86), (250, 234, 196), (170, 120, 70), "rock"),
    ((222, 236, 246), (170, 196, 222), (140, 160, 190), (120, 150, 120), "pine"),
    ((70, 62, 86), (38, 34, 52), (230, 120, 60), (120, 56, 50), "rock"),
]


def page_point(x, y):
    return ((x + 540) / 4.0, (680 - y) / 4.0)


def map_page(theme, seed):
    ground, ground2, road, scatter, kind = THEMES[theme]
    c = Canvas(PAGE_W, PAGE_H)
    c.rect(0, 0, PAGE_W, PAGE_H, ground, ground2)
    rnd = random.Random(seed)
    for _ in range(26):
        x, y, r = rnd.uniform(0, PAGE_W), rnd.uniform(0, PAGE_H), rnd.uniform(10, 30)
        c.circle(x, y, r, shade(ground, rnd.uniform(-0.12, 0.1)))
    pts = [page_point(*p) for p in PAGE_LAYOUT]
    # The road enters from the bottom edge and leaves at the top, so pages join up.
    path = [(pts[0][0], PAGE_H + 4)] + pts + [(pts[-1][0], -4)]
    c.line(path, shade(road, -0.35), 16)
    c.line(path, road, 11)
    for i in range(len(path) - 1):
        (x0, y0), (x1, y1) = path[i], path[i + 1]
        for t in (0.33, 0.66):
            c.circle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 1.6, shade(road, 0.5))
    for _ in range(18):
        x, y = rnd.uniform(8, PAGE_W - 8), rnd.uniform(8, PAGE_H - 8)
        if min(math.hypot(x - px, y - py) for px, py in path) < 26:
            continue
        if kind == "tree":
            c.circle(x, y, 9, shade(scatter, 0.15), shade(scatter, -0.3))
            c.circle(x - 3, y - 3, 4, shade(scatter, 0.4))
        elif kind == "pine":
            c.poly([(x, y - 12), (x + 8, y + 6), (x - 8, y + 6)], shade(scatter, 0.1), shade(scatter, -0.3))
        else:
            c.ellipse(x - 9, y - 6, x + 9, y + 6, shade(scatter, 0.1), shade(scatter, -0.35))
    return c.finish(outline=0)


def level_button(unlocked):
    s = 170
    c = Canvas(s, s)
    if unlocked:
        c.circle(85, 92, 70, (40, 80, 30))
        c.circle(85, 85, 70, (120, 210, 80), (50, 140, 50))
        c.circle(85, 85, 56, (250, 210, 70), (220, 150, 30))
        c.ellipse(45, 40, 125, 70, (255, 255, 255, 80))
    else:
        c.circle(85, 92, 70, (40, 42, 50))
        c.circle(85, 85, 70, (150, 156, 168), (96, 100, 112))
        c.circle(85, 85, 56, (118, 122, 134), (84, 88, 100))
        c.arc(62, 40, 108, 96, 180, 360, (230, 232, 236), 9)
        c.rect(54, 70, 116, 120, (240, 206, 80), (200, 150, 40), r=8)
        c.circle(85, 92, 7, (60, 50, 40))
        c.rect(82, 92, 88, 108, (60, 50, 40))
    return c.finish(outline=3, shadow=3)


def pointer():
    c = Canvas(90, 90)
    c.poly([(45, 86), (14, 36), (76, 36)], (236, 70, 60), (180, 40, 40))
    c.circle(45, 34, 30, (250, 90, 70), (190, 40, 40))
    c.circle(45, 34, 13, (255, 240, 220))
    return c.finish(outline=3)


def tab_icon(index, size, on):
    c = Canvas(size, size)
    k = size / 110.0
    gold = (252, 208, 70) if on else (210, 176, 80)
    white = (255, 255, 255) if on else (214, 220, 232)

    def P(x, y):
        return (x * k, y * k)

    if on:
        c.circle(size / 2, size / 2, size / 2 - 2, (255, 230, 140, 110))
    if index == 0:  # shop: a shopping bag with a coin
        c.rect(*P(24, 40), *P(86, 98), (72, 150, 232), (40, 96, 190), r=8 * k)
        c.arc(*P(38, 20), *P(72, 60), 180, 360, white, 6 * k)
        c.circle(*P(55, 70), 15 * k, gold, shade(gold, -0.3))
    elif index == 1:  # upgrade: a rising arrow over a bar
        c.rect(*P(22, 80), *P(88, 96), (150, 156, 168), (100, 104, 116), r=4 * k)
        c.poly([P(55, 12), P(90, 50), P(68, 50), P(68, 76), P(42, 76), P(42, 50), P(20, 50)],
               (100, 210, 80), (50, 140, 50))
    elif index == 2:  # map: a folded map with a red mark
        c.poly([P(14, 26), P(40, 16), P(70, 26), P(96, 16), P(96, 86), P(70, 96), P(40, 86), P(14, 96)],
               (232, 212, 160), (200, 170, 110))
        c.line([P(40, 16), P(40, 86)], (170, 140, 90), 3 * k)
        c.line([P(70, 26), P(70, 96)], (170, 140, 90), 3 * k)
        c.line([P(22, 80), P(50, 60), P(62, 70), P(84, 40)], (120, 90, 60), 3 * k)
        c.circle(*P(84, 38), 9 * k, (230, 60, 50))
    elif index == 3:  # ranking: a trophy
        c.rect(*P(34, 86), *P(76, 98), (140, 96, 60), (100, 66, 40), r=3 * k)
        c.rect(*P(48, 64), *P(62, 88), gold, shade(gold, -0.3))
        c.ellipse(*P(26, 14), *P(84, 72), gold, shade(gold, -0.35))
        c.arc(*P(10, 22), *P(40, 56), 90, 270, gold, 6 * k)
        c.arc(*P(70, 22), *P(100, 56), 270, 90, gold, 6 * k)
    else:  # settings: a gear
        cx, cy = size / 2, size / 2
        teeth = []
        for i in range(16):
            a = i * math.pi / 8
            r = (44 if i % 2 == 0 else 34) * k
            teeth.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        c.poly(teeth, (170, 178, 196), (110, 116, 134))
        c.circle(cx, cy, 30 * k, (150, 158, 176), (100, 106, 124))
        c.circle(cx, cy, 13 * k, (50, 56, 74))
    return c.finish(outline=3, shadow=2 if on else 0)


def start_screen():
    c = Canvas(270, 480)
    c.rect(0, 0, 270, 480, (40, 70, 110), (20, 28, 44))
    rnd = random.Random(7)
    for _ in range(40):
        c.circle(rnd.uniform(0, 270), rnd.uniform(0, 240), rnd.uniform(0.5, 1.4), (255, 255, 255, 200))
    c.poly([(0, 330), (60, 250), (120, 310), (190, 230), (270, 300), (270, 480), (0, 480)], (44, 60, 70), (26, 34, 40))
    c.poly([(0, 390), (80, 340), (160, 380), (270, 340), (270, 480), (0, 480)], (58, 96, 60), (30, 56, 36))
    # A soldier seen from above, standing guard.
    c.circle(135, 380, 26, (60, 80, 50), (36, 50, 30))
    c.circle(135, 376, 15, (90, 120, 70), (50, 74, 40))
    c.rect(148, 368, 196, 376, (60, 60, 66), (30, 30, 36), r=2)
    return c.finish(outline=0)


def build(save):
    for i in range(4):
        save(map_page(i, 100 + i), "lobby/map_page_%d" % i)
    save(level_button(True), "lobby/level_unlocked")
    save(level_button(False), "lobby/level_locked")
    save(pointer(), "lobby/level_pointer")
    for i in range(5):
        save(tab_icon(i, 110, False), "lobby/tab_%d" % i)
        save(tab_icon(i, 130, True), "lobby/tab_%d_on" % i)
    save(start_screen(), "lobby/start_screen")
