"""Tilesets (64 px cells) and their Tiled external tileset files (.tsj)."""

import json
import math
import os
import random

from PIL import Image

from canvas import Canvas, shade, sheet

T = 64


# --- seamless ground ---------------------------------------------------------------------------
def seamless(draw):
    """Draw on a 3 x 3 block of cells and keep the middle one, so features wrap across edges."""
    c = Canvas(3 * T, 3 * T)
    draw(c)
    return c.finish(outline=0).crop((T, T, 2 * T, 2 * T))


def wrapped(c, fn, x, y):
    for ox in (0, T, 2 * T):
        for oy in (0, T, 2 * T):
            fn(x + ox, y + oy)


def grass(seed, base):
    def draw(c):
        rnd = random.Random(seed)
        c.rect(0, 0, 3 * T, 3 * T, base)
        for _ in range(10):
            x, y, r = rnd.uniform(0, T), rnd.uniform(0, T), rnd.uniform(6, 14)
            col = shade(base, rnd.uniform(-0.1, 0.1))
            wrapped(c, lambda a, b: c.circle(a, b, r, col), x, y)
        for _ in range(26):
            x, y = rnd.uniform(0, T), rnd.uniform(0, T)
            lean = rnd.uniform(-2, 2)
            col = shade(base, rnd.choice((0.25, 0.18, -0.22)))
            wrapped(c, lambda a, b: c.line([(a, b), (a + lean, b - 4), ], col, 1.4), x, y)
        for _ in range(rnd.randint(0, 2)):
            x, y = rnd.uniform(0, T), rnd.uniform(0, T)
            col = rnd.choice(((250, 240, 120), (250, 250, 250), (240, 130, 160)))
            wrapped(c, lambda a, b: c.circle(a, b, 1.6, col), x, y)
    return seamless(draw)


def speckled(seed, base, pebble, n=18):
    def draw(c):
        rnd = random.Random(seed)
        c.rect(0, 0, 3 * T, 3 * T, base)
        for _ in range(12):
            x, y, r = rnd.uniform(0, T), rnd.uniform(0, T), rnd.uniform(6, 16)
            col = shade(base, rnd.uniform(-0.08, 0.08))
            wrapped(c, lambda a, b: c.ellipse(a - r, b - r * 0.7, a + r, b + r * 0.7, col), x, y)
        for _ in range(n):
            x, y, r = rnd.uniform(0, T), rnd.uniform(0, T), rnd.uniform(0.8, 2.4)
            wrapped(c, lambda a, b: (c.circle(a, b + 0.6, r, shade(pebble, -0.4)), c.circle(a, b, r, pebble)), x, y)
    return seamless(draw)


def floor(seed, base):
    rnd = random.Random(seed)
    c = Canvas(T, T)
    c.rect(0, 0, T, T, shade(base, -0.25))
    for x0, y0 in ((0, 0), (32, 0), (0, 32), (32, 32)):
        col = shade(base, rnd.uniform(-0.06, 0.06))
        c.rect(x0 + 1, y0 + 1, x0 + 31, y0 + 31, shade(col, 0.08), shade(col, -0.08), r=1)
    for _ in range(8):
        x, y = rnd.uniform(4, 60), rnd.uniform(4, 60)
        c.circle(x, y, rnd.uniform(0.6, 1.4), shade(base, -0.2))
    return c.finish(outline=0)


GROUND = [
    ("grass", lambda v: grass(100 + v, (98, 170, 74) if v == 0 else (84, 150, 62))),
    ("dirt", lambda v: speckled(200 + v, (170, 124, 82) if v == 0 else (160, 116, 76), (120, 90, 64))),
    ("sand", lambda v: speckled(300 + v, (226, 202, 140) if v == 0 else (216, 192, 132), (190, 160, 110), 10)),
    ("floor", lambda v: floor(400 + v, (172, 176, 180) if v == 0 else (160, 164, 170))),
    ("ice", lambda v: ice_floor(500 + v)),
]


def ice_floor(seed):
    def draw(c):
        rnd = random.Random(seed)
        c.rect(0, 0, 3 * T, 3 * T, (196, 232, 248))
        for _ in range(6):
            x, y, r = rnd.uniform(0, T), rnd.uniform(0, T), rnd.uniform(8, 18)
            wrapped(c, lambda a, b: c.circle(a, b, r, (214, 242, 255)), x, y)
        for _ in range(5):
            x, y, dx, dy = rnd.uniform(0, T), rnd.uniform(0, T), rnd.uniform(-14, 14), rnd.uniform(-14, 14)
            wrapped(c, lambda a, b: c.line([(a, b), (a + dx, b + dy)], (255, 255, 255), 1.2), x, y)
        for _ in range(3):
            x, y = rnd.uniform(0, T), rnd.uniform(0, T)
            wrapped(c, lambda a, b: c.line([(a, b), (a + 6, b - 6)], (255, 255, 255), 2.2), x, y)
    return seamless(draw)


def night(img):
    """Moonlit version of a day tile: darker, cooler, a little less saturated."""
    r, g, b, a = img.split()
    grey = Image.merge("RGB", (r, g, b)).convert("L")
    r = Image.blend(r, grey, 0.4).point(lambda v: int(v * 0.42 + 4))
    g = Image.blend(g, grey, 0.4).point(lambda v: int(v * 0.48 + 8))
    b = Image.blend(b, grey, 0.4).point(lambda v: int(v * 0.58 + 20))
    return Image.merge("RGBA", (r, g, b, a))


# --- obstacles -------------------------------------------------------------------------------
def obstacle(fn, shadow=3):
    c = Canvas(T, T)
    fn(c)
    return c.finish(outline=2.5, shadow=shadow)


def rock(seed):
    def fn(c):
        rnd = random.Random(seed)
        pts = [(32 + math.cos(a) * rnd.uniform(20, 28), 32 + math.sin(a) * rnd.uniform(18, 26))
               for a in (k * math.pi / 5 for k in range(10))]
        c.poly(pts, (170, 170, 176), (96, 96, 106))
        top = [((x - 32) * 0.6 + 28, (y - 32) * 0.55 + 27) for x, y in pts]
        c.poly(top, (200, 200, 206), (150, 150, 160))
        for _ in range(2):
            x, y = rnd.uniform(22, 42), rnd.uniform(26, 42)
            c.line([(x, y), (x + rnd.uniform(4, 9), y + rnd.uniform(-4, 4))], (90, 90, 100), 1.5)
    return fn


def crate(col, band, steel=False):
    def fn(c):
        c.rect(5, 5, 59, 59, shade(col, 0.2), shade(col, -0.3), r=3)
        if steel:
            c.rect(11, 11, 53, 53, shade(col, -0.1), shade(col, 0.1), r=2)
            for x, y in ((9, 9), (55, 9), (9, 55), (55, 55)):
                c.circle(x, y, 2, shade(col, 0.5))
            c.line([(16, 32), (48, 32)], shade(col, -0.35), 3)
            c.line([(32, 16), (32, 48)], shade(col, -0.35), 3)
            return
        for y in (18, 32, 46):
            c.line([(8, y), (56, y)], shade(col, -0.35), 1.5)
        c.rect(5, 5, 59, 12, band, r=2)
        c.rect(5, 52, 59, 59, band, r=2)
        c.line([(10, 14), (54, 50)], band, 5)
    return fn


def sandbags(vertical):
    def fn(c):
        col = (196, 176, 120)
        for i in range(3):
            if vertical:
                c.ellipse(16, 4 + i * 19, 48, 24 + i * 19, shade(col, 0.15), shade(col, -0.3))
            else:
                c.ellipse(3 + i * 20, 18, 23 + i * 20, 46, shade(col, 0.15), shade(col, -0.3))
        for i in range(2):
            if vertical:
                c.ellipse(24, 14 + i * 19, 40, 34 + i * 19, shade(col, 0.25), shade(col, -0.15))
            else:
                c.ellipse(13 + i * 20, 22, 33 + i * 20, 42, shade(col, 0.25), shade(col, -0.15))
    return fn


def tree_round(c):
    rnd = random.Random(9)
    c.circle(32, 32, 28, (60, 128, 52), (36, 90, 40))
    for _ in range(7):
        a, d = rnd.uniform(0, 2 * math.pi), rnd.uniform(6, 16)
        x, y = 30 + math.cos(a) * d, 30 + math.sin(a) * d
        c.circle(x, y, rnd.uniform(7, 10), (96, 170, 70), (60, 128, 52))
    c.circle(24, 22, 6, (140, 200, 100))


def tree_pine(c):
    for r, col in ((29, (30, 96, 70)), (21, (44, 120, 84)), (12, (66, 146, 100))):
        pts = []
        for k in range(16):
            a = k * math.pi / 8
            rr = r if k % 2 == 0 else r * 0.7
            pts.append((32 + math.cos(a) * rr, 32 + math.sin(a) * rr))
        c.poly(pts, shade(col, 0.15), shade(col, -0.2))
    c.circle(32, 32, 3, (110, 80, 50))


def bush(c):
    for x, y, r in ((22, 36, 14), (40, 36, 14), (31, 24, 14)):
        c.circle(x, y, r, (110, 176, 70), (60, 124, 48))
    for x, y in ((20, 30), (38, 26), (42, 40)):
        c.circle(x, y, 2.5, (230, 60, 70))


def wall_block(col, pattern):
    def fn(c):
        # Full-cell walls get their outline inside the cell, since nothing outside it is drawn.
        c.rect(0, 0, T, T, (40, 34, 44))
        c.rect(2, 2, T - 2, T - 2, shade(col, -0.4))
        c.rect(2, 2, T - 2, T - 8, shade(col, 0.1), shade(col, -0.15))
        c.rect(2, 2, T - 2, 6, shade(col, 0.35))
        if pattern == "brick":
            for row in range(4):
                y = 4 + row * 13.5
                c.line([(0, y), (T, y)], shade(col, -0.45), 1.5)
                off = 0 if row % 2 == 0 else 16
                for x in range(off, T + 1, 32):
                    c.line([(x, y), (x, y + 13.5)], shade(col, -0.45), 1.5)
        elif pattern == "steel":
            c.rect(6, 8, 58, 50, shade(col, -0.05), shade(col, 0.1), r=2)
            for x, y in ((10, 12), (54, 12), (10, 46), (54, 46)):
                c.circle(x, y, 2, shade(col, 0.45))
            for k in range(3):
                c.line([(14 + k * 14, 42), (26 + k * 14, 18)], shade(col, 0.3), 2)
        else:
            for x, y in ((14, 20), (44, 34), (26, 44)):
                c.circle(x, y, 1.6, shade(col, -0.3))
            c.line([(0, 30), (T, 30)], shade(col, -0.25), 1)
    return fn


WALLS = [
    ("rock_0", rock(1)), ("rock_1", rock(2)),
    ("crate", crate((176, 120, 64), (120, 76, 40))), ("crate_steel", crate((110, 120, 136), None, steel=True)),
    ("sandbags_h", sandbags(False)), ("sandbags_v", sandbags(True)),
    ("tree_round", tree_round), ("tree_pine", tree_pine), ("bush", bush),
    ("wall_concrete", wall_block((150, 146, 136), "plain")), ("wall_brick", wall_block((176, 84, 62), "brick")),
    ("wall_steel", wall_block((100, 110, 126), "steel")),
]


# --- breakables ------------------------------------------------------------------------------
def box(col, mark):
    def fn(c):
        c.rect(8, 8, 56, 56, shade(col, 0.2), shade(col, -0.3), r=4)
        c.rect(13, 13, 51, 51, shade(col, -0.05), shade(col, 0.1), r=2)
        c.line([(14, 14), (50, 50)], shade(col, -0.3), 4)
        c.line([(50, 14), (14, 50)], shade(col, -0.3), 4)
        if mark:
            c.rect(22, 26, 42, 38, (250, 240, 220), r=2)
            c.text(32, 32, mark, 10, shade(col, -0.5))
    return fn


def cardboard(c):
    col = (206, 162, 104)
    c.rect(8, 10, 56, 56, shade(col, 0.15), shade(col, -0.25), r=2)
    c.rect(29, 10, 35, 56, (226, 204, 150))
    c.line([(8, 33), (56, 33)], shade(col, -0.3), 1.5)
    c.arc(38, 40, 50, 52, 0, 360, (120, 80, 50), 1.5)


def barrel(col, symbol):
    def fn(c):
        c.circle(32, 32, 24, shade(col, 0.15), shade(col, -0.35))
        c.arc(8, 8, 56, 56, 0, 360, shade(col, -0.45), 2.5)
        c.arc(14, 14, 50, 50, 0, 360, shade(col, 0.2), 2)
        c.circle(32, 32, 13, shade(col, 0.1), shade(col, -0.15))
        c.circle(40, 24, 3.5, shade(col, -0.5))
        if symbol == "fire":
            c.poly([(32, 22), (39, 34), (35, 41), (29, 41), (25, 34)], (255, 220, 80), (240, 110, 30))
        elif symbol == "toxic":
            for k in range(3):
                a = k * 2 * math.pi / 3 - math.pi / 2
                c.circle(32 + math.cos(a) * 6, 33 + math.sin(a) * 6, 4, (30, 40, 20))
            c.circle(32, 33, 2.5, (220, 255, 120))
        elif symbol == "water":
            c.circle(32, 34, 5, (220, 240, 255))
            c.poly([(27, 33), (32, 24), (37, 33)], (220, 240, 255))
        c.ellipse(18, 16, 32, 24, (255, 255, 255, 90))
    return fn


BOXES = [
    ("box_wood", box((190, 134, 74), None), "box", 0),
    ("box_supply", box((120, 140, 80), "AMMO"), "box", 0),
    ("box_cardboard", cardboard, "box", 0),
    ("box_steel", crate((90, 130, 170), None, steel=True), "box", 1),
    ("barrel_red", barrel((210, 52, 44), "fire"), "barrel", 1),
    ("barrel_blue", barrel((50, 110, 200), "water"), "barrel", 1),
    ("barrel_toxic", barrel((110, 170, 50), "toxic"), "barrel", 2),
    ("barrel_oil", barrel((60, 62, 72), "fire"), "barrel", 1),
]


# --- animated tiles --------------------------------------------------------------------------
def lava(frame):
    def draw(c):
        rnd = random.Random(600)
        c.rect(0, 0, 3 * T, 3 * T, (226, 70, 28))
        for k in range(9):
            x, y, r = rnd.uniform(0, T), rnd.uniform(0, T), rnd.uniform(7, 14)
            ph = rnd.uniform(0, 2 * math.pi)
            dx = math.cos(ph + frame * math.pi / 2) * 3
            dy = math.sin(ph + frame * math.pi / 2) * 3
            wrapped(c, lambda a, b: c.circle(a + dx, b + dy, r, (255, 170, 50), (240, 100, 30), radial=(a + dx, b + dy, r)), x, y)
        for k in range(5):
            x, y = rnd.uniform(0, T), rnd.uniform(0, T)
            pts = [(x + math.cos(a) * rnd.uniform(4, 9), y + math.sin(a) * rnd.uniform(3, 7)) for a in (j * math.pi / 3 for j in range(6))]
            wrapped(c, lambda a, b, pts=pts, x=x, y=y: c.poly([(px - x + a, py - y + b) for px, py in pts], (110, 34, 24), (70, 20, 18)), x, y)
        for k in range(4):
            x, y = rnd.uniform(0, T), rnd.uniform(0, T)
            ph = (frame + k) % 4
            r = (0, 2, 3.5, 2.5)[ph]
            if r:
                wrapped(c, lambda a, b: c.circle(a, b, r, (255, 240, 170)), x, y)
    return seamless(draw)


def teleporter(col, frame):
    c = Canvas(T, T)
    c.circle(32, 32, 29, (70, 76, 90), (40, 44, 54))
    c.circle(32, 32, 24, shade(col, -0.55), shade(col, -0.2), radial=(32, 32, 24))
    for k in range(3):
        a0 = frame * 30 + k * 120
        c.arc(9, 9, 55, 55, a0, a0 + 70, shade(col, 0.55), 5)
    r = (9, 11, 13, 11)[frame]
    c.circle(32, 32, r, (255, 255, 255, 240), col + (60,), radial=(32, 32, r))
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        c.circle(32 + math.cos(a) * 27, 32 + math.sin(a) * 27, 2.5, (200, 206, 214))
    return c.finish(outline=2)


def block_tile():
    c = Canvas(T, T)
    c.rect(2, 2, 62, 62, (230, 40, 40, 110), r=4)
    c.line([(12, 12), (52, 52)], (255, 60, 60, 220), 5)
    c.line([(52, 12), (12, 52)], (255, 60, 60, 220), 5)
    return c.finish(outline=0)


def footprint_tile(path):
    img = Image.new("RGBA", (T, T), (0, 0, 0, 0))
    fp = Image.open(path)
    img.alpha_composite(fp, ((T - fp.width) // 2, (T - fp.height) // 2))
    return img


# --- output ----------------------------------------------------------------------------------
def prop(name, value):
    kind = "int" if isinstance(value, int) and not isinstance(value, bool) else "bool" if isinstance(value, bool) else "string"
    return {"name": name, "type": kind, "value": value}


def write_set(root, name, images, columns, tile_props, animations=None):
    img = sheet(images, columns, T, T)
    img.save(os.path.join(root, name + ".png"), optimize=True)
    tiles = []
    for i, props in enumerate(tile_props):
        entry = {"id": i, "properties": [prop(k, v) for k, v in props.items()]}
        if animations and i in animations:
            entry["animation"] = [{"tileid": t, "duration": d} for t, d in animations[i]]
        tiles.append(entry)
    doc = {
        "type": "tileset", "version": "1.10", "tiledversion": "1.10.2", "name": name,
        "image": name + ".png", "imagewidth": img.width, "imageheight": img.height,
        "tilewidth": T, "tileheight": T, "columns": columns, "tilecount": len(images),
        "margin": 0, "spacing": 0, "tiles": tiles,
    }
    with open(os.path.join(root, name + ".tsj"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def build(root):
    os.makedirs(root, exist_ok=True)
    day, props = [], []
    for kind, make in GROUND:
        for v in (0, 1):
            day.append(make(v))
            k = "ice" if kind == "ice" else "ground"
            props.append({"kind": k, "name": "%s_%d" % (kind, v), "pair": kind, "parity": v})
    write_set(root, "ground_day", day, 2, props)
    write_set(root, "ground_night", [night(i) for i in day], 2, props)
    walls = [obstacle(fn) for _, fn in WALLS]
    wprops = [{"kind": "wall", "name": n} for n, _ in WALLS]
    write_set(root, "walls_day", walls, 6, wprops)
    write_set(root, "walls_night", [night(i) for i in walls], 6, wprops)
    write_set(root, "boxes", [obstacle(fn) for _, fn, _, _ in BOXES], 4,
              [{"kind": k, "name": n, "explosion": e} for n, _, k, e in BOXES])
    frames = [lava(f) for f in range(4)]
    write_set(root, "lava", frames, 4, [{"kind": "lava", "name": "lava_%d" % f} for f in range(4)],
              {0: [(f, 180) for f in range(4)]})
    tele = [teleporter(col, f) for col in ((90, 200, 255), (255, 150, 60)) for f in range(4)]
    write_set(root, "teleporters", tele, 4,
              [{"kind": "teleporter", "name": "teleporter_%s_%d" % (c, f), "color": c} for c in ("blue", "orange") for f in range(4)],
              {0: [(f, 120) for f in range(4)], 4: [(4 + f, 120) for f in range(4)]})
    sprites = os.path.join(root, "..", "sprites", "fx")
    write_set(root, "footprints", [footprint_tile(os.path.join(sprites, "footprint_%s.png" % s)) for s in ("left", "right")], 2,
              [{"kind": "footprint", "name": "footprint_" + s} for s in ("left", "right")])
    write_set(root, "pathfinding", [block_tile()], 1, [{"kind": "block", "name": "block"}])
