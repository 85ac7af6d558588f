"""Equipment, character, currency and reward icons, 128 x 128."""

import math

from PIL import Image

from canvas import Canvas, shade

S = 128
GOLD = (250, 196, 50)
STEEL = (160, 170, 186)
LEATHER = (140, 84, 46)
ARMY = (104, 118, 64)
SPORT_RED = (228, 62, 60)
SPORT_BLUE = (52, 130, 226)


def blk(c, x0, y0, x1, y1, col, r=6):
    c.rect(x0, y0, x1, y1, shade(col, 0.25), shade(col, -0.3), r=r)


def shine(c, x0, y0, x1, y1):
    c.ellipse(x0, y0, x1, y1, (255, 255, 255, 110))


# --- hats --------------------------------------------------------------------------------------
def hat_500(c):
    c.ellipse(20, 30, 108, 100, shade(SPORT_RED, 0.3), shade(SPORT_RED, -0.3))
    c.rect(20, 64, 108, 100, (0, 0, 0, 0))
    c.erase(lambda d, s: d.rectangle([0, 72 * s, 128 * s, 128 * s], fill=255))
    c.poly([(60, 66), (122, 66), (114, 84), (60, 80)], shade(SPORT_RED, -0.1), shade(SPORT_RED, -0.45))
    c.rect(18, 64, 64, 76, (240, 240, 240), (190, 190, 200), r=4)
    c.circle(64, 30, 6, (240, 240, 240))
    c.line([(64, 34), (64, 66)], shade(SPORT_RED, -0.35), 2)
    shine(c, 34, 40, 54, 52)


def hat_501(c):
    y = (250, 204, 40)
    c.ellipse(8, 70, 120, 96, shade(y, 0.1), shade(y, -0.35))
    c.ellipse(24, 24, 104, 92, shade(y, 0.35), shade(y, -0.25))
    c.rect(56, 22, 72, 84, shade(y, 0.15), shade(y, -0.3), r=5)
    c.rect(44, 70, 84, 78, (70, 70, 70), r=2)
    shine(c, 34, 36, 52, 52)


def hat_502(c):
    c.ellipse(12, 28, 116, 104, shade(ARMY, 0.3), shade(ARMY, -0.35))
    c.erase(lambda d, s: d.rectangle([0, 84 * s, 128 * s, 128 * s], fill=255))
    c.rect(8, 76, 120, 90, shade(ARMY, -0.1), shade(ARMY, -0.4), r=6)
    for x in (34, 58, 82):
        c.line([(x, 40), (x + 10, 70)], shade(ARMY, -0.4), 3)
    c.line([(24, 58), (104, 54)], (70, 54, 36), 5)
    shine(c, 32, 38, 52, 50)


def hat_503(c):
    c.ellipse(18, 18, 110, 110, shade(STEEL, 0.35), shade(STEEL, -0.4))
    c.rect(26, 60, 102, 72, (40, 44, 56), r=3)
    c.rect(60, 74, 68, 108, (40, 44, 56), r=2)
    c.rect(58, 12, 70, 60, shade(STEEL, 0.2), shade(STEEL, -0.3), r=4)
    for x, y in ((32, 44), (96, 44), (36, 88), (92, 88)):
        c.circle(x, y, 4, shade(STEEL, 0.5))
    shine(c, 32, 26, 54, 40)


# --- shirts ------------------------------------------------------------------------------------
def torso(c, col, sleeves=True):
    pts = [(36, 20), (92, 20), (120, 40), (106, 62), (96, 56), (96, 112), (32, 112), (32, 56), (22, 62), (8, 40)]
    if not sleeves:
        pts = [(36, 18), (92, 18), (100, 40), (100, 112), (28, 112), (28, 40)]
    c.poly(pts, shade(col, 0.25), shade(col, -0.3))
    c.ellipse(46, 12, 82, 34, (0, 0, 0, 0))
    c.erase(lambda d, s: d.ellipse([48 * s, 8 * s, 80 * s, 30 * s], fill=255))


def shirt_600(c):
    torso(c, (60, 170, 230))
    c.text(64, 70, "K", 40, (255, 255, 255, 230))
    c.line([(32, 104), (96, 104)], shade((60, 170, 230), -0.3), 3)


def shirt_601(c):
    torso(c, LEATHER)
    c.poly([(50, 26), (64, 60), (78, 26), (84, 30), (64, 70), (44, 30)], (70, 40, 22))
    c.line([(64, 62), (64, 110)], (60, 34, 20), 3)
    for y in (70, 84, 98):
        c.circle(70, y, 3, GOLD)
    c.rect(36, 78, 54, 84, (90, 52, 28), r=2)
    c.rect(74, 78, 92, 84, (90, 52, 28), r=2)


def shirt_602(c):
    navy = (48, 66, 104)
    torso(c, navy, sleeves=False)
    blk(c, 36, 40, 62, 74, shade(navy, -0.15), 5)
    blk(c, 66, 40, 92, 74, shade(navy, -0.15), 5)
    blk(c, 36, 78, 92, 104, shade(navy, -0.15), 5)
    c.rect(40, 86, 88, 96, (230, 230, 230), r=3)
    c.text(64, 91, "ARMOR", 8, navy)
    c.line([(30, 24), (30, 50)], (30, 36, 60), 4)
    c.line([(98, 24), (98, 50)], (30, 36, 60), 4)


def shirt_603(c):
    torso(c, STEEL, sleeves=False)
    c.poly([(28, 18), (8, 30), (16, 52), (36, 44)], shade(STEEL, 0.2), shade(STEEL, -0.4))
    c.poly([(100, 18), (120, 30), (112, 52), (92, 44)], shade(STEEL, 0.2), shade(STEEL, -0.4))
    c.line([(64, 30), (64, 108)], shade(STEEL, -0.4), 3)
    for y in (58, 78, 98):
        c.line([(32, y), (96, y)], shade(STEEL, -0.35), 2)
    c.poly([(64, 40), (78, 50), (64, 64), (50, 50)], GOLD, shade(GOLD, -0.4))
    shine(c, 36, 30, 56, 44)


# --- shoes -------------------------------------------------------------------------------------
def shoe(c, col, sole, top=52, boot=False, laces=(255, 255, 255)):
    if boot:
        c.poly([(28, 14), (66, 14), (68, 64), (114, 76), (118, 100), (18, 100)], shade(col, 0.25), shade(col, -0.3))
    else:
        c.poly([(26, top), (64, top - 6), (82, 66), (114, 78), (118, 100), (18, 100)], shade(col, 0.25), shade(col, -0.3))
    c.rect(14, 98, 122, 114, shade(sole, 0.2), shade(sole, -0.3), r=6)
    ys = range(24 if boot else top + 4, 70, 9)
    for i, y in enumerate(ys):
        c.line([(60 + i * 2, y), (70 + i * 2, y + 4)], laces, 3)


def shoes_700(c):
    shoe(c, (240, 240, 246), (52, 130, 226))
    c.poly([(40, 70), (90, 82), (86, 92), (36, 82)], SPORT_RED, shade(SPORT_RED, -0.3))


def shoes_701(c):
    shoe(c, (118, 64, 34), (54, 36, 26), laces=(60, 34, 20))
    shine(c, 84, 76, 104, 84)


def shoes_702(c):
    shoe(c, ARMY, (40, 40, 36), boot=True, laces=(40, 44, 30))
    c.rect(26, 30, 66, 36, shade(ARMY, -0.4), r=2)


def shoes_703(c):
    shoe(c, STEEL, (70, 74, 86), boot=True, laces=shade(STEEL, -0.45))
    for x, y in ((34, 24), (34, 50), (100, 86)):
        c.circle(x, y, 4, shade(STEEL, 0.5))


# --- gloves ------------------------------------------------------------------------------------
def glove(c, col, cuff, fingerless=False):
    c.rect(34, 84, 94, 118, shade(cuff, 0.2), shade(cuff, -0.3), r=8)
    c.rect(30, 44, 98, 92, shade(col, 0.25), shade(col, -0.25), r=14)
    for i, (x, h) in enumerate(((36, 26), (52, 34), (68, 32), (84, 24))):
        top = 44 - h
        c.rect(x, top, x + 14, 60, shade(col, 0.3), shade(col, -0.15), r=7)
        if fingerless:
            c.rect(x + 1, top, x + 13, top + 10, (236, 186, 150), r=6)
    c.poly([(30, 62), (12, 48), (8, 58), (28, 84)], shade(col, 0.15), shade(col, -0.3))


def gloves_800(c):
    glove(c, (250, 250, 250), SPORT_RED)
    c.line([(40, 70), (88, 70)], SPORT_BLUE, 4)


def gloves_801(c):
    glove(c, LEATHER, (92, 52, 28))
    c.line([(40, 76), (88, 76)], (80, 44, 24), 2)


def gloves_802(c):
    glove(c, ARMY, (60, 66, 40), fingerless=True)
    c.rect(44, 62, 84, 80, shade(ARMY, -0.3), r=4)


def gloves_803(c):
    glove(c, STEEL, (90, 96, 110))
    for x in (43, 59, 75, 91):
        c.line([(x - 6, 30), (x + 6, 30)], shade(STEEL, -0.4), 2)
    shine(c, 40, 50, 60, 60)


# --- glasses -----------------------------------------------------------------------------------
def spectacles(c, frame, lens, lens2, shape="round", w=4):
    if shape == "visor":
        c.poly([(8, 50), (120, 50), (112, 84), (70, 90), (64, 80), (58, 90), (16, 84)], frame)
        c.poly([(16, 56), (112, 56), (106, 78), (70, 82), (64, 72), (58, 82), (22, 78)], lens, lens2)
        return
    for x in (10, 70):
        if shape == "round":
            c.ellipse(x - w, 42 - w, x + 48 + w, 90 + w, frame)
            c.ellipse(x, 42, x + 48, 90, lens, lens2)
        else:
            c.rect(x - w, 44 - w, x + 48 + w, 84 + w, frame, r=12)
            c.rect(x, 44, x + 48, 84, lens, lens2, r=10)
        shine(c, x + 8, 50, x + 22, 58)
    c.arc(52, 44, 76, 64, 180, 360, frame, 5)


def glasses_900(c):
    spectacles(c, (236, 64, 64), (255, 200, 60, 230), (240, 80, 40, 230), shape="visor")


def glasses_901(c):
    spectacles(c, (120, 72, 40), (60, 40, 30, 220), (20, 14, 10, 240), shape="round", w=5)


def glasses_902(c):
    c.rect(2, 58, 126, 72, (50, 54, 40), r=4)
    spectacles(c, ARMY, (140, 200, 120, 220), (40, 90, 50, 240), shape="square", w=7)


def glasses_903(c):
    spectacles(c, STEEL, (90, 220, 255, 230), (20, 80, 160, 240), shape="visor")
    c.line([(24, 66), (104, 66)], (200, 250, 255, 200), 2)


# --- characters --------------------------------------------------------------------------------
def face(c, skin, hair, shirt, style):
    c.poly([(14, 128), (22, 100), (50, 90), (78, 90), (106, 100), (114, 128)], shade(shirt, 0.2), shade(shirt, -0.3))
    c.rect(54, 80, 74, 98, shade(skin, -0.1))
    if style == "long":
        c.ellipse(26, 24, 102, 112, shade(hair, 0.15), shade(hair, -0.3))
    c.ellipse(32, 26, 96, 94, shade(skin, 0.15), shade(skin, -0.2))
    for x in (50, 78):
        c.ellipse(x - 5, 52, x + 5, 64, (40, 30, 30))
        c.circle(x - 2, 55, 2, (255, 255, 255))
    c.arc(54, 66, 74, 80, 20, 160, (120, 50, 40), 3)
    if style == "short":
        c.poly([(30, 50), (34, 26), (60, 14), (90, 20), (98, 48), (84, 34), (60, 36), (44, 32)], shade(hair, 0.2), shade(hair, -0.3))
    elif style == "long":
        c.poly([(32, 46), (40, 24), (64, 16), (90, 24), (96, 46), (70, 30), (46, 34)], shade(hair, 0.2), shade(hair, -0.3))
    else:
        c.ellipse(28, 14, 100, 52, shade(hair, 0.3), shade(hair, -0.3))
        c.erase(lambda d, s: d.rectangle([0, 44 * s, 128 * s, 52 * s], fill=255))
        c.rect(24, 36, 104, 46, shade(hair, -0.15), r=4)
        c.line([(36, 74), (92, 74)], (90, 60, 40, 0), 1)


def char_1(c):
    face(c, (236, 190, 150), (92, 58, 30), (52, 120, 210), "short")


def char_2(c):
    face(c, (242, 200, 170), (222, 82, 60), (210, 60, 120), "long")


def char_3(c):
    face(c, (176, 120, 84), ARMY, (80, 96, 52), "cap")
    c.rect(40, 70, 88, 76, (0, 0, 0, 0))


# --- currencies, keys, chests, boosters ---------------------------------------------------------
def cash(c):
    g = (96, 190, 90)
    for i in range(3):
        x, y = 10 + i * 6, 62 - i * 18
        c.rect(x - 2, y - 2, x + 104, y + 46, (28, 60, 34), r=7)
        c.rect(x, y, x + 102, y + 44, shade(g, 0.15), shade(g, -0.25), r=6)
        c.rect(x + 8, y + 7, x + 94, y + 37, shade(g, 0.35), shade(g, 0.05), r=4)
        c.circle(x + 51, y + 22, 13, shade(g, -0.3))
        c.text(x + 51, y + 22, "$", 19, shade(g, 0.6))


def gems(c):
    p = (236, 70, 170)
    c.poly([(64, 12), (112, 46), (64, 118), (16, 46)], shade(p, 0.3), shade(p, -0.35))
    c.poly([(64, 12), (88, 46), (64, 118), (40, 46)], shade(p, 0.5), shade(p, -0.15))
    c.poly([(16, 46), (112, 46), (100, 38), (28, 38)], shade(p, 0.6))
    c.poly([(44, 24), (54, 18), (48, 36)], (255, 255, 255, 200))


def small_gem(c, cx, cy, k, p=(236, 70, 170)):
    pts = lambda ps: [(cx + (x - 64) * k, cy + (y - 64) * k) for x, y in ps]
    c.poly(pts([(64, 12), (112, 46), (64, 118), (16, 46)]), shade(p, 0.3), shade(p, -0.35))
    c.poly(pts([(64, 12), (88, 46), (64, 118), (40, 46)]), shade(p, 0.5), shade(p, -0.15))
    c.poly(pts([(16, 46), (112, 46), (100, 38), (28, 38)]), shade(p, 0.6))


# Gem packs grow from a few stones to a heap; the spots are filled back to front.
GEM_SPOTS = [(64, 70), (40, 78), (88, 78), (52, 52), (76, 52), (64, 92), (28, 96), (100, 96), (64, 34)]


def gem_pack(c, n):
    for cx, cy in sorted(GEM_SPOTS[:n], key=lambda p: p[1]):
        small_gem(c, cx, cy, 0.42)


def cash_pack(c, n):
    g = (96, 190, 90)
    for i in range(n):
        x, y = 8 + (i % 2) * 10, 88 - i * 16
        c.rect(x - 2, y - 2, x + 106, y + 34, (28, 60, 34), r=6)
        c.rect(x, y, x + 104, y + 32, shade(g, 0.15), shade(g, -0.25), r=5)
        c.rect(x + 8, y + 6, x + 96, y + 26, shade(g, 0.35), shade(g, 0.05), r=3)
        c.text(x + 52, y + 16, "$", 16, shade(g, 0.6))


for _i, _n in enumerate([2, 3, 4, 5, 7, 9]):
    globals()["gem_pack_%d" % _i] = lambda c, n=_n: gem_pack(c, n)
for _i, _n in enumerate([2, 3, 4, 5]):
    globals()["cash_pack_%d" % _i] = lambda c, n=_n: cash_pack(c, n)


def key(c, col, gem=None):
    c.circle(40, 44, 28, shade(col, 0.35), shade(col, -0.35), radial=(30, 34, 40))
    c.erase(lambda d, s: d.ellipse([28 * s, 32 * s, 52 * s, 56 * s], fill=255))
    c.poly([(58, 56), (116, 106), (106, 116), (50, 66)], shade(col, 0.25), shade(col, -0.35))
    c.poly([(92, 86), (104, 74), (112, 82), (100, 94)], shade(col, 0.1), shade(col, -0.4))
    c.poly([(78, 74), (90, 62), (98, 70), (86, 82)], shade(col, 0.1), shade(col, -0.4))
    if gem:
        star(c, 40, 44, 10, 4, gem)


def star(c, cx, cy, r1, r2, col, n=5):
    pts = []
    for i in range(n * 2):
        a = math.pi * i / n - math.pi / 2
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    c.poly(pts, shade(col, 0.3), shade(col, -0.3))


def key_normal(c):
    key(c, (230, 170, 60))


def key_military(c):
    key(c, (110, 130, 70), gem=(250, 220, 60))


def chest(c, body, band, trim, emblem=None):
    c.rect(12, 56, 116, 116, shade(body, 0.15), shade(body, -0.35), r=6)
    c.ellipse(12, 18, 116, 86, shade(body, 0.35), shade(body, -0.15))
    c.erase(lambda d, s: d.rectangle([0, 62 * s, 128 * s, 64 * s], fill=255))
    for x in (26, 90):
        c.rect(x, 24, x + 12, 116, shade(band, 0.25), shade(band, -0.3), r=3)
    c.rect(12, 58, 116, 68, shade(band, 0.2), shade(band, -0.3), r=2)
    c.rect(52, 56, 76, 86, shade(trim, 0.35), shade(trim, -0.3), r=4)
    c.rect(61, 68, 67, 78, (30, 24, 20))
    if emblem:
        star(c, 64, 40, 14, 6, emblem)


def chest_normal(c):
    chest(c, (168, 104, 56), (96, 60, 40), GOLD)


def chest_military(c):
    chest(c, ARMY, (64, 70, 60), (200, 206, 214), emblem=(250, 220, 60))


def rays(c, col=(255, 236, 140, 150)):
    for i in range(12):
        a = math.pi * 2 * i / 12
        c.poly([(64, 64), (64 + 70 * math.cos(a - 0.12), 64 + 70 * math.sin(a - 0.12)),
                (64 + 70 * math.cos(a + 0.12), 64 + 70 * math.sin(a + 0.12))], col)
    c.circle(64, 64, 50, (255, 240, 160, 200), (255, 240, 160, 0), radial=(64, 64, 50))


def chest_new(c):
    chest(c, (122, 66, 200), GOLD, (255, 240, 190), emblem=(255, 255, 255))


def booster(c, col):
    c.ellipse(8, 8, 120, 120, shade(col, 0.3), shade(col, -0.35))
    c.ellipse(16, 16, 112, 112, shade(col, -0.1), shade(col, 0.15))
    shine(c, 30, 18, 70, 40)


def booster_hp(c):
    booster(c, (220, 56, 64))
    c.poly([(64, 104), (24, 62), (28, 38), (46, 30), (64, 44), (82, 30), (100, 38), (104, 62)], (255, 240, 240), (255, 190, 190))
    c.rect(58, 48, 70, 84, (220, 56, 64))
    c.rect(46, 60, 82, 72, (220, 56, 64))


def booster_dmg(c):
    booster(c, (240, 130, 30))
    c.poly([(40, 92), (76, 40), (90, 26), (100, 28), (98, 40), (84, 52), (48, 100)], (250, 250, 255), (160, 170, 190))
    c.line([(34, 80), (58, 102)], (90, 56, 30), 7)
    c.line([(40, 98), (28, 110)], (90, 56, 30), 6)


def booster_armor(c):
    booster(c, (52, 120, 220))
    c.poly([(64, 22), (100, 34), (96, 74), (64, 106), (32, 74), (28, 34)], (240, 246, 255), (160, 190, 230))
    c.poly([(64, 32), (90, 41), (87, 72), (64, 96)], (200, 220, 250))


def booster_ms(c):
    booster(c, (70, 196, 90))
    c.poly([(72, 16), (38, 70), (62, 70), (52, 112), (92, 52), (68, 52), (84, 16)], (255, 250, 200), (250, 210, 60))


def spin(c):
    cols = [(236, 70, 70), (250, 196, 50), (70, 180, 90), (60, 140, 230), (190, 90, 220), (250, 130, 40)]
    c.circle(64, 64, 56, (90, 50, 30))
    for i in range(12):
        a0 = 2 * math.pi * i / 12
        pts = [(64, 64)] + [(64 + 50 * math.cos(a0 + t * math.pi / 60), 64 + 50 * math.sin(a0 + t * math.pi / 60)) for t in range(11)]
        c.poly(pts, cols[i % 6])
    for i in range(12):
        a = 2 * math.pi * (i + 0.5) / 12
        c.circle(64 + 53 * math.cos(a), 64 + 53 * math.sin(a), 3, (255, 240, 180))
    c.circle(64, 64, 12, GOLD, shade(GOLD, -0.4), radial=(60, 60, 14))
    c.poly([(54, 2), (74, 2), (64, 22)], (255, 255, 255), (200, 200, 210))


def achievement(c):
    c.ellipse(16, 18, 52, 62, (0, 0, 0, 0))
    c.arc(12, 22, 50, 64, 90, 270, shade(GOLD, -0.1), 7)
    c.arc(78, 22, 116, 64, 270, 90, shade(GOLD, -0.1), 7)
    c.poly([(30, 14), (98, 14), (92, 56), (76, 74), (52, 74), (36, 56)], shade(GOLD, 0.35), shade(GOLD, -0.3))
    c.rect(56, 72, 72, 92, shade(GOLD, -0.1))
    c.rect(36, 92, 92, 112, (140, 84, 46), (90, 52, 28), r=4)
    c.rect(46, 98, 82, 106, GOLD, r=2)
    star(c, 64, 40, 14, 6, (255, 250, 220))


ICONS = (
    ["hat_%d" % i for i in range(500, 504)] + ["shirt_%d" % i for i in range(600, 604)]
    + ["shoes_%d" % i for i in range(700, 704)] + ["gloves_%d" % i for i in range(800, 804)]
    + ["glasses_%d" % i for i in range(900, 904)] + ["char_1", "char_2", "char_3"]
    + ["cash", "gems", "key_normal", "key_military", "chest_normal", "chest_military", "chest_new",
       "booster_hp", "booster_dmg", "booster_armor", "booster_ms", "spin", "achievement"]
    + ["gem_pack_%d" % i for i in range(6)] + ["cash_pack_%d" % i for i in range(4)]
)


GLOWS = {"chest_new": rays, "achievement": rays}


def build(save):
    g = globals()
    for name in ICONS:
        c = Canvas(S, S)
        g[name](c)
        img = c.finish(outline=3.5, shadow=3)
        if name in GLOWS:
            back = Canvas(S, S)
            GLOWS[name](back)
            img = Image.alpha_composite(back.finish(outline=0), img)
        save(img, "icons/" + name)
