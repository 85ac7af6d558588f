#!/usr/bin/env python3
"""Writes the boss arenas boss_<n>.tmj of levels/ (Tiled JSON): one small map per boss, a short walk
from the spawn up a corridor into an open arena with the boss marker, for the boss scenario tests and
for `korvane --map tests/arenas/levels/boss_<n>.tmj`.

Run `python3 tests/arenas/make_arenas.py` from the repository root after changing the layout. The
maps name the game's own tilesets through tiles/, a link to assets/tiles, so that everything they
use stays inside this folder.
  .  ground   #  concrete wall   o  bush   P  player spawn   B  boss   E  a guard on the way
"""
import json
import os

TILE = 64
GROUND_FIRST, WALLS_FIRST, BOXES_FIRST = 1, 11, 23
GROUND = {"grass": (0, 1), "dirt": (2, 3), "sand": (4, 5), "floor": (6, 7), "ice": (8, 9)}
WALLS = {"o": 8, "#": 9}
BOSS_RANGE = 12.0
# The guard: (id, enemy level), standing on its post; it comes into range before the boss does.
GUARD = (1002, 0)
GUARD_RANGE = 7.0

ROWS = """
##############
#............#
#............#
#.....B......#
#............#
#............#
#..o......o..#
#............#
#............#
#............#
#............#
#............#
#............#
#............#
#####....#####
#####.E..#####
#####....#####
#............#
#......P.....#
##############
"""

# The ground of each boss's arena, by boss (1 to 5).
ARENA_GROUND = ["dirt", "sand", "floor", "dirt", "ice"]


def prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


def tile_layer(lid, name, width, height, data):
    return {"id": lid, "name": name, "type": "tilelayer", "x": 0, "y": 0, "width": width, "height": height,
            "opacity": 1, "visible": True, "data": data}


def marker(oid, name, kind, col, row, props):
    return {"id": oid, "name": name, "type": kind, "x": col * TILE + TILE / 2, "y": row * TILE + TILE / 2,
            "width": 0, "height": 0, "rotation": 0, "visible": True, "point": True, "properties": props}


def build(boss):
    rows = ROWS.strip("\n").split("\n")
    height, width = len(rows), len(rows[0])
    pair = GROUND[ARENA_GROUND[boss]]
    ground, walls, boxes, objects = [], [], [], []
    for r, line in enumerate(rows):
        assert len(line) == width, "row %d is %d wide" % (r, len(line))
        for c, ch in enumerate(line):
            ground.append(GROUND_FIRST + pair[(c + (height - 1 - r)) % 2])
            walls.append(WALLS_FIRST + WALLS[ch] if ch in WALLS else 0)
            boxes.append(0)
            if ch == "P":
                objects.append(marker(len(objects) + 1, "Spawn", "SpawnPlayer", c, r, []))
            elif ch == "E":
                objects.append(marker(len(objects) + 1, "Guard", "EnemyCreator", c, r, [
                    prop("idEnemy", "int", GUARD[0]), prop("levelEnemy", "int", GUARD[1]),
                    prop("rangeToActiveSpawn", "float", GUARD_RANGE), prop("StartAngle", "int", 270),
                    prop("moveType", "string", "None"), prop("Vision_Radius", "float", 6.0),
                    prop("Vision_Angle", "int", 60)]))
            elif ch == "B":
                # The first boss dashes the arena's length, so it stands in the row under the wall.
                row = 1 if boss == 0 else r
                objects.append(marker(len(objects) + 1, "Boss", "BossCreator", c, row, [
                    prop("indexBoss", "int", boss), prop("rangeToActiveSpawn", "float", BOSS_RANGE)]))
    return {
        "type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
        "renderorder": "right-down", "infinite": False, "width": width, "height": height,
        "tilewidth": TILE, "tileheight": TILE, "nextlayerid": 5, "nextobjectid": len(objects) + 1,
        "compressionlevel": -1, "properties": [prop("isNightMap", "bool", False), prop("LightSize", "int", 10)],
        "tilesets": [{"firstgid": GROUND_FIRST, "source": "../tiles/ground_day.tsj"},
                     {"firstgid": WALLS_FIRST, "source": "../tiles/walls_day.tsj"},
                     {"firstgid": BOXES_FIRST, "source": "../tiles/boxes.tsj"}],
        "layers": [tile_layer(1, "Ground", width, height, ground),
                   tile_layer(2, "Obstacle", width, height, walls),
                   tile_layer(3, "Breakable", width, height, boxes),
                   {"id": 4, "name": "Markers", "type": "objectgroup", "x": 0, "y": 0, "opacity": 1,
                    "visible": True, "draworder": "topdown", "objects": objects}],
    }


def main():
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "levels")
    for boss in range(5):
        with open(os.path.join(here, "boss_%d.tmj" % (boss + 1)), "w") as f:
            json.dump(build(boss), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
