#!/usr/bin/env python3
"""Writes the level maps level_<n>.tmj (Tiled JSON) of this folder.

Run `python3 assets/levels/make_levels.py` from the repository root after changing a layout below,
then run the level check (test_level) and open the maps in the Tiled editor to look at them.

Each level is drawn as rows of text, top row first (the top of the map is where the player goes):
  .  ground        #  wall (obstacle)      T  tree (obstacle)     s  sandbags (obstacle)
  b  wooden box    r  red barrel           c  cardboard box       (breakable layer)
  P  player spawn  1-9  enemy markers (see ENEMIES)    B  boss marker    L  light (night levels)
Markers stand on ground. Enemy marker k of a level takes the k-th entry of its enemy list.
"""
import json
import os

TILE = 64
GROUND_FIRST, WALLS_FIRST, BOXES_FIRST = 1, 11, 23
# Ground tile pairs (parity 0, parity 1) and wall / box tiles by their local ids in the tilesets.
GROUND = {"grass": (0, 1), "dirt": (2, 3), "floor": (6, 7)}
WALLS = {"#": 9, "T": 6, "s": 4, "R": 0}
BOXES = {"b": 0, "r": 4, "c": 2}

LEVELS = [
    {
        "night": False, "ground": "grass",
        "enemies": [(1002, 0), (1002, 0), (1004, 0), (1002, 1), (1000, 0), (1002, 1)],
        "boss": None, "range": 7.0,
        "rows": """
TTTTTTTTTTTTTT
T............T
T......4.....T
T...s....s...T
T............T
T..b......c..T
T....####....T
T............T
T...5....6...T
T............T
T..TT....TT..T
T............T
T......3.....T
T.r........b.T
T....ssss....T
T............T
T..2.........T
T........b...T
T..###..###..T
T............T
T.........1..T
T............T
T...c....r...T
T............T
T....#..#....T
T............T
T............T
T......P.....T
T............T
TTTTTTTTTTTTTT""",
    },
    {
        "night": False, "ground": "dirt",
        "enemies": [(1002, 1), (1004, 1), (1000, 1), (1002, 2), (1009, 1), (1004, 2), (1003, 1)],
        "boss": 0, "range": 7.0, "boss_range": 12.0,
        "rows": """
##############
#............#
#......B.....#
#............#
#............#
#..s......s..#
#............#
#............#
#....7.......#
#..##....##..#
#............#
#.b...6....r.#
#............#
#...ssssss...#
#............#
#..5......4..#
#............#
#.TT..c...TT.#
#............#
#......3.....#
#..##....##..#
#............#
#.2.......b..#
#............#
#....ssss....#
#............#
#.......1....#
#..r.........#
#............#
#...##..##...#
#............#
#......P.....#
#............#
##############""",
    },
    {
        "night": True, "ground": "floor",
        "enemies": [(1002, 2), (1000, 2), (1004, 2), (1005, 1), (1003, 2), (1009, 2), (1001, 1), (1006, 1)],
        "boss": 1, "range": 6.5, "boss_range": 6.0,
        "rows": """
##############
#............#
#......B.....#
#...L....L...#
#............#
#..s......s..#
#............#
#....8.......#
#..###..###..#
#............#
#.c...7....b.#
#............#
#..L.....L...#
#....ssss....#
#..6......5..#
#............#
#.RR..r...RR.#
#............#
#......4.....#
#..##....##..#
#...L........#
#.3.......b..#
#............#
#....####....#
#............#
#.......2....#
#..c.....L...#
#............#
#...##..##...#
#.....1......#
#............#
#......P.....#
#............#
##############""",
    },
]


def tile_layer(lid, name, width, height, data):
    return {"id": lid, "name": name, "type": "tilelayer", "x": 0, "y": 0, "width": width, "height": height,
            "opacity": 1, "visible": True, "data": data}


def prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


def marker(oid, name, kind, col, row, props):
    return {"id": oid, "name": name, "type": kind, "x": (col + 0.5) * TILE, "y": (row + 0.5) * TILE,
            "width": 0, "height": 0, "rotation": 0, "visible": True, "point": True, "properties": props}


def build(level):
    rows = level["rows"].strip("\n").split("\n")
    height, width = len(rows), len(rows[0])
    assert all(len(r) == width for r in rows), "rows of unequal length"
    pair = GROUND[level["ground"]]
    ground, walls, boxes, objects = [], [], [], []
    oid = 1
    for r, line in enumerate(rows):
        for c, ch in enumerate(line):
            parity = (c + (height - 1 - r)) % 2
            ground.append(GROUND_FIRST + pair[parity])
            walls.append(WALLS_FIRST + WALLS[ch] if ch in WALLS else 0)
            boxes.append(BOXES_FIRST + BOXES[ch] if ch in BOXES else 0)
            if ch == "P":
                objects.append(marker(oid, "Spawn", "SpawnPlayer", c, r, []))
            elif ch.isdigit():
                enemy_id, enemy_level = level["enemies"][int(ch) - 1]
                objects.append(marker(oid, "Enemy_" + ch, "EnemyCreator", c, r, [
                    prop("idEnemy", "int", enemy_id), prop("levelEnemy", "int", enemy_level),
                    prop("rangeToActiveSpawn", "float", level["range"]), prop("StartAngle", "int", 180),
                    prop("moveType", "string", "Random"), prop("Vision_Radius", "float", 6.0),
                    prop("Vision_Angle", "int", 60)]))
            elif ch == "B":
                objects.append(marker(oid, "Boss", "BossCreator", c, r, [
                    prop("indexBoss", "int", level["boss"]), prop("rangeToActiveSpawn", "float", level["boss_range"])]))
            elif ch == "L":
                objects.append(marker(oid, "Light", "LightObjectCreator", c, r, [
                    prop("colorLight", "color", "#ffffd890"), prop("range", "float", 3.0),
                    prop("segment", "int", 32)]))
            else:
                continue
            oid += 1
    suffix = "night" if level["night"] else "day"
    props = [prop("isNightMap", "bool", level["night"]), prop("LightSize", "int", 10)]
    if level["night"]:
        props.append(prop("colorNight", "color", "#d8050818"))
    return {
        "type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
        "renderorder": "right-down", "infinite": False, "width": width, "height": height,
        "tilewidth": TILE, "tileheight": TILE, "nextlayerid": 5, "nextobjectid": oid,
        "compressionlevel": -1, "properties": props,
        "tilesets": [{"firstgid": GROUND_FIRST, "source": "../tiles/ground_%s.tsj" % suffix},
                     {"firstgid": WALLS_FIRST, "source": "../tiles/walls_%s.tsj" % suffix},
                     {"firstgid": BOXES_FIRST, "source": "../tiles/boxes.tsj"}],
        "layers": [tile_layer(1, "Ground", width, height, ground),
                   tile_layer(2, "Obstacle", width, height, walls),
                   tile_layer(3, "Breakable", width, height, boxes),
                   {"id": 4, "name": "Markers", "type": "objectgroup", "x": 0, "y": 0, "opacity": 1,
                    "visible": True, "draworder": "topdown", "objects": objects}],
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for i, level in enumerate(LEVELS):
        with open(os.path.join(here, "level_%d.tmj" % i), "w") as f:
            json.dump(build(level), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
