#!/usr/bin/env python3
"""Writes the level maps level_<n>.tmj (Tiled JSON) of this folder.

Run `python3 assets/levels/make_levels.py` from the repository root after changing a layout below,
then run the level check (test_level) and open the maps in the Tiled editor to look at them.

Each level is drawn as rows of text, top row first (the top of the map is where the player goes):
  ground     .  the level's ground     ,  its second ground    :  its third ground
  obstacles  #  concrete wall   w  brick wall    W  steel wall   x  crate     X  steel crate
             T  round tree      p  pine tree     o  bush         R  rock      k  boulder
             s  sandbags (across)                v  sandbags (along)
  breakable  b  wooden box      u  supply box    c  cardboard    m  steel box
             r  red barrel      e  blue barrel   g  toxic barrel l  oil barrel
  markers    P  player spawn    B  boss          L  light (night levels)
             1-9 E F G H J K M N  enemies: the k-th of these characters takes the k-th entry of
             the level's enemy list, (id, enemy level) or (id, enemy level, moveType) for one that
             does not roam ("None": a guard on its post)
Markers stand on the level's ground. Levels are taller than the live window around the camera, so
the rows above appear as the soldier climbs; the top rows are the boss's arena when there is one.

The first three levels are drawn whole below; the rest are stacked from the stretches of
level_blocks.py as level_layouts.py lists them (there also: '*' enemies taken in list order from the
bottom up, 'i' ice, 'Q'/'q' a teleporter pair, patrol routes drawn as Tiled polylines). After a
change, run assets/catalogue/balance.py too: the stage records read the maps' drops.
"""
import json
import os

from level_layouts import STACKED_LEVELS

TILE = 64
GROUND_FIRST, WALLS_FIRST, BOXES_FIRST = 1, 11, 23
# Ground tile pairs (parity 0, parity 1) by their local ids in the ground tilesets.
GROUND = {"grass": (0, 1), "dirt": (2, 3), "sand": (4, 5), "floor": (6, 7), "ice": (8, 9)}
WALLS = {"R": 0, "k": 1, "x": 2, "X": 3, "s": 4, "v": 5, "T": 6, "p": 7, "o": 8, "#": 9, "w": 10, "W": 11}
BOXES = {"b": 0, "u": 1, "c": 2, "m": 3, "r": 4, "e": 5, "g": 6, "l": 7}
ENEMY_MARKS = "123456789EFGHJKMN"

LEVELS = [
    {
        # A meadow held by a few patrols: cover in rows, boxes to shoot through, no boss. A sniper on
        # guard sees the spawn from just beyond the pistol's reach: a soldier who stays put is shot.
        "night": False, "ground": ("grass", "dirt", "sand"),
        "enemies": [(1000, 0, "None"), (1002, 0), (1003, 0), (1009, 0), (1002, 0), (1002, 0), (1003, 0), (1002, 0)],
        "boss": None, "range": 7.0,
        # The tutorial's markers, by column and row (top row 0): on the barrel it points at, and
        # the point it walks the player to.
        "tutorial": [("Tut2", 9, 47), ("PointToMove", 7, 39)],
        "rows": """
TTTTTTTTTTTTTT
Tpp..,,,,..ppT
T..o......o..T
T....,8,.....T
T..ss....ss..T
T.,........,.T
To..b.,,.r..oT
T...ww..ww...T
T.,,......,,.T
T..7......6..T
T.....,,.....T
Tkk..ssss..kkT
T..,......,..T
T.c...::...u.T
T.....::.....T
Tww..o..o..wwT
T....,..,....T
T.5........4.T
T...,,..,,...T
T..r..TT..b..T
T.....TT.....T
To..........oT
T..,,....,,..T
Tsss......sssT
T.....3......T
T..,......,..T
T.b..R..R..c.T
T....,,,,....T
T.g........e.T
T...o....o...T
T.,,......,,.T
Tpp...oo...ppT
T..,.......,.T
T.......2....T
T...ss..ss...T
T.,........,.T
T..c..,,..r..T
T....,,,,....T
Tww........wwT
T............T
T..,......,..T
T.....::.....T
T.u..w..w..b.T
T....w..w....T
T.,......1.,.T
T............T
To..,,..,,..oT
T........r...T
T..s......s..T
T.....P......T
T..,......,..T
TTTTTTTTTTTTTT""",
    },
    {
        # A dry riverbed with sandbag lines and rock piles, then an open yard at the top.
        "night": False, "ground": ("dirt", "sand", "grass"),
        "enemies": [(1000, 0, "None"), (1003, 0), (1002, 0), (1002, 0), (1009, 0), (1003, 0), (1003, 0), (1001, 0),
                    (1002, 0), (1002, 0), (1003, 0), (1010, 0), (1003, 0)],
        "boss": None, "range": 7.0,
        "rows": """
RRRRRRRRRRRRRR
R,,,......,,,R
R,...........R
R............R
R..X......X..R
R............R
R.,,......,,.R
R............R
Rk..........kR
R....::::....R
R..s......s..R
R............R
R.,........,.R
RRR...,,...RRR
R............R
R..,,....,,..R
R.r..vv..vv..R
R.......u....R
R..k......k..R
R.........,..R
R.,,.:::..,,.R
Rsss......sssR
R............R
R..b..::..c..R
R....:::.....R
R...kk..kk...R
R..,......H..R
R.e...,,...r.R
R.....,,.....R
Rww..xx..xx.wR
R..G.........R
R...,,..,,...R
R.c..::::..b.R
R.......F....R
R..ss....ss..R
R.,..........R
R..r..kk..u..R
R....E.......R
R.,,......,,.R
RRR...ss...RRR
R..:.........R
R..b..::.9...R
R.....::.....R
R..8.........R
R...vv..vv...R
R.,........,.R
R.c..,,,,..r.R
R.......7....R
R..kk....kk..R
R....::::....R
R.6..........R
R.....ss.....R
R..,,....5,..R
R.b...::...c.R
R............R
Rww..4...ww..R
R....,,,,....R
R..3.........R
R.r..s..s..e.R
R......2.....R
R.,,......,,.R
R..1k....k...R
R............R
R..,......,..R
R.u........b.R
R............R
R.....P......R
R..,......,..R
RRRRRRRRRRRRRR""",
    },
    {
        # A compound at night: lamps light the yards between concrete blocks and steel crates.
        "night": True, "ground": ("floor", "dirt", "sand"),
        "enemies": [(1000, 0, "None"), (1002, 0), (1003, 0), (1002, 1), (1003, 0), (1009, 0), (1001, 0), (1003, 0),
                    (1002, 0), (1003, 1), (1000, 0), (1001, 0)],
        "light": 6,
        "boss": None, "range": 6.5,
        "rows": """
##############
#............#
#...L.....L..#
#............#
#..X......X..#
#............#
#.,,......,,.#
#............#
#..W......W..#
#............#
#L..........L#
#....,,,,....#
###...G....###
#............#
#..s.F..s....#
#............#
#.c..###...b.#
#....#.......#
#.E..#..L..r.#
#....XX......#
#.,,......,,.#
#......9.....#
#..WW....WW..#
#............#
#.r..8...c...#
#......L.....#
###..ss..#####
#............#
#..7..,,.....#
#.....,,.....#
#.b..XX..XX..#
#...........6#
#..,,....,,..#
#.....L......#
#.####..####.#
#....5.......#
#..c......r..#
#.....,,.....#
#..ss....ss..#
#.......4....#
#.,,......,,.#
#....L.......#
#####..###..##
#..3.........#
#.....,,.....#
#.r..WW..c...#
#L...........#
#....2...,,..#
#..ss....ss..#
#............#
#.b...,,.1.e.#
#............#
#..##....##..#
#L....,,....L#
#............#
#.....P......#
#..,......,..#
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


def polyline(oid, name, col, row, offsets):
    """A patrol route: a polyline from the cell (col, row) through the given cell offsets."""
    return {"id": oid, "name": name, "type": "", "x": (col + 0.5) * TILE, "y": (row + 0.5) * TILE,
            "width": 0, "height": 0, "rotation": 0, "visible": True,
            "polyline": [{"x": dc * TILE, "y": dr * TILE} for dc, dr in offsets]}


KIND_OF = {"int": "int", "float": "float", "str": "string", "bool": "bool"}


def enemy_props(level, entry):
    enemy_id, enemy_level, *how = entry
    move = how[0] if how else "Random"
    extra = dict(how[1]) if len(how) > 1 else {}
    extra.pop("path", None)
    props = {"idEnemy": enemy_id, "levelEnemy": level.get("enemy_level", lambda lv: lv)(enemy_level), "rangeToActiveSpawn": level["range"],
             "StartAngle": 180, "moveType": move, "Vision_Radius": 6.0, "Vision_Angle": 60}
    props.update(extra)
    return [prop(k, KIND_OF[type(v).__name__], v) for k, v in props.items()]


def stack(level):
    """The rows of a level: its own drawing, or its stretches stacked with the border filled in."""
    if "rows" in level:
        return level["rows"].strip("\n").split("\n")
    rows = []
    for part in level["blocks"]:
        rows += [line.replace("|", level["border"]) for line in part.strip("\n").split("\n")]
    return rows


def enemy_cells(rows):
    """Each enemy marker's cell, in the order of the level's enemy list: the numbered markers by
    their character, the '*' markers from the bottom row up."""
    numbered = sorted(((ENEMY_MARKS.index(ch), c, r) for r, line in enumerate(rows) for c, ch in enumerate(line)
                       if ch in ENEMY_MARKS), key=lambda t: t[0])
    stars = [(c, r) for r in range(len(rows) - 1, -1, -1) for c, ch in enumerate(rows[r]) if ch == "*"]
    assert not (numbered and stars), "a level uses numbered markers or '*', not both"
    if numbered:
        assert [k for k, _, _ in numbered] == list(range(len(numbered))), "enemy markers skip a number"
        return [(c, r) for _, c, r in numbered]
    return stars


def across(rows, c, r, blocked, reach=4):
    """A route across the marker's row: as far as open ground goes each way, up to `reach` cells."""
    left = right = 0
    while left < reach and not blocked(c - left - 1, r):
        left += 1
    while right < reach and not blocked(c + right + 1, r):
        right += 1
    assert left + right >= 2, "no room for a patrol at (%d, %d)" % (c, r)
    return [(right, 0), (-left, 0)]


def unskippable_range(rows, col, row, least, most=12.0):
    """The smallest range from `least` up (in half cells) at which no walk from the spawn to the top
    row gets past the marker at (col, row) without coming within that range of it: an enemy that a
    walk up can pass out of range never spawns, and the level can never be won."""
    height, width = len(rows), len(rows[0])
    start = next((c, r) for r, line in enumerate(rows) for c, ch in enumerate(line) if ch == "P")
    open_cell = lambda c, r: rows[r][c] not in WALLS and rows[r][c] not in BOXES
    # A teleporter pad carries the walker to its partner as if the two cells were side by side.
    pads = {rows[r][c]: (c, r) for r, line in enumerate(rows) for c, ch in enumerate(line) if ch in "Qq"}
    partner = {pads[a]: pads[b] for a, b in (("Q", "q"), ("q", "Q")) if a in pads and b in pads}

    def passes(reach):
        near = lambda c, r: (c - col) ** 2 + (r - row) ** 2 <= reach * reach
        if near(*start):
            return False
        seen, todo = {start}, [start]
        while todo:
            c, r = todo.pop()
            if r == 1:
                return True
            for n in ((c + 1, r), (c - 1, r), (c, r + 1), (c, r - 1)) + ((partner[(c, r)],) if (c, r) in partner else ()):
                if 0 <= n[0] < width and 0 <= n[1] < height and n not in seen and open_cell(*n) and not near(*n):
                    seen.add(n)
                    todo.append(n)
        return False

    reach = least
    while reach < most and passes(reach):
        reach += 0.5
    return reach


def build(level):
    rows = stack(level)
    height, width = len(rows), len(rows[0])
    for r, line in enumerate(rows):
        assert len(line) == width, "row %d is %d wide, not %d: %s" % (r, len(line), width, line)
        unknown = set(line) - set(".,:PBLiQq*" + ENEMY_MARKS) - set(WALLS) - set(BOXES)
        assert not unknown, "row %d has unknown characters %s" % (r, sorted(unknown))
    cells = enemy_cells(rows)
    assert len(cells) == len(level["enemies"]), "%d enemy markers for %d enemies" % (len(cells), len(level["enemies"]))
    grounds = [GROUND[g] for g in level["ground"]]
    ground, walls, boxes, objects = [], [], [], []
    for r, line in enumerate(rows):
        for c, ch in enumerate(line):
            parity = (c + (height - 1 - r)) % 2
            pair = grounds[",:".index(ch) + 1] if ch in ",:" else grounds[0]
            ground.append(GROUND_FIRST + pair[parity])
            walls.append(WALLS_FIRST + WALLS[ch] if ch in WALLS else 0)
            boxes.append(BOXES_FIRST + BOXES[ch] if ch in BOXES else 0)
    blocked = lambda c, r: not (0 <= r < height and 0 <= c < width) or rows[r][c] in WALLS or rows[r][c] in BOXES
    oid = 1
    pads = {}
    for r, line in enumerate(rows):
        for c, ch in enumerate(line):
            if ch == "P":
                objects.append(marker(oid, "Spawn", "SpawnPlayer", c, r, []))
            elif ch == "B":
                objects.append(marker(oid, "Boss", "BossCreator", c, r, [
                    prop("indexBoss", "int", level["boss"]), prop("rangeToActiveSpawn", "float", level["boss_range"])]))
            elif ch == "L":
                objects.append(marker(oid, "Light", "LightObjectCreator", c, r, [
                    prop("colorLight", "color", "#ffffd890"), prop("range", "float", 3.0),
                    prop("segment", "int", 32)]))
            elif ch == "i":
                objects.append(marker(oid, "Ice", "SpawIce", c, r, [prop("SlowPercent", "float", 40.0)]))
            elif ch in "Qq":
                pads[ch] = oid
                objects.append(marker(oid, "Teleporter_" + ch, "Teleporter", c, r, []))
            else:
                continue
            oid += 1
    for o in objects:  # each pad of the pair leads to the other
        if o["type"] == "Teleporter":
            o["properties"].append(prop("Destination", "object", pads["q" if o["name"].endswith("Q") else "Q"]))
    for k, ((c, r), entry) in enumerate(zip(cells, level["enemies"])):
        props = enemy_props(level, entry)
        for p in props:
            if p["name"] == "rangeToActiveSpawn":
                p["value"] = unskippable_range(rows, c, r, p["value"])
        route = entry[3].get("path") if len(entry) > 3 else None
        if route == "across":
            route = across(rows, c, r, blocked)
        if route:
            for dc, dr in route:
                assert not blocked(c + dc, r + dr), "patrol point (%d, %d) of enemy %d is blocked" % (c + dc, r + dr, k)
            objects.append(polyline(oid, "Route_%d" % k, c, r, [(0, 0)] + list(route)))
            props.append(prop("path", "object", oid))
            oid += 1
        objects.append(marker(oid, "EnemyMarker_%d" % k, "EnemyCreator", c, r, props))
        oid += 1
    for name, c, r in level.get("tutorial", []):
        objects.append(marker(oid, name, "TutorialMarker", c, r, []))
        oid += 1
    suffix = "night" if level["night"] else "day"
    props = [prop("isNightMap", "bool", level["night"]), prop("LightSize", "int", level.get("light", 10))]
    if "tutorial" in level:
        props.append(prop("isTutorial", "bool", True))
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
    for i, level in enumerate(LEVELS + STACKED_LEVELS):
        with open(os.path.join(here, "level_%d.tmj" % i), "w") as f:
            json.dump(build(level), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
