"""Gun icons, one silhouette per catalogue id, muzzle to the right, 256 x 128."""

from canvas import Canvas, shade

W, H = 256, 128
METAL = (78, 84, 98)
BLACK = (46, 48, 56)
CHROME = (188, 196, 208)
WOOD = (156, 96, 52)
OLIVE = (98, 112, 62)
TAN = (196, 168, 112)
ORANGE = (236, 120, 40)
RED = (206, 54, 48)
GREEN = (96, 186, 72)


def part(c, x0, y0, x1, y1, col, r=3):
    """A block lit from above with a thin highlight along its top edge."""
    c.rect(x0, y0, x1, y1, shade(col, 0.28), shade(col, -0.3), r=r)
    c.rect(x0 + r, y0 + 1.5, x1 - r, y0 + 4, shade(col, 0.55), r=1.5)


def slab(c, pts, col):
    c.poly(pts, shade(col, 0.22), shade(col, -0.32))


def grip(c, x, y, col, w=26, h=40, lean=10):
    slab(c, [(x, y), (x + w, y), (x + w - lean, y + h), (x - lean, y + h)], col)
    for i in range(3):
        yy = y + 10 + i * 9
        c.line([(x - lean * (yy - y) / h + 4, yy), (x + w - lean * (yy - y) / h - 4, yy)], shade(col, -0.45), 2)


def guard(c, x0, y0, x1, y1, col):
    c.arc(x0, y0 - (y1 - y0), x1, y1, 0, 180, shade(col, -0.1), 4)


def pistol(c, scale_body, col, slide_col, long=False):
    x1 = 196 if long else 182
    part(c, 62, 36, x1, 62, slide_col, 5)
    for i in range(5):
        c.line([(78 + i * 6, 41), (78 + i * 6, 56)], shade(slide_col, -0.4), 1.6)
    part(c, 70, 60, x1 - 8, 72, col, 3)
    grip(c, 76, 66, col, w=34, h=44, lean=12)
    guard(c, 104, 70, 136, 86, col)
    c.rect(x1 - 4, 42, x1 + 6, 54, shade(slide_col, -0.5), r=2)
    c.rect(66, 32, 74, 37, slide_col, r=1)
    c.rect(x1 - 10, 32, x1 - 4, 37, slide_col, r=1)


def gun_100(c):
    pistol(c, 1, BLACK, METAL)


def gun_101(c):
    pistol(c, 1, (70, 64, 60), CHROME, long=True)
    c.rect(150, 44, 196, 48, shade(CHROME, -0.3), r=1)


def gun_102(c):
    part(c, 58, 40, 196, 64, BLACK, 6)
    part(c, 188, 46, 232, 58, METAL, 2)
    c.rect(226, 44, 240, 60, BLACK, r=3)
    slab(c, [(124, 62), (144, 62), (152, 104), (136, 110), (126, 74)], METAL)
    grip(c, 92, 62, BLACK, w=22, h=38, lean=8)
    guard(c, 112, 64, 130, 78, BLACK)
    slab(c, [(60, 44), (20, 46), (14, 68), (22, 74), (30, 60), (60, 60)], BLACK)
    part(c, 90, 30, 150, 40, METAL, 2)


def gun_103(c):
    part(c, 64, 34, 190, 66, (58, 62, 72), 4)
    for i in range(6):
        c.rect(150 + i * 6, 40, 153 + i * 6, 60, shade(METAL, -0.45), r=1)
    part(c, 188, 44, 214, 56, METAL, 2)
    slab(c, [(102, 64), (128, 64), (124, 116), (98, 116)], BLACK)
    c.rect(104, 96, 122, 112, shade(BLACK, 0.2), r=2)
    guard(c, 128, 66, 150, 80, BLACK)
    c.line([(64, 40), (30, 44), (30, 62), (64, 60)], METAL, 4)


def rifle_body(c, col, stock_col, mag_col, curved):
    slab(c, [(70, 44), (18, 50), (10, 78), (22, 82), (48, 64), (70, 64)], stock_col)
    part(c, 66, 40, 162, 66, col, 4)
    part(c, 160, 44, 206, 62, stock_col, 4)
    part(c, 204, 49, 244, 56, METAL, 1)
    c.rect(236, 45, 244, 60, BLACK, r=2)
    grip(c, 86, 64, stock_col if stock_col == WOOD else col, w=20, h=36, lean=8)
    guard(c, 104, 66, 124, 80, col)
    if curved:
        slab(c, [(126, 64), (148, 64), (160, 100), (152, 112), (138, 108), (128, 76)], mag_col)
    else:
        slab(c, [(126, 64), (146, 64), (148, 108), (128, 108)], mag_col)


def gun_104(c):
    rifle_body(c, METAL, WOOD, (176, 104, 48), True)
    c.rect(222, 38, 228, 49, METAL, r=1)


def gun_105(c):
    rifle_body(c, BLACK, BLACK, METAL, False)
    part(c, 86, 26, 150, 38, BLACK, 3)
    c.rect(96, 30, 140, 34, shade(BLACK, 0.3), r=1)
    part(c, 164, 42, 206, 64, (60, 62, 70), 2)
    for i in range(5):
        c.rect(168 + i * 8, 46, 172 + i * 8, 60, shade(BLACK, -0.3), r=1)


def gun_106(c):
    slab(c, [(74, 44), (14, 48), (8, 82), (30, 84), (46, 70), (74, 66)], OLIVE)
    c.erase(lambda d, s: d.ellipse([32 * s, 58 * s, 52 * s, 72 * s], fill=255))
    part(c, 70, 42, 150, 66, OLIVE, 5)
    part(c, 148, 48, 250, 56, BLACK, 1)
    c.rect(240, 45, 252, 59, BLACK, r=2)
    part(c, 84, 22, 150, 36, BLACK, 6)
    c.rect(78, 24, 88, 34, BLACK, r=2)
    c.rect(146, 22, 158, 36, BLACK, r=2)
    c.ellipse(150, 24, 157, 34, (120, 200, 255), (30, 80, 160))
    c.rect(104, 34, 118, 42, BLACK)
    grip(c, 86, 64, OLIVE, w=20, h=34, lean=8)
    guard(c, 104, 66, 124, 80, OLIVE)
    slab(c, [(128, 64), (146, 64), (146, 90), (128, 90)], BLACK)
    c.line([(176, 58), (168, 92)], BLACK, 3)
    c.line([(176, 58), (188, 92)], BLACK, 3)


def gun_107(c):
    slab(c, [(70, 46), (16, 52), (10, 80), (28, 84), (48, 66), (70, 64)], WOOD)
    part(c, 66, 42, 120, 66, METAL, 4)
    part(c, 118, 44, 248, 54, BLACK, 2)
    part(c, 118, 55, 232, 62, METAL, 2)
    part(c, 150, 56, 204, 70, WOOD, 5)
    for i in range(5):
        c.line([(156 + i * 10, 59), (156 + i * 10, 68)], shade(WOOD, -0.4), 2)
    grip(c, 80, 64, WOOD, w=20, h=32, lean=10)
    guard(c, 98, 66, 118, 80, METAL)
    c.rect(240, 40, 246, 45, CHROME, r=1)


def gun_108(c):
    c.poly([(96, 50), (210, 40), (244, 52), (210, 70), (96, 68)], shade(CHROME, 0.3), shade(CHROME, -0.35))
    c.line([(104, 60), (224, 52)], shade(CHROME, 0.6), 2)
    c.line([(100, 68), (214, 68)], shade(CHROME, -0.5), 2)
    part(c, 84, 38, 98, 82, (70, 60, 56), 3)
    part(c, 20, 50, 86, 70, (62, 40, 30), 8)
    for i in range(4):
        c.line([(32 + i * 14, 52), (32 + i * 14, 68)], shade((62, 40, 30), -0.5), 3)
    c.circle(18, 60, 7, METAL)


def bomb_icon(c, body, band, fuse_col=(220, 200, 150)):
    c.ball(128, 72, 42, body)
    part(c, 112, 22, 144, 36, band, 3)
    c.line([(128, 24), (134, 12), (150, 8)], fuse_col, 4)
    c.circle(156, 8, 8, (255, 220, 80), (255, 120, 20), radial=(156, 8, 8))
    c.circle(156, 8, 4, (255, 255, 220))


def gun_109(c):
    bomb_icon(c, (44, 48, 62), METAL)
    c.ellipse(102, 54, 118, 68, (255, 255, 255, 120))


def gun_110(c):
    part(c, 40, 38, 232, 70, OLIVE, 10)
    c.rect(40, 40, 60, 68, shade(OLIVE, -0.3), r=4)
    c.rect(226, 34, 244, 74, shade(OLIVE, -0.4), r=4)
    c.poly([(240, 44), (254, 54), (240, 64)], RED, shade(RED, -0.3))
    part(c, 110, 22, 168, 36, BLACK, 4)
    c.rect(124, 32, 134, 40, BLACK)
    grip(c, 112, 68, BLACK, w=20, h=32, lean=6)
    grip(c, 164, 68, BLACK, w=18, h=24, lean=4)
    c.rect(74, 46, 86, 62, (232, 200, 60), r=2)


def gun_111(c):
    c.poly([(112, 64), (150, 40), (236, 64), (150, 88)], shade(CHROME, 0.35), shade(CHROME, -0.35))
    c.line([(130, 64), (232, 64)], shade(CHROME, -0.4), 2)
    part(c, 56, 56, 114, 72, (48, 40, 60), 5)
    for i in range(4):
        c.line([(64 + i * 12, 56), (70 + i * 12, 72)], (200, 40, 50), 3)
    c.circle(40, 64, 14, METAL)
    c.circle(40, 64, 8, (0, 0, 0, 0))
    c.erase(lambda d, s: d.ellipse([33 * s, 57 * s, 47 * s, 71 * s], fill=255))


def gun_112(c):
    import math
    pts = []
    for i in range(8):
        a = math.pi * 2 * i / 8 - math.pi / 2
        r = 52 if i % 2 == 0 else 18
        pts.append((128 + r * math.cos(a), 64 + r * math.sin(a)))
    c.poly(pts, shade(CHROME, 0.3), shade(METAL, -0.2))
    c.circle(128, 64, 12, METAL)
    c.erase(lambda d, s: d.ellipse([122 * s, 58 * s, 134 * s, 70 * s], fill=255))


def gun_113(c):
    c.arc(60, 6, 150, 122, 270, 90, (140, 80, 40), 9)
    c.arc(62, 8, 148, 120, 280, 80, shade((140, 80, 40), 0.35), 3)
    c.line([(105, 10), (105, 118)], (236, 232, 220), 2)
    c.line([(40, 64), (226, 64)], (120, 84, 50), 5)
    c.poly([(222, 54), (250, 64), (222, 74)], CHROME, shade(CHROME, -0.4))
    c.poly([(40, 64), (20, 50), (30, 64), (20, 78)], RED, shade(RED, -0.3))
    part(c, 140, 54, 152, 74, (60, 40, 30), 2)


def gun_114(c):
    bomb_icon(c, (86, 170, 60), (60, 80, 50), fuse_col=(180, 220, 140))
    for x, y, r in ((112, 64, 7), (140, 88, 9), (146, 58, 5)):
        c.circle(x, y, r, (170, 240, 90), (90, 160, 40))
    c.text(128, 80, "\u2620", 36, (30, 50, 20, 200))


def gun_115(c):
    import math
    skin = (132, 176, 92)
    c.poly([(14, 44), (70, 48), (76, 84), (18, 90), (26, 66)], (110, 92, 140), (70, 56, 96))
    c.ellipse(62, 38, 140, 96, shade(skin, 0.2), shade(skin, -0.3))
    for i, ang in enumerate((-38, -14, 10, 34)):
        a = math.radians(ang)
        x0, y0 = 124 + 8 * math.sin(a), 66 + 30 * math.sin(a)
        ln = 70 - abs(ang) * 0.5
        x1, y1 = x0 + ln * math.cos(a), y0 + ln * math.sin(a)
        c.line([(x0, y0), (x1, y1)], skin, 15)
        tx, ty = x1 + 26 * math.cos(a + 0.35), y1 + 26 * math.sin(a + 0.35)
        nx, ny = -math.sin(a) * 6, math.cos(a) * 6
        c.poly([(x1 - nx, y1 - ny), (tx, ty), (x1 + nx, y1 + ny)], (246, 240, 214), (168, 156, 120))
    c.line([(86, 50), (100, 82)], (176, 40, 44), 3)
    c.line([(70, 90), (92, 96)], (176, 40, 44), 3)


def gun_116(c):
    acid = (120, 220, 60)
    part(c, 20, 30, 72, 96, (90, 96, 70), 14)
    c.rect(28, 40, 64, 54, acid, shade(acid, -0.3), r=5)
    c.line([(46, 96), (60, 108), (96, 96), (100, 76)], BLACK, 6)
    part(c, 84, 48, 200, 72, METAL, 6)
    part(c, 196, 52, 238, 68, BLACK, 3)
    c.poly([(236, 48), (252, 44), (252, 76), (236, 72)], shade(METAL, -0.2), shade(METAL, -0.5))
    grip(c, 110, 70, BLACK, w=20, h=30, lean=6)
    grip(c, 164, 70, BLACK, w=18, h=24, lean=4)
    c.rect(120, 52, 176, 60, acid, shade(acid, -0.35), r=3)


NAMES = {
    100: "UPS pistol", 101: "DE heavy pistol", 102: "MP5 SMG", 103: "UZI SMG", 104: "AK47 rifle",
    105: "M4A1 carbine", 106: "AWM sniper", 107: "SSG pump shotgun", 108: "combat knife",
    109: "hand bomb", 110: "rocket launcher", 111: "kunai", 112: "shuriken", 113: "bow and arrow",
    114: "toxic bomb", 115: "zombie claw", 116: "acid sprayer",
}


def build(save):
    g = globals()
    for gid in range(100, 117):
        c = Canvas(W, H)
        g["gun_%d" % gid](c)
        save(c.finish(outline=3.5, shadow=3), "icons/gun_%d" % gid)
