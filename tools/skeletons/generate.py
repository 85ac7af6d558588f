#!/usr/bin/env python3
"""Writes the game's skeletons (assets/skeletons/*.json): the three player characters, the enemy
kinds and the five bosses, drawn with coloured shapes seen from above.

    python3 tools/skeletons/generate.py [output_dir]

Characters face +x: the gun points along +x and the shoulders lie along y. Bosses face -y (their
guns fire downwards). Output is deterministic, so regenerating without changes gives no diff.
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
    r.slot("arm_l", "arm_l", "arm", rect(0.22, 0.1, look["body"], x=0.1))
    r.slot("hand_l", "hand_l", "hand", circle(0.055, look["skin"], segments=12))
    r.slot("body", "body", "body", rect(body_d, body_w, look["body"]))
    r.slot("vest", "body", "vest", rect(body_d * 0.6, body_w * 0.62, shade(look["body"], 0.75), x=0.02))
    r.slot("gun", "gun", "gun", rect(gun_len, gun_w, gun_col, x=gun_len / 2))
    # One skin per gun kind, so any character can be shown holding any kind of gun.
    for kind, (length, width, colour) in GUNS.items():
        r.attach("gun", "gun", rect(length, width, colour, x=length / 2), skin=kind)
    r.slot("arm_r", "arm_r", "arm", rect(0.22, 0.1, look["body"], x=0.1))
    r.slot("hand", "hand", "hand", circle(0.055, look["skin"], segments=12))
    r.slot("head", "head", "head", circle(head_r, look["skin"]))
    gear = headgear(look["gear"], look["gear_color"], head_r)
    for i, shape in enumerate(gear):
        slot = "gear%d" % i
        r.slot(slot, "head", slot, shape)
    r.slot("flash", "muzzle", None)
    r.attach("flash", "flash", poly([(0, -0.05), (0.16, 0), (0, 0.05), (0.05, 0)], "ffd75a"))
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
# Bosses face -y: their guns fire downwards. Each has its own silhouette, a "normal" and a "crazy"
# skin (redder, angrier), a waiting loop, an idle loop, its attacks and a death.

def boss_common(r, body_slot, normal, crazy_color, size):
    """Body colours per skin, shared idle / wait / die."""
    r.event("shoot")
    r.anim("wait", 2.0, bones={"body": {"scale": wave(2.0, 0.02, kind="scale")}})
    r.anim("idle", 1.2, bones={"body": {"scale": wave(1.2, 0.035, kind="scale")}})
    r.anim("die", 1.2, bones={"body": {"rotate": keys("rotate", [(0, 0), (0.3, 8), (0.6, -8), (1.2, 25)]),
                                        "scale": keys("scale", [(0, (1, 1)), (1.2, (0.85, 0.85))])}},
           slots={body_slot: {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1.2, "color": "5a5a5aff"}]}})


def skin_pair(r, slot, key, make, normal, crazy):
    r.attach(slot, key, make(normal), skin="normal")
    r.attach(slot, key, make(crazy), skin="crazy")


def boss_1():
    """A tank: two treads, a hull, a turret cannon and a machine gun on each side."""
    r = Rig("boss_1")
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
    for side in ("tread_l", "tread_r"):
        r.slot(side, side, "tread", rect(0.5, 2.4, "2a2a2a"))
        r.slot(side + "_lugs", side, "lugs", rect(0.3, 2.2, "4a4a4a"))
    r.slot("hull", "body", "hull")
    skin_pair(r, "hull", "hull", lambda c: poly([(-0.9, -1.0), (0.9, -1.0), (1.0, 0.8), (0.6, 1.1), (-0.6, 1.1),
                                                 (-1.0, 0.8)], c), "5d6b4a", "8a3a2a")
    for g in ("gun_left", "gun_right"):
        r.slot(g, g, "gun", rect(0.6, 0.16, "303236", x=0.3))
    r.slot("turret", "body", "turret")
    skin_pair(r, "turret", "turret", lambda c: circle(0.6, c, y=0.1, segments=24), "6f7d58", "b04a30")
    r.slot("barrel", "cannon", "barrel", rect(1.5, 0.28, "3a3d40", x=0.75))
    r.slot("charge", "cannon_muzzle", None)
    r.attach("charge", "glow", circle(0.25, "7fe3ffcc", segments=16))
    r.event("end_shot")
    r.event("jump")
    boss_common(r, "hull", "5d6b4a", "8a3a2a", 2.4)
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
    """A walking mech: a round cockpit on two legs with a gun arm at each side."""
    r = Rig("boss_2")
    r.bone("root")
    r.bone("legs", "root")
    r.bone("leg_l", "legs", x=-0.55)
    r.bone("leg_r", "legs", x=0.55)
    r.bone("body", "root")
    for side, x in (("left", -0.95), ("right", 0.95)):
        r.bone("gun_" + side, "body", x=x, y=-0.2, rotation=-90)
        r.bone("gun_%s_muzzle" % side, "gun_" + side, x=0.85)
    for leg in ("leg_l", "leg_r"):
        r.slot(leg, leg, "foot", poly([(-0.25, -0.45), (0.25, -0.45), (0.3, 0.3), (-0.3, 0.3)], "3b3f47"))
    for side in ("left", "right"):
        r.slot("gun_" + side, "gun_" + side, "gun")
        skin_pair(r, "gun_" + side, "gun", lambda c: rect(0.9, 0.3, c, x=0.4), "4a5160", "6a2a2a")
        r.slot("gun_%s_tip" % side, "gun_%s_muzzle" % side, "tip", rect(0.12, 0.36, "202020"))
    r.slot("body", "body", "body")
    skin_pair(r, "body", "body", lambda c: regular(8, 0.85, c, phase=math.pi / 8), "3f7fbf", "c03a3a")
    r.slot("cockpit", "body", "cockpit", circle(0.35, "9fe0ff", y=-0.25))
    boss_common(r, "body", "3f7fbf", "c03a3a", 2.0)
    r.anim("walk", 0.8, bones={"leg_l": {"translate": wave(0.8, 0.25, kind="translate", axis=(0, 1))},
                               "leg_r": {"translate": wave(0.8, 0.25, phase=math.pi, kind="translate", axis=(0, 1))},
                               "body": {"rotate": wave(0.8, 3)}})
    r.anim("dash", 0.5, bones={"body": {"scale": keys("scale", [(0, (1, 1)), (0.1, (1.1, 0.9)), (0.5, (1, 1))])}})
    for side in ("left", "right"):
        r.anim("shoot_" + side, 0.3, bones={"gun_" + side: {"translate": keys(
            "translate", [(0, (0, 0)), (0.05, (-0.12, 0)), (0.3, (0, 0))])}}, events=[(0.05, "shoot")])
    return r


def boss_3():
    """A kraken: a domed head on a body bone, four tentacles, a beam eye and two rocket pods."""
    r = Rig("boss_3")
    r.bone("root")
    r.bone("body", "root")
    for i, angle in enumerate((-150, -110, -70, -30)):
        a = math.radians(angle)
        r.bone("tentacle_%d" % (i + 1), "body", x=0.7 * math.cos(a), y=0.7 * math.sin(a), rotation=angle)
        r.bone("tentacle_%d_tip" % (i + 1), "tentacle_%d" % (i + 1), x=0.8)
    r.bone("lazer", "body", y=-0.55, rotation=-90)
    r.bone("rocket_left", "body", x=-0.9, y=0.4, rotation=-90)
    r.bone("rocket_right", "body", x=0.9, y=0.4, rotation=-90)
    for i in range(1, 5):
        t = "tentacle_%d" % i
        r.slot(t, t, "limb")
        skin_pair(r, t, "limb", lambda c: poly([(0, -0.16), (0.85, -0.08), (0.85, 0.08), (0, 0.16)], c),
                  "7a3fa0", "a02a5a")
        r.slot(t + "_tip", t + "_tip", "tip", circle(0.1, "4a2060", segments=12))
    for pod in ("rocket_left", "rocket_right"):
        r.slot(pod, pod, "pod", rect(0.5, 0.36, "3a3a48", x=0.1))
    r.slot("body", "body", "body")
    skin_pair(r, "body", "body", lambda c: circle(0.95, c, segments=28), "8e4fc0", "d0305a")
    r.slot("eye", "lazer", "eye", circle(0.22, "ffef70", segments=16))
    r.slot("pupil", "lazer", "pupil", circle(0.1, "202020", segments=12))
    r.event("lazer")
    r.event("hit")
    boss_common(r, "body", "8e4fc0", "d0305a", 2.0)
    r.anim("idle", 1.2, bones=dict({"body": {"scale": wave(1.2, 0.035, kind="scale")}},
                                   **{"tentacle_%d" % i: {"rotate": wave(1.2, 8, phase=i)} for i in range(1, 5)}))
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
    """A lava golem: a craggy body with a fire cannon on its chest and three vents for bullet fans."""
    r = Rig("boss_4")
    r.bone("root")
    r.bone("body", "root")
    r.bone("arm_l", "body", x=-1.05, y=0.1)
    r.bone("arm_r", "body", x=1.05, y=0.1)
    r.bone("fire_cannon", "body", y=-0.4, rotation=-90)
    r.bone("fire_muzzle", "fire_cannon", x=0.7)
    for i, angle in enumerate((-120, -90, -60)):
        a = math.radians(angle)
        r.bone("gun_%d" % (i + 1), "body", x=0.8 * math.cos(a), y=0.8 * math.sin(a), rotation=angle)
    for arm in ("arm_l", "arm_r"):
        r.slot(arm, arm, "fist")
        skin_pair(r, arm, "fist", lambda c: regular(5, 0.45, c, phase=0.3), "5a3326", "3a1a14")
    r.slot("body", "body", "body")
    skin_pair(r, "body", "body", lambda c: regular(7, 1.1, c, phase=0.2), "6a3b2a", "4a1f18")
    r.slot("cracks", "body", "cracks", poly([(-0.5, -0.2), (0.0, -0.7), (0.5, -0.2), (0.0, 0.5)], "ff7a1acc"))
    for i in range(1, 4):
        r.slot("vent_%d" % i, "gun_%d" % i, "vent", circle(0.14, "ffb030", segments=12))
    r.slot("fire_cannon", "fire_cannon", "cannon", rect(0.75, 0.3, "2a2a2a", x=0.35))
    r.event("start_fire")
    r.event("stop_fire")
    for i in range(1, 4):
        r.event("shoot_%d" % i)
    boss_common(r, "body", "6a3b2a", "4a1f18", 2.2)
    r.anim("shoot_once", 0.8, bones={"body": {"scale": keys("scale", [(0, (1, 1)), (0.2, (1.1, 1.1)), (0.8, (1, 1))])}},
           events=[(0.2, "shoot")])
    spiral = [(0.1 + 0.15 * k, "shoot_%d" % (k % 3 + 1)) for k in range(9)]
    r.anim("shoot_spiral", 1.5, bones={"body": {"rotate": keys("rotate", [(0, 0), (0.75, 10), (1.5, 0)])}},
           events=spiral)
    r.anim("fire_shot", 2.0, slots={"cracks": {"color": [{"time": 0, "color": "ffffffff"},
                                                         {"time": 1.0, "color": "ffff60ff"},
                                                         {"time": 2.0, "color": "ffffffff"}]}},
           events=[(0.2, "start_fire"), (1.8, "stop_fire")])
    return r


def boss_5():
    """An ice mech on four legs with a central ice gun and two rocket launchers."""
    r = Rig("boss_5")
    r.bone("root")
    r.bone("legs", "root")
    for i, (x, y) in enumerate(((-0.9, -0.7), (0.9, -0.7), (-0.9, 0.7), (0.9, 0.7))):
        r.bone("leg_%d" % (i + 1), "legs", x=x, y=y)
    r.bone("body", "root")
    r.bone("gunbase", "body", y=-0.6, rotation=-90)
    r.bone("ice_gun", "gunbase", x=0.6)
    r.bone("rocket_left", "body", x=-0.7, y=-0.3, rotation=-90)
    r.bone("rocket_right", "body", x=0.7, y=-0.3, rotation=-90)
    for i in range(1, 5):
        r.slot("leg_%d" % i, "leg_%d" % i, "foot", rect(0.45, 0.45, "2f3a4a", rotation=45))
    r.slot("body", "body", "body")
    skin_pair(r, "body", "body", lambda c: poly([(-0.8, -0.9), (0.8, -0.9), (1.1, 0.0), (0.8, 0.9), (-0.8, 0.9),
                                                 (-1.1, 0.0)], c), "9fd6f0", "6fa0ff")
    r.slot("frost", "body", "frost", regular(6, 0.45, "e8f8ffcc"))
    r.slot("gunbase", "gunbase", "gun", rect(0.7, 0.34, "4a6a8a", x=0.3))
    r.slot("ice_tip", "ice_gun", "tip", poly([(0, -0.12), (0.3, 0), (0, 0.12)], "d8f4ff"))
    for pod in ("rocket_left", "rocket_right"):
        r.slot(pod, pod, "pod", rect(0.45, 0.3, "3a4450", x=0.15))
    boss_common(r, "body", "9fd6f0", "6fa0ff", 2.2)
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


def all_rigs():
    rigs = [soldier(n, look) for n, look in PLAYERS.items()]
    rigs += [soldier(n, look) for n, look in ENEMIES.items()]
    rigs += [boss_1(), boss_2(), boss_3(), boss_4(), boss_5()]
    return rigs


def main(argv):
    out_dir = argv[1] if len(argv) > 1 else DEFAULT_OUT
    os.makedirs(out_dir, exist_ok=True)
    for rig in all_rigs():
        print(rig.write(out_dir))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
