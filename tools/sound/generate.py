#!/usr/bin/env python3
"""Regenerate every sound under assets/audio (16-bit mono 22050 Hz WAV) and audio_data.json.

Usage: python3 tools/sound/generate.py [sfx|music ...]   (default: both)
Only the standard library is used; every random choice comes from a fixed seed.
"""

import json
import os
import runpy
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
AUDIO = os.path.join(ASSETS, "audio")

import music  # noqa: E402
import sfx  # noqa: E402
from synth import write  # noqa: E402

# Which clips play for each game sound name (a name with several clips picks one at random) and
# which loop plays for each music name.
SOUND_NAMES = {
    "UI_Touch": ["sfx/ui_touch"],
    "CHARACTER_DIE": ["sfx/character_die"],
    "ENEMY_DIE": ["sfx/enemy_die_0", "sfx/enemy_die_1"],
    "MONEY_COLLECT": ["sfx/coin"],
    "GUN_UPS": ["sfx/shot_pistol"],
    "GUN_DE": ["sfx/shot_heavy_pistol"],
    "GUN_UZI": ["sfx/shot_uzi"],
    "GUN_MP5": ["sfx/shot_smg"],
    "GUN_AK47": ["sfx/shot_rifle"],
    "GUN_M4A1": ["sfx/shot_carbine"],
    "GUN_AWM": ["sfx/shot_sniper"],
    "GUN_SSG": ["sfx/shot_shotgun"],
    "LETS_GO": ["sfx/lets_go"],
    "BOX_EXPLOSION": ["sfx/explosion_small"],
    "LOSE": ["sfx/lose"],
    "WIN": ["sfx/win"],
}
MUSIC_NAMES = {"Menu": "music/menu", "Level_Select": "music/level_select", "Game_Play": "music/game_play"}


def write_audio_data():
    doc = {
        "sounds": [{"name": k, "clips": v} for k, v in SOUND_NAMES.items()],
        "tracks": [{"name": k, "track": v} for k, v in MUSIC_NAMES.items()],
    }
    with open(os.path.join(AUDIO, "audio_data.json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main(groups):
    groups = groups or ["sfx", "music"]
    if "sfx" in groups:
        for name, make in sfx.SOUNDS.items():
            write(AUDIO, name, make())
            print("sound:", name)
    if "music" in groups:
        for name, make in music.TRACKS.items():
            write(AUDIO, name, make())
            print("sound:", name)
    write_audio_data()
    runpy.run_path(os.path.join(HERE, "..", "art", "manifest.py"))["write"](ASSETS)


if __name__ == "__main__":
    main(sys.argv[1:])
