#!/usr/bin/env python3
"""Writes the game's skeletons (assets/skeletons/*.json): the three player characters, the enemy
kinds and the five bosses, drawn with coloured shapes seen from above.

    python3 tools/skeletons/generate.py [output_dir]

Characters face +x: the gun points along +x and the shoulders lie along y. Bosses face -y (their
guns fire downwards) and are built from outlined, shaded pieces so each reads as one large body.
Output is deterministic, so regenerating without changes gives no diff.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "skeletons"))


def rect(w, h, color, x=0.0, y=0.0, rotation=0.0):
    return {"type": "rect", "x": x, "y": y, "width": w, "height": h, "rotation": rotation, "color": color}


def circle(r, color, x=0.0, y=0.0, segments=20):
    return {"type": "circle", "x": x, "y": y, "radius": r, "segments": segments, "color": color}


def poly(points, color):
    flat = []
    for px, py in points:
        flat += [round(px, 4), round(py, 4)]
    return {"type": "polygon", "points": flat, "color": color}


def regular(n, r, color, x=0.0, y=0.0, phase=0.0):
    return poly([(x + r * math.cos(phase + 2 * math.pi * i / n), y + r * math.sin(phase + 2 * math.pi * i / n))
                 for i in range(n)], color)


def shade(hex_color, factor):
    """Darker (< 1) or lighter (> 1) version of an RRGGBB colour."""
    c = [int(hex_color[i:i + 2], 16) for i in (0, 2, 4)]
    if factor < 1:
        c = [int(v * factor) for v in c]
    else:
        c = [int(v + (255 - v) * (factor - 1)) for v in c]
    return "".join("%02x" % max(0, min(255, v)) for v in c)


LIGHT = (-0.06, 0.07)  # highlights sit towards the top left


def tint(shape, color):
    s = dict(shape)
    s["color"] = color
    return s


def _poly_points(shape):
    p = shape["points"]
    return [(p[i], p[i + 1]) for i in range(0, len(p), 2)]


def grow(shape, d):
    """The shape pushed outwards by `d` on every side (the outline drawn under a fill)."""
    s = dict(shape)
    if s["type"] == "rect":
        s["width"] = round(s["width"] + 2 * d, 4)
        s["height"] = round(s["height"] + 2 * d, 4)
    elif s["type"] == "circle":
        s["radius"] = round(s["radius"] + d, 4)
    else:
        pts = _poly_points(s)
        n = len(pts)
        area = sum(pts[i][0] * pts[(i + 1) % n][1] - pts[(i + 1) % n][0] * pts[i][1] for i in range(n))
        sign = 1.0 if area > 0 else -1.0
        out = []
        for i in range(n):
            (ax, ay), (bx, by), (cx, cy) = pts[i - 1], pts[i], pts[(i + 1) % n]
            normals = []
            for ex, ey in ((bx - ax, by - ay), (cx - bx, cy - by)):
                length = math.hypot(ex, ey) or 1.0
                normals.append((sign * ey / length, -sign * ex / length))
            nx, ny = normals[0][0] + normals[1][0], normals[0][1] + normals[1][1]
            length = math.hypot(nx, ny) or 1.0
            nx, ny = nx / length, ny / length
            k = d / max(0.35, nx * normals[0][0] + ny * normals[0][1])
            out.append((bx + nx * k, by + ny * k))
        s["points"] = poly(out, "000000")["points"]
    return s


def inset(shape, f, dx=LIGHT[0], dy=LIGHT[1]):
    """The shape shrunk to `f` about its centre and moved by (dx, dy): a highlight."""
    s = dict(shape)
    if s["type"] == "rect":
        s["width"] = round(s["width"] * f, 4)
        s["height"] = round(s["height"] * f, 4)
        s["x"], s["y"] = round(s["x"] + dx, 4), round(s["y"] + dy, 4)
    elif s["type"] == "circle":
        s["radius"] = round(s["radius"] * f, 4)
        s["x"], s["y"] = round(s["x"] + dx, 4), round(s["y"] + dy, 4)
    else:
        pts = _poly_points(s)
        mx = sum(p[0] for p in pts) / len(pts)
        my = sum(p[1] for p in pts) / len(pts)
        s["points"] = poly([(mx + (x - mx) * f + dx, my + (y - my) * f + dy) for x, y in pts], "000000")["points"]
    return s


def spike(x, y, angle, length, width):
    """A triangle standing on (x, y), pointing along `angle` degrees."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    vx, vy = -uy * width / 2, ux * width / 2
    return [(x + vx, y + vy), (x + ux * length, y + uy * length), (x - vx, y - vy)]


def ellipse(rx, ry, x=0.0, y=0.0, n=20, back=1.0):
    """A convex oval; `back` stretches its +y half."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        s = math.sin(a)
        pts.append((x + rx * math.cos(a), y + ry * s * (back if s > 0 else 1.0)))
    return pts


class Rig:
    """Collects bones, slots, skins, events and animations of one skeleton."""

    def __init__(self, name):
        self.name = name
        self.bones = []
        self.slots = []
        self.skins = {"default": {}}
        self.events = {}
        self.animations = {}

    def bone(self, name, parent=None, x=0.0, y=0.0, rotation=0.0, length=0.0):
        b = {"name": name, "x": x, "y": y, "rotation": rotation, "length": length}
        if parent:
            b["parent"] = parent
        self.bones.append(b)

    def slot(self, name, bone, attachment=None, shape=None, skin="default"):
        s = {"name": name, "bone": bone}
        if attachment:
            s["attachment"] = attachment
        self.slots.append(s)
        if shape is not None:
            self.attach(name, attachment, shape, skin)

    def attach(self, slot, key, shape, skin="default"):
        self.skins.setdefault(skin, {}).setdefault(slot, {})[key] = shape

    def event(self, name, **payload):
        self.events[name] = payload

    def anim(self, name, duration, bones=None, slots=None, events=None):
        a = {"duration": duration}
        if bones:
            a["bones"] = bones
        if slots:
            a["slots"] = slots
        if events:
            a["events"] = [{"time": t, "name": n} for t, n in events]
        self.animations[name] = a

    def write(self, out_dir):
        doc = {"name": self.name, "bones": self.bones, "slots": self.slots, "skins": self.skins,
               "events": self.events, "animations": self.animations}
        path = os.path.join(out_dir, self.name + ".json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(doc, f, indent=1, sort_keys=False)
            f.write("\n")
        return path


def keys(kind, frames, stepped=False):
    """frames: list of (time, value) where value is an angle or an (x, y) pair."""
    out = []
    for t, v in frames:
        k = {"time": round(t, 4)}
        if kind == "rotate":
            k["angle"] = round(v, 3)
        else:
            k["x"], k["y"] = round(v[0], 4), round(v[1], 4)
        if stepped:
            k["curve"] = "stepped"
        out.append(k)
    return out


def wave(duration, amplitude, steps=4, phase=0.0, kind="rotate", axis=(1.0, 0.0), base=None):
    """A looping sine of `steps` keys plus the closing key."""
    frames = []
    for i in range(steps + 1):
        t = duration * i / steps
        s = math.sin(phase + 2 * math.pi * i / steps) * amplitude
        if kind == "rotate":
            frames.append((t, s))
        else:
            if base is not None:
                b = base
            else:
                b = (1.0, 1.0) if kind == "scale" else (0.0, 0.0)
            frames.append((t, (b[0] + axis[0] * s, b[1] + axis[1] * s)))
    return keys(kind, frames)


# ---------------------------------------------------------------------------------------------
# Soldiers: players and ordinary enemies share one rig, told apart by build, colour and headgear.

GUNS = {  # skin name -> (length, width, colour)
    "pistol": (0.26, 0.08, "3a3d42"),
    "rifle": (0.50, 0.09, "2b2e33"),
    "sniper": (0.78, 0.07, "1f2a22"),
    "rocket": (0.62, 0.16, "5a6b3a"),
    "minigun": (0.56, 0.18, "44474d"),
    "blade": (0.46, 0.05, "c9d1d9"),
}


def headgear(kind, color, r):
    """Shapes drawn over the head, by kind of headgear."""
    dark = shade(color, 0.7)
    if kind == "helmet":
        return [circle(r * 1.08, color), rect(r * 0.5, r * 2.1, dark, x=r * 0.55)]
    if kind == "cap":
        return [circle(r * 0.98, color), poly([(r * 0.3, -r * 0.8), (r * 1.5, -r * 0.5), (r * 1.5, r * 0.5),
                                               (r * 0.3, r * 0.8)], dark)]
    if kind == "beret":
        return [circle(r * 0.9, color, x=-r * 0.15, y=r * 0.25)]
    if kind == "hood":
        return [poly([(-r * 1.5, 0), (-r * 0.6, -r * 1.1), (r * 0.9, -r * 0.9), (r * 1.1, 0), (r * 0.9, r * 0.9),
                      (-r * 0.6, r * 1.1)], color)]
    if kind == "headband":
        return [rect(r * 0.45, r * 2.1, color), rect(r * 1.4, r * 0.22, color, x=-r * 1.2, y=r * 0.3, rotation=20)]
    if kind == "ponytail":
        return [circle(r * 0.95, color), circle(r * 0.45, color, x=-r * 1.3), circle(r * 0.3, dark, x=-r * 1.75)]
    if kind == "mohawk":
        return [rect(r * 2.0, r * 0.45, color)]
    if kind == "heavy_helmet":
        return [regular(6, r * 1.2, color), rect(r * 0.35, r * 1.6, "d04040", x=r * 0.85)]
    return []


def soldier(name, look):
    body_w = 0.46 * look.get("build", 1.0)
    body_d = 0.26 * look.get("build", 1.0)
    head_r = 0.13 * look.get("head", 1.0)
    shoulder = body_w * 0.5
    gun_kind = look["gun"]
    gun_len, gun_w, gun_col = GUNS[gun_kind]
    r = Rig(name)
    r.bone("root")
    r.bone("hip", "root")
    r.bone("foot_l", "hip", x=0.02, y=0.12)
    r.bone("foot_r", "hip", x=-0.02, y=-0.12)
    r.bone("body", "root")
    r.bone("arm_r", "body", x=0.02, y=-shoulder * 0.85, rotation=20, length=0.2)
    r.bone("hand", "arm_r", x=0.22, rotation=-20)
    r.bone("arm_l", "body", x=0.02, y=shoulder * 0.85, rotation=-30, length=0.2)
    r.bone("hand_l", "arm_l", x=0.2, rotation=30)
    r.bone("gun", "hand", x=0.02)
    r.bone("muzzle", "gun", x=gun_len)
    r.bone("head", "body", x=0.01)
    r.bone("back", "body", x=-body_d * 0.55)

    boots = shade(look["pants"], 0.6)
    r.slot("foot_l", "foot_l", "foot", rect(0.2, 0.11, boots, x=0.04))
    r.slot("foot_r", "foot_r", "foot", rect(0.2, 0.11, boots, x=0.04))
    r.slot("back", "back", "back" if look.get("pack") else None)
    if look.get("pack"):
        r.attach("back", "back", rect(body_d * 0.7, body_w * 0.7, shade(look["body"], 0.55)))
    edge = shade(look["body"], 0.35)
    arm = rect(0.22, 0.1, look["body"], x=0.1)
    r.slot("arm_l_edge", "arm_l", "arm", tint(grow(arm, 0.022), edge))
    r.slot("arm_l", "arm_l", "arm", arm)
    r.slot("hand_l", "hand_l", "hand", circle(0.055, look["skin"], segments=12))
    r.slot("body_edge", "body", "body", rect(body_d + 0.05, body_w + 0.05, edge))
    r.slot("body", "body", "body", rect(body_d, body_w, look["body"]))
    r.slot("vest", "body", "vest", rect(body_d * 0.6, body_w * 0.62, shade(look["body"], 0.75), x=0.02))
    r.slot("gun_edge", "gun", "gun", rect(gun_len + 0.04, gun_w + 0.04, "141414", x=gun_len / 2))
    r.slot("gun", "gun", "gun", rect(gun_len, gun_w, gun_col, x=gun_len / 2))
    # One skin per gun kind, so any character can be shown holding any kind of gun.
    for kind, (length, width, colour) in GUNS.items():
        r.attach("gun_edge", "gun", rect(length + 0.04, width + 0.04, "141414", x=length / 2), skin=kind)
        r.attach("gun", "gun", rect(length, width, colour, x=length / 2), skin=kind)
    r.slot("arm_r_edge", "arm_r", "arm", tint(grow(arm, 0.022), edge))
    r.slot("arm_r", "arm_r", "arm", arm)
    r.slot("hand", "hand", "hand", circle(0.055, look["skin"], segments=12))
    r.slot("head_edge", "head", "head", circle(head_r * 1.1 + 0.022, shade(look["gear_color"], 0.35)))
    r.slot("head", "head", "head", circle(head_r, look["skin"]))
    gear = headgear(look["gear"], look["gear_color"], head_r)
    for i, shape in enumerate(gear):
        slot = "gear%d" % i
        r.slot(slot, "head", slot, shape)
    r.slot("flash", "muzzle", None)
    r.attach("flash", "flash", poly([(-0.03, 0), (0, -0.06), (0.18, 0), (0, 0.06)], "ffd75a"))
    r.event("attack")
    r.event("footstep")
    soldier_animations(r, gun_kind, look)
    return r


def soldier_animations(r, gun_kind, look):
    # The rifle set holds the gun with both hands: the left hand reaches forward under the barrel.
    hold = {"arm_l": {"rotate": keys("rotate", [(0, 45)])},
            "hand_l": {"translate": keys("translate", [(0, (0.06, -0.03))])}}
    breathe = {"body": {"scale": wave(1.2, 0.025, kind="scale", axis=(0.0, 1.0))}}
    for suffix, pose in (("", {}), ("_rifle", hold)):
        r.anim("idle_start" + suffix, 0.5, bones=dict(pose, body={"rotate": keys("rotate", [(0, -6), (0.5, 0)])}))
        r.anim("idle" + suffix, 1.2, bones=dict(pose, **breathe))
        r.anim("walk" + suffix, 0.6, bones=dict(pose, body={"rotate": wave(0.6, 4)},
                                                 arm_r={"rotate": wave(0.6, 6, phase=math.pi)}))
    stride = 0.11 * look.get("stride", 1.0)
    r.anim("walk_legs", 0.6, bones={
        "foot_l": {"translate": wave(0.6, stride, kind="translate")},
        "foot_r": {"translate": wave(0.6, stride, phase=math.pi, kind="translate")},
        "hip": {"rotate": wave(0.6, 5)}},
        events=[(0.15, "footstep"), (0.45, "footstep")])
    attack_anim(r, "attack_pistol", 0.4, 0.08, kick=18, pose={})
    attack_anim(r, "attack_rifle", 0.3, 0.06, kick=8, pose=hold)
    r.anim("look", 2.0, bones=dict(hold, body={"rotate": keys("rotate", [(0, 0), (0.5, 40), (1.5, -40), (2.0, 0)])},
                                   head={"rotate": keys("rotate", [(0, 0), (0.5, 20), (1.5, -20), (2.0, 0)])}))
    r.anim("die", 0.8, bones={
        "body": {"rotate": keys("rotate", [(0, 0), (0.3, -25), (0.8, -80)]),
                 "scale": keys("scale", [(0, (1, 1)), (0.8, (0.8, 1.1))])},
        "arm_r": {"rotate": keys("rotate", [(0, 0), (0.8, 60)])},
        "arm_l": {"rotate": keys("rotate", [(0, 0), (0.8, -70)])},
        "foot_l": {"translate": keys("translate", [(0, (0, 0)), (0.8, (-0.1, 0.05))])},
        "foot_r": {"translate": keys("translate", [(0, (0, 0)), (0.8, (-0.12, -0.06))])}},
        slots={"gun": {"attachment": [{"time": 0.0, "name": "gun"}, {"time": 0.3, "name": None}]},
               "gun_edge": {"attachment": [{"time": 0.0, "name": "gun"}, {"time": 0.3, "name": None}]},
               "body": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 0.8, "color": "8a8a8aff"}]}})


def attack_anim(r, name, duration, fire, kick, pose):
    bones = dict(pose)
    bones["arm_r"] = {"rotate": keys("rotate", [(0, 0), (fire, -kick * 0.3), (duration, 0)])}
    bones["hand"] = {"translate": keys("translate", [(0, (0, 0)), (fire, (-0.05, 0)), (duration, (0, 0))])}
    bones["body"] = {"rotate": keys("rotate", [(0, 0), (fire, -kick * 0.2), (duration, 0)])}
    slots = {"flash": {"attachment": [{"time": 0.0, "name": None}, {"time": fire, "name": "flash"},
                                      {"time": min(duration, fire + 0.06), "name": None}]}}
    r.anim(name, duration, bones=bones, slots=slots, events=[(fire, "attack")])


PLAYERS = {
    "player_1": dict(body="2f6fd0", pants="2b3a55", skin="f1c27d", gear="cap", gear_color="1d4fa0", gun="pistol"),
    "player_2": dict(body="c0399b", pants="3b2b4a", skin="f6d0b1", gear="ponytail", gear_color="e0a030",
                     gun="pistol", build=0.92, head=0.95),
    "player_3": dict(body="e0a020", pants="4a3b22", skin="8d5524", gear="mohawk", gear_color="222222",
                     gun="pistol", build=1.1),
}

ENEMIES = {
    "enemy_soldier": dict(body="4f7a3a", pants="3a4a2a", skin="e0ac69", gear="helmet", gear_color="5c6b3c",
                          gun="rifle"),
    "enemy_sniper": dict(body="6b6b3a", pants="4a4a2a", skin="d1a36a", gear="hood", gear_color="7d7a45",
                         gun="sniper", build=0.9, pack=True),
    "enemy_rocket": dict(body="c8642a", pants="5a3a22", skin="c68642", gear="beret", gear_color="8a2a1a",
                         gun="rocket", build=1.05, pack=True),
    "enemy_ninja": dict(body="23232b", pants="18181d", skin="23232b", gear="headband", gear_color="d02a2a",
                        gun="blade", build=0.85, head=0.95, stride=1.3),
    "enemy_heavy": dict(body="7a2a2a", pants="3a2a2a", skin="b07040", gear="heavy_helmet", gear_color="555a60",
                        gun="minigun", build=1.45, head=1.1, stride=0.8, pack=True),
}


# ---------------------------------------------------------------------------------------------
# Bosses face -y: their guns fire downwards. Each is one large, solid machine or creature about
# 2.5 cells across: every piece is a fill over a darker outline of itself, most with a highlight
# towards the top left. The default skin holds the calm look, so a boss shows whole before any skin
# is chosen; "normal" repeats the coloured parts and "crazy" recolours them and adds a red glow and
# spikes ("rage" slots, drawn only in that skin).

class BossRig(Rig):
    def layer(self, slot, bone, key, shape, normal, crazy=None):
        """One slot; with a `crazy` colour it is recoloured by the skins."""
        self.slot(slot, bone, key)
        self.attach(slot, key, tint(shape, normal))
        if crazy:
            self.attach(slot, key, tint(shape, normal), skin="normal")
            self.attach(slot, key, tint(shape, crazy), skin="crazy")

    def part(self, slot, bone, key, shape, normal, crazy=None, edge=0.045, hi=0.7, hi_shift=LIGHT):
        """A piece with its outline under it and its highlight on it; the fill keeps the name `slot`."""
        dark = lambda c: c and shade(c, 0.38)
        light = lambda c: c and shade(c, 1.28)
        if edge:
            self.layer(slot + "_edge", bone, key, grow(shape, edge), dark(normal), dark(crazy))
        self.layer(slot, bone, key, shape, normal, crazy)
        if hi:
            self.layer(slot + "_hi", bone, key, inset(shape, hi, *hi_shift), light(normal), light(crazy))

    def rage(self, slot, bone, shape):
        """Shown only in the crazy skin."""
        self.slot(slot, bone, "rage")
        self.attach(slot, "rage", shape, skin="crazy")

    def rage_spikes(self, prefix, bone, spikes, color="2a0d0d", tip="ff4a2a"):
        for i, (x, y, angle, length, width) in enumerate(spikes):
            pts = spike(x, y, angle, length, width)
            self.rage("%s_%d" % (prefix, i), bone, grow(poly(pts, color), 0.02))
            self.rage("%s_%d_tip" % (prefix, i), bone, poly(spike(x, y, angle, length, width * 0.45), tip))

    def glow_and_shadow(self, radius, shadow_shape):
        """The crazy skin's red aura and a soft shadow under the whole boss."""
        self.rage("rage_glow", "body", circle(radius, "ff20104a", segments=32))
        self.rage("rage_glow_core", "body", circle(radius * 0.8, "ff3a1a40", segments=32))
        self.slot("shadow", "body", "shadow")
        self.attach("shadow", "shadow", tint(shadow_shape, "00000048"))


def boss_finish(r, idle_bones=None):
    """Shared events and the wait, idle and die loops; call after every slot is made."""
    r.event("shoot")
    pulse = {"rage_glow": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 0.6, "color": "ffffff70"},
                                     {"time": 1.2, "color": "ffffffff"}]}}
    r.anim("wait", 2.0, bones={"body": {"scale": wave(2.0, 0.02, kind="scale")}}, slots=pulse)
    bones = {"body": {"scale": wave(1.2, 0.035, kind="scale")}}
    bones.update(idle_bones or {})
    r.anim("idle", 1.2, bones=bones, slots=pulse)
    fade = {}
    for s in r.slots:
        end = "00000000" if s["name"].startswith("rage") or s["name"] == "charge" else "5a5a5aff"
        fade[s["name"]] = {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1.2, "color": end}]}
    r.anim("die", 1.2, bones={"body": {"rotate": keys("rotate", [(0, 0), (0.3, 8), (0.6, -8), (1.2, 25)]),
                                        "scale": keys("scale", [(0, (1, 1)), (1.2, (0.85, 0.85))])}},
           slots=fade)


def boss_1():
    """A heavy tank: two wide treads, a hull over them, a turret cannon and a machine gun at each front
    corner. Olive drab; crazy is rust red with ram spikes."""
    r = BossRig("boss_1")
    r.bone("root")
    r.bone("body", "root")
    r.bone("tread_l", "body", x=-1.0)
    r.bone("tread_r", "body", x=1.0)
    r.bone("cannon", "body", y=0.1, rotation=-90, length=1.4)
    r.bone("cannon_muzzle", "cannon", x=1.5)
    r.bone("gun_left", "body", x=-0.75, y=-0.7, rotation=-90)
    r.bone("gun_left_muzzle", "gun_left", x=0.55)
    r.bone("gun_right", "body", x=0.75, y=-0.7, rotation=-90)
    r.bone("gun_right_muzzle", "gun_right", x=0.55)
    hull, hull_mad = "66744f", "8a3324"
    r.glow_and_shadow(1.75, rect(2.6, 2.7, "000000", x=0.12, y=-0.14))
    for side in ("tread_l", "tread_r"):
        r.part(side, side, "tread", rect(0.58, 2.64, "000000"), "2c2c2c", hi=0)
        r.slot(side + "_lugs", side, "lugs", rect(0.42, 2.5, "4a4a4a"))
        for i in range(8):
            r.slot("%s_link%d" % (side, i), side, "link", rect(0.46, 0.09, "262626", y=-1.12 + i * 0.32))
        r.rage_spikes(side + "_ram", side, [(dx, -1.3, -90, 0.32, 0.18) for dx in (-0.15, 0.15)])
    r.part("hull", "body", "hull", poly([(-0.9, -1.22), (0.9, -1.22), (1.04, -0.95), (1.04, 1.02), (0.86, 1.22),
                                         (-0.86, 1.22), (-1.04, 1.02), (-1.04, -0.95)], "000000"),
           hull, hull_mad, edge=0.06, hi=0.86)
    r.layer("glacis", "body", "plate", poly([(-0.86, -1.18), (0.86, -1.18), (0.68, -0.82), (-0.68, -0.82)], "000000"),
            shade(hull, 0.72), shade(hull_mad, 0.72))
    r.part("deck", "body", "deck", rect(1.3, 0.5, "000000", y=0.86), shade(hull, 0.62), shade(hull_mad, 0.62), hi=0)
    for i in range(5):
        r.slot("grille%d" % i, "body", "grille", rect(0.07, 0.4, "23261d", x=-0.48 + i * 0.24, y=0.86))
    for sx in (-1, 1):
        name = "box_l" if sx < 0 else "box_r"
        r.part(name, "body", "box", rect(0.26, 0.7, "000000", x=sx * 0.78, y=0.2), shade(hull, 0.85),
               shade(hull_mad, 0.85), hi=0.6)
        r.layer(name + "_lamp", "body", "lamp", circle(0.075, "000000", x=sx * 0.82, y=-1.08, segments=12),
                "ffe49a", "ff3a20")
    r.rage_spikes("front_spike", "body", [(x, -1.2, -90, 0.3, 0.2) for x in (-0.62, -0.34, 0.34, 0.62)])
    for g in ("gun_left", "gun_right"):
        r.part(g + "_mount", g, "mount", circle(0.21, "000000", segments=16), "3e4238", "4a2a22", hi=0.55)
        r.part(g, g, "gun", rect(0.62, 0.13, "000000", x=0.32), "303236", edge=0.035, hi=0)
        r.slot(g + "_tip", g + "_muzzle", "tip", rect(0.08, 0.17, "1a1a1a"))
    r.part("turret", "body", "turret", circle(0.66, "000000", y=0.16, segments=28), "74835c", "b0432c",
           edge=0.06, hi=0.72)
    r.rage_spikes("turret_spike", "body", [(0.66 * math.cos(math.radians(a)), 0.16 + 0.66 * math.sin(math.radians(a)),
                                            a, 0.24, 0.16) for a in (20, 60, 120, 160)])
    r.part("mantlet", "cannon", "mantlet", rect(0.34, 0.5, "000000", x=0.62), "4f5a3e", "6a2a1e", hi=0)
    r.part("barrel", "cannon", "barrel", rect(1.2, 0.26, "000000", x=0.9), "3a3d40", edge=0.04, hi=0.6,
           hi_shift=(0.0, 0.03))
    r.part("brake", "cannon_muzzle", "brake", rect(0.2, 0.38, "000000", x=-0.06), "2e3033", edge=0.035, hi=0)
    r.part("hatch", "body", "hatch", circle(0.2, "000000", x=-0.28, y=0.42, segments=16), "5f6c4a", "8a3324",
           edge=0.04, hi=0.6)
    r.layer("scope", "body", "scope", rect(0.14, 0.1, "000000", x=0.3, y=0.46), "9fe0ff", "ff4a2a")
    r.rage("turret_eye", "body", circle(0.1, "ff2a1a", x=0.3, y=0.46, segments=12))
    r.slot("charge", "cannon_muzzle", None)
    r.attach("charge", "glow", circle(0.25, "7fe3ffcc", segments=16))
    r.event("end_shot")
    r.event("jump")
    boss_finish(r)
    r.anim("charge_cannon", 2.0, bones={"cannon": {"scale": wave(0.25, 0.04, steps=2, kind="scale")}},
           slots={"charge": {"attachment": [{"time": 0, "name": "glow"}],
                             "color": [{"time": 0, "color": "ffffff20"}, {"time": 2.0, "color": "ffffffff"}]}})
    r.anim("release_cannon", 0.8, bones={"cannon": {"translate": keys("translate", [(0, (0, 0)), (0.05, (-0.2, 0)),
                                                                                    (0.8, (0, 0))])}},
           slots={"charge": {"attachment": [{"time": 0, "name": None}]}}, events=[(0.7, "end_shot")])
    for g in ("gun_left", "gun_right"):
        r.anim("shoot_" + g.split("_")[1], 0.6, bones={g: {"translate": keys(
            "translate", [(0, (0, 0)), (0.1, (-0.08, 0)), (0.2, (0, 0)), (0.3, (-0.08, 0)), (0.4, (0, 0)),
                          (0.5, (-0.08, 0)), (0.6, (0, 0))])}}, events=[(0.1, "shoot"), (0.3, "shoot"), (0.5, "shoot")])
    r.anim("charge_dash", 1.0, bones={"body": {"translate": wave(0.2, 0.04, steps=2, kind="translate")}})
    r.anim("dash", 0.6, bones={"body": {"scale": keys("scale", [(0, (1, 1)), (0.1, (0.9, 1.1)), (0.6, (1, 1))])}})
    r.anim("jump_back", 0.8, bones={"body": {"scale": keys("scale", [(0, (1, 1)), (0.4, (1.15, 1.15)),
                                                                      (0.8, (1, 1))])}}, events=[(0.1, "jump")])
    return r


def boss_2():
    """A walker mech: a broad armoured torso on two big feet, a gun arm on each shoulder and a canopy at
    the front. Steel blue with yellow marks; crazy is crimson with a red visor and shoulder horns."""
    r = BossRig("boss_2")
    r.bone("root")
    r.bone("legs", "root")
    r.bone("leg_l", "legs", x=-0.55)
    r.bone("leg_r", "legs", x=0.55)
    r.bone("body", "root")
    for side, x in (("left", -0.95), ("right", 0.95)):
        r.bone("gun_" + side, "body", x=x, y=-0.2, rotation=-90)
        r.bone("gun_%s_muzzle" % side, "gun_" + side, x=0.85)
    armour, armour_mad = "4786c4", "b8343a"
    r.glow_and_shadow(1.7, poly(ellipse(1.3, 1.15, x=0.12, y=-0.15), "000000"))
    for leg in ("leg_l", "leg_r"):
        r.part(leg + "_heel", leg, "heel", poly([(-0.2, 0.5), (0.2, 0.5), (0.26, 0.95), (0.0, 1.08), (-0.26, 0.95)],
                                                "000000"), "2d3138", hi=0)
        r.part(leg, leg, "foot", poly([(-0.3, -1.0), (0.3, -1.0), (0.4, -0.7), (0.34, 0.6), (-0.34, 0.6),
                                       (-0.4, -0.7)], "000000"), "3d434d", "4a2e30", edge=0.05, hi=0.7)
        for i, dx in enumerate((-0.2, 0.0, 0.2)):
            r.part("%s_toe%d" % (leg, i), leg, "toe", poly(spike(dx, -0.98, -90, 0.2, 0.15), "000000"), "2a2d33",
                   edge=0.03, hi=0)
    r.part("body", "body", "body", poly([(-0.78, -0.74), (0.78, -0.74), (1.0, -0.4), (1.0, 0.42), (0.7, 0.86),
                                         (-0.7, 0.86), (-1.0, 0.42), (-1.0, -0.4)], "000000"),
           armour, armour_mad, edge=0.06, hi=0.84)
    r.layer("spine", "body", "spine", poly([(-0.34, -0.3), (0.34, -0.3), (0.42, 0.5), (0.22, 0.74), (-0.22, 0.74),
                                            (-0.42, 0.5)], "000000"), shade(armour, 0.75), shade(armour_mad, 0.75))
    r.part("reactor", "body", "reactor", circle(0.24, "000000", y=0.42, segments=20), "2a2e36", hi=0)
    r.layer("reactor_core", "body", "core", circle(0.14, "000000", y=0.42, segments=16), "7cf0c0", "ff5a2a")
    for sx in (-1, 1):
        name = "shoulder_l" if sx < 0 else "shoulder_r"
        r.part(name, "body", "shoulder", poly(ellipse(0.36, 0.42, x=sx * 0.95, y=0.0, n=16), "000000"),
               shade(armour, 0.9), shade(armour_mad, 0.9), edge=0.05, hi=0.62)
        for i in range(2):
            r.layer("%s_mark%d" % (name, i), "body", "mark",
                    rect(0.07, 0.28, "000000", x=sx * (0.9 + 0.13 * i), y=0.24, rotation=-20 * sx), "f0c030",
                    "1a1a1a")
        out = 0 if sx > 0 else 180
        r.rage_spikes(name + "_horn", "body", [(sx * 1.2, 0.12, out + 35 * sx, 0.42, 0.22),
                                               (sx * 1.22, -0.16, out - 30 * sx, 0.32, 0.2)])
    for side in ("left", "right"):
        g = "gun_" + side
        r.part(g, g, "gun", rect(0.62, 0.4, "000000", x=0.28), "4a5160", "6a2a2a", hi=0.6)
        for i, dy in enumerate((-0.11, 0.11)):
            r.part("%s_barrel%d" % (g, i), g, "barrel", rect(0.34, 0.1, "000000", x=0.7, y=dy), "2a2e36",
                   edge=0.03, hi=0)
        r.slot("gun_%s_tip" % side, "gun_%s_muzzle" % side, "tip", rect(0.1, 0.38, "1c1c1c"))
    r.part("cockpit_frame", "body", "frame", poly([(-0.46, -0.7), (0.46, -0.7), (0.56, -0.34), (0.36, -0.06),
                                                   (-0.36, -0.06), (-0.56, -0.34)], "000000"),
           "2a2e36", edge=0.04, hi=0)
    r.part("cockpit", "body", "cockpit", poly([(-0.36, -0.62), (0.36, -0.62), (0.45, -0.36), (0.3, -0.14),
                                               (-0.3, -0.14), (-0.45, -0.36)], "000000"),
           "8fd8ff", "ff4a30", edge=0, hi=0.45, hi_shift=(-0.1, 0.06))
    r.rage_spikes("crest", "body", [(0.0, -0.66, -90, 0.26, 0.2)])
    boss_finish(r)
    r.anim("walk", 0.8, bones={"leg_l": {"translate": wave(0.8, 0.25, kind="translate", axis=(0, 1))},
                               "leg_r": {"translate": wave(0.8, 0.25, phase=math.pi, kind="translate", axis=(0, 1))},
                               "body": {"rotate": wave(0.8, 3)}})
    r.anim("dash", 0.5, bones={"body": {"scale": keys("scale", [(0, (1, 1)), (0.1, (1.1, 0.9)), (0.5, (1, 1))])}})
    for side in ("left", "right"):
        r.anim("shoot_" + side, 0.3, bones={"gun_" + side: {"translate": keys(
            "translate", [(0, (0, 0)), (0.05, (-0.12, 0)), (0.3, (0, 0))])}}, events=[(0.05, "shoot")])
    return r


def boss_3():
    """A tentacled beast: a wide mantle with four striking tentacles in front and three trailing ones,
    a great beam eye and a rocket pod strapped to each flank. Violet; crazy is blood red with a spiked
    mantle."""
    r = BossRig("boss_3")
    r.bone("root")
    r.bone("body", "root")
    for i, angle in enumerate((-150, -110, -70, -30)):
        a = math.radians(angle)
        r.bone("tentacle_%d" % (i + 1), "body", x=0.7 * math.cos(a), y=0.7 * math.sin(a), rotation=angle)
        r.bone("tentacle_%d_tip" % (i + 1), "tentacle_%d" % (i + 1), x=0.8)
    for i, angle in enumerate((125, 90, 55)):
        a = math.radians(angle)
        r.bone("tail_%d" % (i + 1), "body", x=0.8 * math.cos(a), y=0.8 * math.sin(a) + 0.1, rotation=angle)
    r.bone("lazer", "body", y=-0.55, rotation=-90)
    r.bone("rocket_left", "body", x=-0.9, y=0.4, rotation=-90)
    r.bone("rocket_right", "body", x=0.9, y=0.4, rotation=-90)
    skin, skin_mad = "8a4cc0", "c42a48"
    limb, limb_mad = "7a3fa0", "a02a44"
    r.glow_and_shadow(1.8, poly(ellipse(1.35, 1.25, x=0.12, y=-0.1), "000000"))
    for i in range(1, 4):
        t = "tail_%d" % i
        r.part(t, t, "limb", poly([(0, -0.2), (0.8, -0.1), (0.95, 0), (0.8, 0.1), (0, 0.2)], "000000"),
               shade(limb, 0.85), shade(limb_mad, 0.85), hi=0)
        r.part(t + "_tip", t, "tip", circle(0.09, "000000", x=0.92, segments=12), "4a2060", "5a1020", edge=0.03, hi=0)
    for i in range(1, 5):
        t = "tentacle_%d" % i
        r.part(t, t, "limb", poly([(0, -0.25), (0.7, -0.13), (0.95, -0.07), (0.95, 0.07), (0.7, 0.13), (0, 0.25)],
                                  "000000"), limb, limb_mad, edge=0.05, hi=0.55, hi_shift=(0.05, 0.04))
        for k, (x, rad) in enumerate(((0.38, 0.07), (0.58, 0.058), (0.76, 0.045))):
            r.layer("%s_sucker%d" % (t, k), t, "sucker", circle(rad, "000000", x=x, y=-0.05, segments=10),
                    "e0a8e8", "ffb0a0")
        r.part(t + "_tip", t + "_tip", "tip", circle(0.1, "000000", x=0.12, segments=12), "4a2060", "5a1020",
               edge=0.03, hi=0)
        r.rage_spikes(t + "_barb", t, [(0.5, 0.1, 70, 0.2, 0.12), (0.5, -0.1, -70, 0.2, 0.12)])
    r.part("body", "body", "body", poly(ellipse(1.02, 0.92, y=0.05, n=28, back=1.3), "000000"),
           skin, skin_mad, edge=0.06, hi=0.78, hi_shift=(-0.1, 0.14))
    mantle_spikes = []
    for a in (25, 55, 90, 125, 155, 195, -15):
        rad = math.radians(a)
        ry = 0.92 * (1.3 if math.sin(rad) > 0 else 1.0)
        mantle_spikes.append((1.0 * math.cos(rad), 0.05 + ry * math.sin(rad), a, 0.3, 0.2))
    r.rage_spikes("mantle_spike", "body", mantle_spikes)
    for k, (x, y, rad) in enumerate(((-0.42, 0.62, 0.13), (0.38, 0.7, 0.1), (0.05, 0.95, 0.09), (-0.62, 0.22, 0.08),
                                     (0.66, 0.3, 0.11))):
        r.layer("spot%d" % k, "body", "spot", circle(rad, "000000", x=x, y=y, segments=14), shade(skin, 0.72),
                shade(skin_mad, 0.7))
    for pod in ("rocket_left", "rocket_right"):
        r.part(pod + "_strap", pod, "strap", rect(0.14, 0.62, "000000", x=-0.12), "5a4a30", edge=0.03, hi=0)
        r.part(pod, pod, "pod", rect(0.6, 0.42, "000000", x=0.08), "3a3a48", edge=0.045, hi=0.6)
        for k, dy in enumerate((-0.1, 0.1)):
            r.layer("%s_nose%d" % (pod, k), pod, "nose", circle(0.075, "000000", x=0.36, y=dy, segments=12),
                    "e04030", "ffb020")
    r.rage("vein_l", "body", poly([(-0.2, -0.2), (-0.75, 0.5), (-0.7, 0.56), (-0.14, -0.12)], "ff3a2aa0"))
    r.rage("vein_r", "body", poly([(0.2, -0.2), (0.72, 0.6), (0.66, 0.64), (0.14, -0.12)], "ff3a2aa0"))
    for k, sx in enumerate((-1, 1)):
        r.part("small_eye%d" % k, "body", "eye", circle(0.09, "000000", x=sx * 0.42, y=-0.42, segments=12),
               "ffef70", "ff5030", edge=0.04, hi=0)
    r.part("socket", "lazer", "socket", poly(ellipse(0.24, 0.34, n=18), "000000"), shade(skin, 0.5),
           shade(skin_mad, 0.45), edge=0.05, hi=0)
    r.layer("eye", "lazer", "eye", circle(0.24, "000000", segments=18), "ffef70", "ff4030")
    r.slot("pupil", "lazer", "pupil", rect(0.26, 0.08, "202020"))
    r.slot("glint", "lazer", "glint", circle(0.05, "ffffffd0", x=-0.08, y=0.08, segments=8))
    r.event("lazer")
    r.event("hit")
    idle = {"tentacle_%d" % i: {"rotate": wave(1.2, 8, phase=i)} for i in range(1, 5)}
    idle.update({"tail_%d" % i: {"rotate": wave(1.2, 12, phase=2 * i)} for i in range(1, 4)})
    boss_finish(r, idle)
    r.anim("lazer", 1.0, slots={"eye": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 0.5, "color": "ff8080ff"},
                                                  {"time": 1.0, "color": "ffffffff"}]}}, events=[(0.05, "lazer")])
    for pod in ("left", "right"):
        r.anim("shoot_" + pod, 0.6, bones={"rocket_" + pod: {"translate": keys(
            "translate", [(0, (0, 0)), (0.1, (-0.15, 0)), (0.6, (0, 0))])}}, events=[(0.1, "shoot")])
    strike = {}
    for i in range(1, 5):
        t0 = 0.15 + 0.3 * (i - 1)
        strike["tentacle_%d" % i] = {"scale": keys("scale", [(0, (1, 1)), (t0, (1, 1)), (t0 + 0.15, (2.2, 1.2)),
                                                             (t0 + 0.4, (1, 1)), (1.6, (1, 1))])}
    r.anim("tentacle_atk", 1.6, bones=strike, events=[(0.3, "hit"), (0.6, "hit"), (0.9, "hit"), (1.2, "hit")])
    return r


def boss_4():
    """A lava golem: rock plates over glowing magma, two boulder fists, a fire cannon in its chest and
    three vents for bullet fans. Basalt and orange; crazy is near black over white-hot magma, horned."""
    r = BossRig("boss_4")
    r.bone("root")
    r.bone("body", "root")
    r.bone("arm_l", "body", x=-1.05, y=0.1)
    r.bone("arm_r", "body", x=1.05, y=0.1)
    r.bone("fire_cannon", "body", y=-0.4, rotation=-90)
    r.bone("fire_muzzle", "fire_cannon", x=0.7)
    for i, angle in enumerate((-120, -90, -60)):
        a = math.radians(angle)
        r.bone("gun_%d" % (i + 1), "body", x=0.8 * math.cos(a), y=0.8 * math.sin(a), rotation=angle)
    rock, rock_mad = "6a4a3a", "3a2420"
    magma, magma_mad = "ff7a1a", "ffc040"
    r.glow_and_shadow(1.8, poly(ellipse(1.45, 1.2, x=0.12, y=-0.12), "000000"))
    for arm, sx in (("arm_l", -1), ("arm_r", 1)):
        r.part(arm + "_shoulder", arm, "shoulder", regular(6, 0.34, "000000", x=-sx * 0.2, y=0.05, phase=0.5),
               shade(rock, 0.8), shade(rock_mad, 0.9), hi=0)
        r.part(arm, arm, "fist", regular(6, 0.5, "000000", x=sx * 0.08, y=-0.12, phase=0.3), "5a3326", "3a1a14",
               edge=0.06, hi=0.66)
        for k, dx in enumerate((-0.18, 0.0, 0.18)):
            r.layer("%s_knuckle%d" % (arm, k), arm, "knuckle",
                    rect(0.1, 0.08, "000000", x=sx * 0.08 + dx, y=-0.54), magma, magma_mad)
        out = 0 if sx > 0 else 180
        r.rage_spikes(arm + "_horn", arm, [(sx * 0.4, 0.1, out + 30 * sx, 0.36, 0.2),
                                           (sx * 0.2, 0.4, 90 + 20 * sx, 0.3, 0.18)])
    outer = [(1.15 * math.cos(0.2 + 2 * math.pi * k / 7), 1.15 * math.sin(0.2 + 2 * math.pi * k / 7)) for k in range(7)]
    r.part("magma", "body", "magma", poly(outer, "000000"), magma, magma_mad, edge=0.07, hi=0)
    inner = [(x * 0.42, y * 0.42 + 0.05) for x, y in outer]
    for k in range(7):
        quad = [inner[k], outer[k], outer[(k + 1) % 7], inner[(k + 1) % 7]]
        mx = sum(p[0] for p in quad) / 4
        my = sum(p[1] for p in quad) / 4
        quad = [(mx + (x - mx) * 0.84, my + (y - my) * 0.84) for x, y in quad]
        lit = 1.0 + 0.18 * math.cos(math.atan2(my, mx) - math.radians(135))
        r.part("plate%d" % k, "body", "plate", poly(quad, "000000"), shade(rock, lit), shade(rock_mad, lit),
               edge=0, hi=0.55, hi_shift=(0.0, 0.0))
    r.part("body", "body", "body", regular(7, 0.42, "000000", y=0.05, phase=0.2), "6a3b2a", "4a1f18", edge=0.03,
           hi=0.62)
    r.slot("cracks", "body", "cracks", poly([(-0.22, -0.05), (0.0, -0.3), (0.22, -0.05), (0.0, 0.25)], "ff7a1acc"))
    r.part("head", "body", "head", circle(0.28, "000000", y=0.3, segments=16), shade(rock, 0.9),
           shade(rock_mad, 0.9), edge=0.05, hi=0.6)
    for k, sx in enumerate((-1, 1)):
        r.layer("eye%d" % k, "body", "eye", rect(0.12, 0.06, "000000", x=sx * 0.11, y=0.16, rotation=-15 * sx),
                "ffd040", "ffffff")
    r.rage_spikes("head_horn", "body", [(-0.18, 0.45, 115, 0.34, 0.16), (0.18, 0.45, 65, 0.34, 0.16)],
                  tip="ffc040")
    r.part("fire_cannon", "fire_cannon", "cannon", rect(0.62, 0.36, "000000", x=0.38), "2a2a2a", edge=0.05, hi=0.6,
           hi_shift=(0.0, 0.04))
    r.part("fire_lip", "fire_muzzle", "lip", rect(0.14, 0.46, "000000", x=0.0), "3a2a24", edge=0.04, hi=0)
    r.layer("fire_maw", "fire_muzzle", "maw", rect(0.06, 0.26, "000000", x=0.03), magma, magma_mad)
    for i in range(1, 4):
        r.part("vent_%d_rim" % i, "gun_%d" % i, "rim", circle(0.17, "000000", segments=14), "3a2a24", edge=0.035,
               hi=0)
        r.slot("vent_%d" % i, "gun_%d" % i, "vent", circle(0.11, "ffb030", segments=12))
    r.event("start_fire")
    r.event("stop_fire")
    for i in range(1, 4):
        r.event("shoot_%d" % i)
    boss_finish(r)
    r.anim("shoot_once", 0.8, bones={"body": {"scale": keys("scale", [(0, (1, 1)), (0.2, (1.1, 1.1)), (0.8, (1, 1))])}},
           events=[(0.2, "shoot")])
    spiral = [(0.1 + 0.15 * k, "shoot_%d" % (k % 3 + 1)) for k in range(9)]
    r.anim("shoot_spiral", 1.5, bones={"body": {"rotate": keys("rotate", [(0, 0), (0.75, 10), (1.5, 0)])}},
           events=spiral)
    r.anim("fire_shot", 2.0, slots={s: {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1.0, "color": "ffff60ff"},
                                                  {"time": 2.0, "color": "ffffffff"}]} for s in ("cracks", "magma",
                                                                                                "fire_maw")},
           events=[(0.2, "start_fire"), (1.8, "stop_fire")])
    return r


def boss_5():
    """An ice crawler: a six-sided carapace grown over with ice crystals on four clawed legs, an ice gun
    at the front and a rocket launcher each side. Frost blue; crazy is dark blue with red ice."""
    r = BossRig("boss_5")
    r.bone("root")
    r.bone("legs", "root")
    corners = ((-0.9, -0.7), (0.9, -0.7), (-0.9, 0.7), (0.9, 0.7))
    for i, (x, y) in enumerate(corners):
        r.bone("leg_%d" % (i + 1), "legs", x=x, y=y)
    r.bone("body", "root")
    r.bone("gunbase", "body", y=-0.6, rotation=-90)
    r.bone("ice_gun", "gunbase", x=0.6)
    r.bone("rocket_left", "body", x=-0.7, y=-0.3, rotation=-90)
    r.bone("rocket_right", "body", x=0.7, y=-0.3, rotation=-90)
    shell, shell_mad = "78b8e0", "4a58b8"
    ice, ice_mad = "e4f8ff", "ff6a5a"
    r.glow_and_shadow(1.8, poly(ellipse(1.4, 1.2, x=0.12, y=-0.12), "000000"))
    for i, (x, y) in enumerate(corners):
        leg = "leg_%d" % (i + 1)
        out = math.degrees(math.atan2(y, x))
        ux, uy = math.cos(math.radians(out)), math.sin(math.radians(out))
        # A strut from under the shell to the foot, then a claw pointing outwards.
        strut = [(-ux * 0.55 - uy * 0.1, -uy * 0.55 + ux * 0.1), (ux * 0.05 - uy * 0.09, uy * 0.05 + ux * 0.09),
                 (ux * 0.05 + uy * 0.09, uy * 0.05 - ux * 0.09), (-ux * 0.55 + uy * 0.1, -uy * 0.55 - ux * 0.1)]
        r.part(leg + "_strut", leg, "strut", poly(strut, "000000"), "3a4a5e", "2a2a4a", hi=0)
        r.part(leg, leg, "foot", regular(6, 0.2, "000000", phase=0.3), "2f3a4a", "2a2440", hi=0.55)
        r.part(leg + "_claw", leg, "claw", poly(spike(ux * 0.12, uy * 0.12, out, 0.34, 0.2), "000000"), "c8ecff",
               "ff8a7a", edge=0.03, hi=0)
    r.part("body", "body", "body", poly([(-0.78, -0.9), (0.78, -0.9), (1.12, 0.0), (0.78, 0.9), (-0.78, 0.9),
                                         (-1.12, 0.0)], "000000"), shell, shell_mad, edge=0.06, hi=0.82)
    r.layer("shell_rim", "body", "rim", poly([(-0.7, -0.84), (0.7, -0.84), (0.84, -0.55), (-0.84, -0.55)], "000000"),
            shade(shell, 0.78), shade(shell_mad, 0.78))
    r.part("frost", "body", "frost", regular(6, 0.42, "000000", y=0.15), "d8f2ff", "2a2050", edge=0.03, hi=0)
    r.rage("core", "body", circle(0.24, "ff3020", y=0.15, segments=18))
    r.rage("core_hot", "body", circle(0.12, "ffc0a0", y=0.15, segments=14))
    shards = ((-0.55, 0.45, 120, 0.5, 0.26), (0.55, 0.45, 60, 0.5, 0.26), (0.0, 0.6, 90, 0.5, 0.3),
              (-0.8, 0.0, 175, 0.42, 0.24), (0.8, 0.0, 5, 0.42, 0.24))
    for k, (x, y, a, length, width) in enumerate(shards):
        pts = spike(x, y, a, length, width)
        back = (x - math.cos(math.radians(a)) * 0.12, y - math.sin(math.radians(a)) * 0.12)
        pts = [pts[0], pts[1], pts[2], back]
        r.part("shard%d" % k, "body", "shard", poly(pts, "000000"), ice, ice_mad, edge=0.035, hi=0.5,
               hi_shift=(-0.03, 0.02))
    r.rage_spikes("rim_spike", "body", [(-1.1, -0.1, 200, 0.3, 0.2), (1.1, -0.1, -20, 0.3, 0.2),
                                        (-0.5, -0.9, -110, 0.26, 0.18), (0.5, -0.9, -70, 0.26, 0.18)],
                  color="1a1030", tip="ff5040")
    for pod in ("rocket_left", "rocket_right"):
        r.part(pod, pod, "pod", rect(0.5, 0.34, "000000", x=0.12), "3a4450", "2a2440", edge=0.045, hi=0.6)
        for k, dy in enumerate((-0.08, 0.08)):
            r.layer("%s_tube%d" % (pod, k), pod, "tube", circle(0.06, "000000", x=0.34, y=dy, segments=10),
                    "1a1e24", "ff4030")
    r.part("turret", "body", "turret", circle(0.28, "000000", y=-0.55, segments=20), "5a7a9a", "3a3a70",
           edge=0.05, hi=0.6)
    r.part("gunbase", "gunbase", "gun", rect(0.62, 0.3, "000000", x=0.3), "4a6a8a", "35305a", edge=0.045, hi=0.55,
           hi_shift=(0.0, 0.04))
    r.part("ice_tip", "ice_gun", "tip", poly([(-0.02, -0.15), (0.34, 0), (-0.02, 0.15)], "000000"), "d8f4ff",
           "ff7a6a", edge=0.035, hi=0)
    boss_finish(r)
    steps = {"leg_%d" % i: {"translate": wave(0.8, 0.15, phase=math.pi * (i % 2), kind="translate", axis=(0, 1))}
             for i in range(1, 5)}
    r.anim("walk", 0.8, bones=steps)
    for side, sway in (("left", 6), ("right", -6)):
        r.anim("walk_" + side, 0.8, bones=dict(steps, body={"rotate": keys("rotate", [(0, sway)])}))
    r.anim("aim_dash", 0.6, bones={"body": {"scale": wave(0.3, 0.05, steps=2, kind="scale")}})
    r.event("dash")
    r.anim("dash", 0.6, bones={"body": {"scale": keys("scale", [(0, (1, 1)), (0.1, (0.9, 1.15)), (0.6, (1, 1))])}},
           events=[(0.05, "dash")])
    r.anim("shoot_ice", 0.6, bones={"gunbase": {"translate": keys("translate", [(0, (0, 0)), (0.15, (-0.15, 0)),
                                                                                (0.6, (0, 0))])}},
           events=[(0.15, "shoot")])
    r.anim("shoot_rocket", 0.5, bones={"rocket_left": {"translate": wave(0.5, 0.06, kind="translate")},
                                       "rocket_right": {"translate": wave(0.5, 0.06, phase=math.pi, kind="translate")}})
    r.anim("shoot_machine", 0.8, events=[(0.1, "shoot"), (0.4, "shoot")],
           bones={"body": {"translate": wave(0.4, 0.03, steps=2, kind="translate", axis=(0, 1))}})
    return r


def chest():
    """The reward chest, seen from the front: a body, a lid hinged at its back edge and a lock. It
    rocks while waiting ("idle"), throws its lid up with a glow ("open", raising "open" as the lid
    clears the body) and then breathes light ("opened", a loop)."""
    r = Rig("chest")
    wood, band, gold = "9a5a2a", "5a3418", "f6c445"
    r.bone("root")
    r.bone("body", "root")
    r.bone("lid", "body", y=0.28)
    r.bone("glow", "body", y=0.3)
    r.slot("glow", "glow")
    r.attach("glow", "glow", circle(0.55, "fff2b8a0", segments=28))
    r.slot("shadow", "root", "shadow", ellipse_shape(0.62, 0.12, 0.0, -0.46, "00000055"))
    r.slot("body", "body", "body", rect(1.2, 0.74, wood, y=-0.1))
    r.slot("body_band", "body", "band", rect(1.22, 0.1, band, y=0.12))
    r.slot("body_edge_l", "body", "edge", rect(0.1, 0.74, band, x=-0.52, y=-0.1))
    r.slot("body_edge_r", "body", "edge", rect(0.1, 0.74, band, x=0.52, y=-0.1))
    r.slot("lid", "lid", "lid", rect(1.26, 0.34, shade(wood, 1.15), y=0.17))
    r.slot("lid_band", "lid", "band", rect(1.28, 0.08, band, y=0.3))
    r.slot("lock", "body", "lock", rect(0.2, 0.24, gold, y=0.18))
    r.slot("lock_hole", "body", "hole", circle(0.04, "3a2410", y=0.16, segments=10))
    r.event("open")
    r.anim("idle", 1.2, bones={
        "body": {"rotate": keys("rotate", [(0, 0), (0.15, -4), (0.3, 4), (0.45, -3), (0.6, 0), (1.2, 0)]),
                 "scale": keys("scale", [(0, (1, 1)), (0.6, (1.04, 0.96)), (1.2, (1, 1))])}})
    r.anim("open", 0.8, events=[(0.35, "open")], bones={
        "body": {"scale": keys("scale", [(0, (1, 1)), (0.2, (1.12, 0.86)), (0.35, (0.94, 1.08)), (0.8, (1, 1))])},
        "lid": {"translate": keys("translate", [(0, (0, 0)), (0.2, (0, 0)), (0.35, (0, 0.42)), (0.8, (0.05, 0.5))]),
                "rotate": keys("rotate", [(0, 0), (0.2, 0), (0.35, 24), (0.8, 32)])}},
        slots={"glow": {"attachment": [{"time": 0, "name": None}, {"time": 0.33, "name": "glow"}]}})
    r.anim("opened", 1.0, bones={
        "lid": {"translate": keys("translate", [(0, (0.05, 0.5)), (1.0, (0.05, 0.5))]),
                "rotate": keys("rotate", [(0, 32), (0.5, 30), (1.0, 32)])},
        "glow": {"scale": keys("scale", [(0, (1, 1)), (0.5, (1.25, 1.25)), (1.0, (1, 1))])}},
        slots={"glow": {"attachment": [{"time": 0, "name": "glow"}]}})
    return r


def ellipse_shape(rx, ry, x, y, color):
    return poly(ellipse(rx, ry, x, y), color)


def all_rigs():
    rigs = [soldier(n, look) for n, look in PLAYERS.items()]
    rigs += [soldier(n, look) for n, look in ENEMIES.items()]
    rigs += [boss_1(), boss_2(), boss_3(), boss_4(), boss_5()]
    rigs.append(chest())
    return rigs


def main(argv):
    out_dir = argv[1] if len(argv) > 1 else DEFAULT_OUT
    os.makedirs(out_dir, exist_ok=True)
    for rig in all_rigs():
        print(rig.write(out_dir))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
