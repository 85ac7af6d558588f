"""Projectiles, effects, pickups, damage digits and hazard sprites.

Projectiles point along +x, the game's facing 0.
"""

import math
import random

from PIL import Image, ImageFilter

from canvas import INK, Canvas, shade

FIRE = [(255, 255, 230), (255, 236, 120), (255, 170, 40), (236, 84, 30), (150, 40, 30)]


def glow(c, cx, cy, r, col):
    """A soft light without a hard edge, for things that shine."""
    c.circle(cx, cy, r, col, (col[0], col[1], col[2], 0), radial=(cx, cy, r))


def capsule(c, x0, y0, x1, y1, col, core):
    c.rect(x0, y0, x1, y1, shade(col, 0.2), shade(col, -0.3), r=(y1 - y0) / 2)
    c.rect(x0 + (x1 - x0) * 0.35, y0 + 2, x1 - 2, y1 - 2, core, r=(y1 - y0) / 2 - 2)


def projectiles(save):
    def out(name, w, h, fn, outline=1.5):
        c = Canvas(w, h)
        fn(c)
        save(c.finish(outline=outline), "projectiles/" + name)

    def trail(c, x0, x1, y, h, col):
        c.poly([(x0, y), (x1, y - h / 2), (x1, y + h / 2)], (col[0], col[1], col[2], 0), col, vertical=False)

    out("bullet", 28, 12, lambda c: (trail(c, 2, 14, 6, 6, (255, 200, 80, 200)),
                                     capsule(c, 10, 3, 26, 9, (240, 170, 40), (255, 250, 200))))
    out("bullet_enemy", 28, 12, lambda c: (trail(c, 2, 14, 6, 6, (255, 90, 60, 200)),
                                           capsule(c, 10, 3, 26, 9, (226, 60, 40), (255, 220, 200))))
    out("sniper_round", 56, 12, lambda c: (trail(c, 2, 34, 6, 5, (180, 230, 255, 220)),
                                           capsule(c, 30, 3, 54, 9, (120, 200, 255), (245, 252, 255))))

    def rocket(c):
        glow(c, 12, 12, 11, (255, 170, 40, 230))
        c.poly([(4, 12), (16, 6), (16, 18)], (255, 240, 160), (255, 120, 30))
        c.poly([(18, 3), (28, 8), (28, 16), (18, 21)], (200, 60, 50), (130, 30, 30))
        c.rect(16, 7, 48, 17, (236, 236, 230), (150, 156, 160), r=4)
        c.rect(26, 7, 32, 17, (200, 60, 50))
        c.poly([(46, 7), (60, 12), (46, 17)], (236, 70, 50), (150, 30, 30))
    out("rocket", 64, 24, rocket)

    def bomb(body):
        def fn(c):
            c.ball(20, 22, 15, body)
            c.rect(16, 4, 24, 9, (90, 96, 110), r=2)
            c.line([(20, 5), (26, 2)], (220, 200, 150), 2)
            glow(c, 28, 3, 5, (255, 220, 80, 255))
        return fn
    out("bomb", 40, 40, bomb((48, 52, 66)), outline=2)
    out("toxic_bomb", 40, 40, bomb((96, 180, 60)), outline=2)

    def lava_ball(c):
        glow(c, 20, 20, 19, (255, 120, 30, 200))
        c.ball(20, 20, 13, (240, 90, 30), light=0.5, dark=-0.3)
        rnd = random.Random(7)
        for _ in range(5):
            c.circle(20 + rnd.uniform(-7, 7), 20 + rnd.uniform(-7, 7), rnd.uniform(2, 4), (120, 30, 20, 200))
        c.circle(16, 16, 4, (255, 240, 160))
    out("lava_ball", 40, 40, lava_ball, outline=1.5)

    def ice_shard(c):
        c.poly([(2, 8), (14, 2), (44, 6), (50, 8), (44, 10), (14, 14)], (230, 250, 255), (90, 180, 230))
        c.poly([(14, 2), (44, 6), (24, 8)], (255, 255, 255, 220))
    out("ice_shard", 52, 16, ice_shard)

    def kunai(c):
        c.circle(6, 8, 4, (90, 96, 110))
        c.rect(9, 6, 22, 10, (50, 40, 60))
        c.poly([(22, 8), (30, 2), (46, 8), (30, 14)], (230, 236, 246), (130, 140, 160))
    out("kunai", 48, 16, kunai)

    def shuriken(c):
        pts = []
        for i in range(8):
            a = math.pi * i / 4
            r = 15 if i % 2 == 0 else 5
            pts.append((16 + r * math.cos(a), 16 + r * math.sin(a)))
        c.poly(pts, (230, 236, 246), (120, 130, 150))
        c.circle(16, 16, 3, (60, 64, 80))
    out("shuriken", 32, 32, shuriken)

    def arrow(c):
        c.line([(6, 6), (44, 6)], (150, 100, 56), 2.5)
        c.poly([(42, 2), (54, 6), (42, 10)], (210, 216, 226), (120, 130, 150))
        c.poly([(2, 2), (12, 6), (2, 10), (6, 6)], (220, 60, 50))
    out("arrow", 56, 12, arrow)

    def acid(c):
        glow(c, 14, 14, 14, (150, 255, 80, 170))
        c.ball(14, 14, 8, (110, 210, 50))
        c.circle(11, 11, 2.5, (230, 255, 200))
    out("acid_ball", 28, 28, acid, outline=1)

    for i in range(3):
        def flame(c, i=i):
            rnd = random.Random(40 + i)
            for k in range(7):
                x = 8 + k * 5 + rnd.uniform(-2, 2)
                r = 5 + k * 1.6 + rnd.uniform(-1, 1)
                col = FIRE[min(4, 3 - k // 2 if k < 6 else 4)]
                glow(c, x, 16 + rnd.uniform(-3, 3), r, col + (220,))
            glow(c, 10, 16, 6, (255, 255, 230, 255))
        c = Canvas(48, 32)
        flame(c)
        save(c.finish(outline=0), "projectiles/flame_%d" % i)


def explosions(save):
    rnd = random.Random(11)
    blobs = [(rnd.uniform(0, 2 * math.pi), rnd.uniform(0.3, 1.0), rnd.uniform(0.35, 0.6)) for _ in range(14)]
    for f in range(8):
        t = f / 7
        c = Canvas(128, 128)
        grow = 20 + 40 * (1 - (1 - t) ** 2)
        if f < 5:
            glow(c, 64, 64, grow * 1.3, (255, 150, 40, int(200 * (1 - t))))
        smoke_a = int(230 * min(1, t * 2.5) * (1 - t * 0.75))
        for a, d, s in blobs:
            x, y = 64 + math.cos(a) * d * grow * 0.7, 64 + math.sin(a) * d * grow * 0.7 - t * 8
            c.circle(x, y, s * grow, (90, 84, 88, smoke_a), (50, 46, 52, smoke_a), radial=(x - 4, y - 4, s * grow * 1.2))
        if f < 6:
            fire = max(0.0, 1 - t * 1.3)
            for k, (a, d, s) in enumerate(blobs[:9]):
                x, y = 64 + math.cos(a) * d * grow * 0.5, 64 + math.sin(a) * d * grow * 0.5
                col = FIRE[min(4, int(t * 5) + k % 2)]
                c.circle(x, y, s * grow * fire + 2, col + (255,), FIRE[min(4, int(t * 5) + 2)] + (255,),
                         radial=(x, y, s * grow * fire + 3))
            glow(c, 64, 64, grow * 0.6 * fire + 2, (255, 255, 230, int(255 * fire)))
        save(c.finish(outline=0), "fx/explosion_%d" % f)
    for f in range(4):
        c = Canvas(64, 64)
        a = int(200 * (1 - f / 4))
        for k in range(5):
            ang = k * 1.3
            x, y = 32 + math.cos(ang) * (6 + f * 3), 32 + math.sin(ang) * (6 + f * 3)
            c.circle(x, y, 10 + f * 3, (200, 200, 205, a), (120, 120, 130, a), radial=(x - 3, y - 3, 14 + f * 3))
        save(c.finish(outline=0), "fx/smoke_%d" % f)
    for f in range(3):
        c = Canvas(48, 32)
        ln = 30 + f * 7
        rnd = random.Random(20 + f)
        glow(c, 8, 16, 14, (255, 200, 80, 230))
        for k in range(5):
            a = (k - 2) * 0.45 + rnd.uniform(-0.1, 0.1)
            L = ln * (1 if k == 2 else rnd.uniform(0.4, 0.65))
            c.poly([(6, 16 - 3), (6 + L * math.cos(a), 16 + L * math.sin(a)), (6, 16 + 3)],
                   (255, 250, 210), (255, 170, 40), vertical=False)
        glow(c, 8, 16, 6, (255, 255, 255, 255))
        save(c.finish(outline=0), "fx/muzzle_%d" % f)
    for f in range(3):
        c = Canvas(32, 32)
        for k in range(6):
            a = k * math.pi / 3 + f * 0.4
            L = 6 + f * 5
            c.line([(16 + math.cos(a) * (2 + f * 2), 16 + math.sin(a) * (2 + f * 2)),
                    (16 + math.cos(a) * L, 16 + math.sin(a) * L)], (255, 240, 170, 255 - f * 60), 2)
        glow(c, 16, 16, 7 - f * 2, (255, 255, 255, 255))
        save(c.finish(outline=0), "fx/hit_spark_%d" % f)
    rnd = random.Random(33)
    for f in range(4):
        c = Canvas(24, 24)
        pts = [(12 + math.cos(a) * r, 12 + math.sin(a) * r)
               for a, r in ((0, rnd.uniform(8, 11)), (1.9, rnd.uniform(3, 5)), (3.2, rnd.uniform(8, 11)), (4.6, rnd.uniform(3, 5)))]
        c.poly(pts, (200, 140, 80), (120, 76, 40))
        save(c.finish(outline=1.5), "fx/debris_%d" % f)


def coins(save):
    for f in range(6):
        w = max(0.12, abs(math.cos(math.pi * f / 6)))
        c = Canvas(48, 48)
        r = 20
        c.ellipse(24 - r * w, 4, 24 + r * w, 44, (200, 130, 20), (150, 90, 10))
        c.ellipse(24 - r * w + 2, 5, 24 + r * w - 1, 42, (255, 226, 90), (230, 160, 30))
        if w > 0.5:
            c.ellipse(24 - r * w * 0.7, 10, 24 + r * w * 0.7, 38, (240, 170, 30), (255, 220, 90))
            txt = Canvas(48, 48)
            txt.text(24, 24, "$", 20, (255, 250, 200))
            c.paste(txt.finish(outline=0).resize((max(1, int(48 * w)), 48)), 24 - int(24 * w), 0)
        c.ellipse(24 - r * w * 0.6, 8, 24 - r * w * 0.1, 16, (255, 255, 255, 150))
        save(c.finish(outline=2.5), "pickups/coin_%d" % f)
    c = Canvas(40, 40)
    from items import gems
    big = Canvas(128, 128)
    gems(big)
    save(big.finish(outline=8).resize((40, 40), Image.LANCZOS), "pickups/gem")


def digits(save):
    glyphs = [(str(d), "digit_%d" % d) for d in range(10)] + [("+", "plus"), ("-", "minus")]
    for ch, name in glyphs:
        c = Canvas(44, 60)
        c.text(22, 30, ch, 50, (255, 255, 255), font="DejaVuSans-Bold.ttf")
        m = c.img.getchannel("A")
        shaded = Canvas(44, 60)
        shaded.paint(m, (255, 255, 255), (214, 214, 222))
        save(shaded.finish(outline=4.5, shadow=2), "digits/" + name)


def markers(save):
    c = Canvas(96, 96)
    c.arc(10, 10, 86, 86, 0, 360, (240, 50, 50), 5)
    c.arc(30, 30, 66, 66, 0, 360, (255, 120, 100), 3)
    for a in range(4):
        ang = a * math.pi / 2
        c.line([(48 + math.cos(ang) * 26, 48 + math.sin(ang) * 26), (48 + math.cos(ang) * 46, 48 + math.sin(ang) * 46)],
               (240, 50, 50), 5)
    c.circle(48, 48, 4, (255, 230, 220))
    save(c.finish(outline=2), "fx/reticle")
    c = Canvas(256, 256)
    c.circle(128, 128, 124, (255, 255, 255, 0), (255, 255, 255, 60), radial=(128, 128, 124))
    c.arc(4, 4, 252, 252, 0, 360, (255, 255, 255, 230), 4)
    for k in range(36):
        a = k * math.pi / 18
        c.line([(128 + math.cos(a) * 112, 128 + math.sin(a) * 112), (128 + math.cos(a) * 120, 128 + math.sin(a) * 120)],
               (255, 255, 255, 150), 2)
    save(c.finish(outline=0), "fx/range_ring")
    c = Canvas(16, 16)
    c.circle(8, 8, 5, (255, 255, 255), (210, 220, 230))
    save(c.finish(outline=2), "fx/path_dot")
    c = Canvas(48, 48)
    c.arc(4, 10, 44, 40, 0, 360, (255, 255, 255), 4)
    c.arc(14, 17, 34, 33, 0, 360, (120, 220, 255), 3)
    save(c.finish(outline=2), "fx/path_target")
    c = Canvas(96, 96)
    for k in range(8):
        a = k * math.pi / 4
        c.poly([(48, 48), (48 + math.cos(a - 0.15) * 46, 48 + math.sin(a - 0.15) * 46),
                (48 + math.cos(a + 0.15) * 46, 48 + math.sin(a + 0.15) * 46)], (255, 240, 150, 110))
    glow(c, 48, 48, 40, (255, 230, 120, 220))
    save(c.finish(outline=0), "fx/pickup_glow")
    c = Canvas(128, 128)
    glow(c, 64, 64, 63, (255, 255, 255, 255))
    save(c.finish(outline=0), "fx/light")
    c = Canvas(64, 32)
    c.ellipse(2, 2, 62, 30, (0, 0, 0, 110), (0, 0, 0, 0), radial=(32, 16, 30))
    save(c.finish(outline=0).resize((64, 32)), "fx/shadow")
    vignette(save)
    for side, sx in (("left", -1), ("right", 1)):
        c = Canvas(24, 36)
        ink = (40, 30, 24, 150)
        c.poly([(12 + sx, 2), (19, 6), (20, 14), (17, 21), (8, 21), (4, 13), (6, 5)], ink)
        c.rect(7, 24, 18, 34, ink, r=4)
        c.erase(lambda d, s: [d.line([(6 * s, y * s), (19 * s, y * s)], fill=255, width=s) for y in (8, 12, 16)])
        img = c.finish(outline=0)
        if sx < 0:
            img = img.transpose(Image.FLIP_LEFT_RIGHT)
        save(img, "fx/footprint_" + side)


def vignette(save):
    w, h = 270, 480
    img = Image.new("RGBA", (w, h), (220, 20, 30, 0))
    a = Image.new("L", (w, h), 0)
    px = a.load()
    for y in range(h):
        for x in range(w):
            dx, dy = (x - w / 2) / (w / 2), (y - h / 2) / (h / 2)
            d = math.sqrt(dx * dx * 0.9 + dy * dy * 0.9)
            px[x, y] = int(max(0.0, min(1.0, (d - 0.55) / 0.6)) ** 1.6 * 220)
    img.putalpha(a)
    save(img, "fx/hurt_vignette")


def hazards(save):
    rnd = random.Random(55)
    c = Canvas(160, 160)
    pts = [(80 + math.cos(a) * r, 80 + math.sin(a) * r)
           for a, r in ((k * math.pi / 8, rnd.uniform(58, 74)) for k in range(16))]
    c.poly(pts, (210, 244, 255, 230), (120, 200, 240, 230))
    for _ in range(6):
        x, y = rnd.uniform(40, 120), rnd.uniform(40, 120)
        c.line([(x, y), (x + rnd.uniform(-20, 20), y + rnd.uniform(-20, 20))], (255, 255, 255, 200), 2)
    c.ellipse(50, 42, 90, 62, (255, 255, 255, 140))
    save(c.finish(outline=2, ocolor=(60, 120, 170, 255)), "hazards/ice_patch")
    c = Canvas(48, 48)
    for x, y, hgt in ((24, 30, 22), (14, 34, 14), (34, 34, 16)):
        c.poly([(x - 5, y + 8), (x, y - hgt), (x + 5, y + 8)], (240, 252, 255), (110, 190, 240))
        c.line([(x, y - hgt + 3), (x - 1, y + 6)], (255, 255, 255, 200), 1.5)
    save(c.finish(outline=1.5, ocolor=(40, 90, 140, 255)), "hazards/ice_spot")
    for f in range(3):
        c = Canvas(160, 160)
        rnd = random.Random(77)
        pts = [(80 + math.cos(a) * r, 80 + math.sin(a) * r)
               for a, r in ((k * math.pi / 9, rnd.uniform(56, 72)) for k in range(18))]
        c.poly(pts, (110, 36, 28), (70, 20, 20))
        inner = [((x - 80) * 0.82 + 80, (y - 80) * 0.82 + 80) for x, y in pts]
        c.poly(inner, (255, 150, 40), (230, 70, 30))
        rb = random.Random(90 + f)
        for _ in range(7):
            x, y, r = rb.uniform(50, 110), rb.uniform(50, 110), rb.uniform(4, 10)
            c.circle(x, y, r, (255, 230, 120), (255, 120, 30), radial=(x - 2, y - 2, r))
        glow(c, 80, 80, 40, (255, 240, 160, 110))
        save(c.finish(outline=2), "hazards/lava_pool_%d" % f)


def beams(save):
    """A boss beam's flowing strip: two alike halves stacked, so a window half as tall scrolls round
    without a seam (the beam's art runs down its length)."""
    half = 128
    img = Image.new("RGBA", (48, half * 2), (0, 0, 0, 0))
    px = img.load()
    for y in range(half):
        # Bands of brighter energy travel down the beam; sin over one half keeps the ends alike.
        band = 0.5 + 0.5 * math.sin(2 * math.pi * 3 * y / half)
        for x in range(48):
            d = abs(x - 23.5) / 24.0
            core = max(0.0, 1.0 - d * 2.6)
            edge = max(0.0, 1.0 - d) ** 1.6
            r = int(min(255, 255 * edge))
            g = int(min(255, 90 * edge + 150 * core + 40 * band * edge))
            b = int(min(255, 60 * core + 190 * core * band))
            a = int(min(255, 255 * (0.55 * edge + 0.45 * core) * (0.8 + 0.2 * band)))
            px[x, y] = px[x, y + half] = (r, g, b, a)
    save(img, "fx/beam_flow")


def build(save):
    beams(save)
    projectiles(save)
    explosions(save)
    coins(save)
    digits(save)
    markers(save)
    hazards(save)
