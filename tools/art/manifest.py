#!/usr/bin/env python3
"""Write assets/MANIFEST.md: every generated asset name by group, with sizes.

Standard library only, so either generator can call it.
"""

import json
import os
import struct
import wave

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def names(root, ext):
    out = []
    for folder, _, files in os.walk(root):
        for f in files:
            if f.endswith(ext):
                rel = os.path.relpath(os.path.join(folder, f), root)
                out.append(rel[: -len(ext)].replace(os.sep, "/"))
    return sorted(out, key=natural)


def natural(s):
    parts, num = [], ""
    for ch in s + "\0":
        if ch.isdigit():
            num += ch
            continue
        if num:
            parts.append((1, int(num), ""))
            num = ""
        parts.append((0, 0, ch))
    return parts


def grouped(root, ext, size_of):
    """Lines 'group: name (size), ...', one per first path component."""
    groups = {}
    for n in names(root, ext):
        head = n.split("/")[0] if "/" in n else "."
        groups.setdefault(head, []).append(n)
    lines = []
    for head, items in groups.items():
        by_size = {}
        for n in items:
            by_size.setdefault(size_of(os.path.join(root, n + ext)), []).append(n)
        lines.append("- **%s/**" % head if head != "." else "- (top level)")
        for size, ns in by_size.items():
            lines.append("  - %s: %s" % (size, ", ".join("`%s`" % n for n in ns)))
    return lines


def px(path):
    return "%dx%d" % png_size(path)


def seconds(path):
    with wave.open(path) as w:
        return "%.2f s" % (w.getnframes() / w.getframerate())


def tile_lines():
    root = os.path.join(ASSETS, "tiles")
    lines = []
    for n in names(root, ".tsj"):
        with open(os.path.join(root, n + ".tsj")) as f:
            doc = json.load(f)
        tiles = []
        for t in doc["tiles"]:
            p = {q["name"]: q["value"] for q in t.get("properties", [])}
            tiles.append("%d `%s` (%s)" % (t["id"], p.get("name", "?"), p.get("kind", "?")))
        lines.append("- `tiles/%s.tsj` + `%s`: %d tiles of %dx%d, %d columns. %s" % (
            n, doc["image"], doc["tilecount"], doc["tilewidth"], doc["tileheight"], doc["columns"], "; ".join(tiles)))
    return lines


def total_size(folder):
    total = 0
    for dirpath, _, files in os.walk(os.path.join(ASSETS, folder)):
        total += sum(os.path.getsize(os.path.join(dirpath, f)) for f in files)
    return total / 1e6


def write(assets=ASSETS):
    out = [
        "# Generated art and sound",
        "",
        "Everything below is produced by our own generators; regenerate all of it with",
        "",
        "    python3 tools/art/generate.py && python3 tools/sound/generate.py",
        "",
        "(Debian's `python3` with `python3-pil`; the sound tool needs only the standard library.) The",
        "generators use fixed seeds, so running them again gives byte-identical files. A single group can",
        "be rebuilt with `tools/art/generate.py guns|items|fx|tiles|ui|lobby` or `tools/sound/generate.py sfx|music`",
        "(then run either tool without arguments to refresh this file).",
        "",
        "## Naming",
        "",
        "- A sprite is named by its path under `assets/sprites/` without `.png`: `icons/gun_100`.",
        "- An interface image by its path under `assets/ui/` without `.png`: `button_green`.",
        "- A sound by its path under `assets/audio/` without `.wav`: `sfx/shot_pistol`, `music/menu`.",
        "- Projectiles, muzzle flashes and rockets point along +x (facing 0). Footprints point up.",
        "- White images (`fx/range_ring`, `fx/light`, `bar_fill`, `hp_bar_fill`, `slot`, digits) are meant",
        "  to be tinted; digits are white with a dark outline so a tint keeps them legible.",
        "- Frame sequences count from 0: `fx/explosion_0..7`, `pickups/coin_0..5`, `fx/muzzle_0..2`.",
        "- Gun icons, by catalogue id: 100 UPS pistol, 101 DE heavy pistol, 102 MP5, 103 UZI, 104 AK47,",
        "  105 M4A1, 106 AWM sniper, 107 SSG (drawn and voiced as a pump shotgun), 108 knife, 109 bomb,",
        "  110 rocket launcher, 111 kunai, 112 shuriken, 113 bow, 114 toxic bomb, 115 zombie claw,",
        "  116 acid sprayer. Characters: `icons/char_1` PERTER, `char_2` ALEXA, `char_3` KENT.",
        "",
        "## Sprites (`assets/sprites/`, %.1f MB)" % total_size("sprites"),
        "",
    ]
    out += grouped(os.path.join(assets, "sprites"), ".png", px)
    out += ["", "## Tilesets (`assets/tiles/`, %.1f MB)" % total_size("tiles"), "",
            "Tiled external tilesets (JSON `.tsj`, one sheet image each). Every tile has the string",
            "properties `kind` and `name`; ground tiles add `pair` and `parity` (0 for cells whose x + y is",
            "even, 1 for odd) for the chequered rule tile; boxes add `explosion`, the index of the box",
            "explosion effect (0 wood, 1 fire, 2 toxic). Lava and teleporters carry Tiled tile animations.",
            "The night sheets have the same layout as the day sheets.", ""]
    out += tile_lines()
    out += ["", "## Interface (`assets/ui/`, %.1f MB)" % total_size("ui"), "",
            "`assets/ui/slices.json` gives, per nine-slice image name, the borders `left`, `top`, `right`,",
            "`bottom` in pixels and the image `width` and `height`. Images not listed there are drawn at a",
            "fixed aspect (icons, toggles, glyph buttons). Pressed buttons share the size and borders of",
            "their normal form, with the face lowered.", ""]
    out += grouped(os.path.join(assets, "ui"), ".png", px)
    audio = os.path.join(assets, "audio")
    out += ["", "## Audio (`assets/audio/`, %.1f MB)" % total_size("audio"), "",
            "16-bit mono PCM WAV at 22050 Hz. Music loops are whole bars long and wrap their own tails, so",
            "they loop without a seam. `assets/audio/audio_data.json` maps each game sound name to its clips",
            "(several clips: one is chosen at random) and each music name to its loop.", ""]
    for folder in ("sfx", "music"):
        items = ["`%s` %s" % (n, seconds(os.path.join(audio, n + ".wav"))) for n in names(audio, ".wav") if n.startswith(folder + "/")]
        out.append("- **%s/**: %s" % (folder, ", ".join(items)))
    data_path = os.path.join(audio, "audio_data.json")
    if os.path.exists(data_path):
        with open(data_path) as f:
            data = json.load(f)
        out += ["", "| Game sound name | Clips |", "|---|---|"]
        out += ["| `%s` | %s |" % (s["name"], ", ".join("`%s`" % c for c in s["clips"])) for s in data["sounds"]]
        out += ["", "| Music name | Loop |", "|---|---|"]
        out += ["| `%s` | `%s` |" % (t["name"], t["track"]) for t in data["tracks"]]
        out += ["", "`music/boss` has no music name of its own; play it for boss fights. Weapons without a game",
                "sound name of their own can use: 108 and 115 `sfx/swing_melee`; 109, 111, 112 and 114",
                "`sfx/throw`; 110 `sfx/shot_rocket`; 113 `sfx/shot_bow`; 116 `sfx/shot_acid`. Other clips:",
                "`sfx/hurt_0`/`_1` (player hit), `sfx/boss_roar`, `sfx/explosion_big` (bombs, rockets),",
                "`sfx/reward`, `sfx/chest_open`, `sfx/spin_tick`, `sfx/level_up`, `sfx/ui_popup`, `sfx/reload`,",
                "`sfx/teleport`, `sfx/ice_freeze`, `sfx/lava_burn`, `sfx/shot_flame`."]
    with open(os.path.join(assets, "MANIFEST.md"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    write()
