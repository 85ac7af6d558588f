"""The levels from the fourth on, stacked from the stretches of level_blocks.py.

Each enemy entry is (idEnemy, levelEnemy), or (idEnemy, levelEnemy, moveType, {properties}); a
"FollowPath" entry's "path" lists the cells of its route as offsets from its marker. The first two
entries are the start's: the roamer beside the spawn and the sniper on guard beyond the soldier's
reach. The list runs from the bottom of the level up, in the order the soldier meets them. The
levelEnemy of an entry is the planned one; the map carries it up to the level's ENEMY_LEVEL_CAP.
"""
from level_blocks import ARENA, ARENA_NIGHT, BLOCKS, START, TOP, arena_with_boss_lower

# Enemy ids of the catalogue, by kind.
SNIPER = [1000, 1001, 1008]
SCOUT = [1002, 1003]
TANK = [1004, 1005, 1006, 1007]
MELEE = [1009, 1010, 1011, 1012]
NINJA = [1013, 1014, 1015]  # the melee ninjas, the ones that use a skill
NINJA_BOMB = [1016, 1017]
NINJA_RANGE = [1018, 1019, 1020]
ZOMBIE_BOMB = [1021]
ZOMBIE = [1022, 1023, 1024, 1025, 1026]
ZOMBIE_RANGE = [1027, 1028]
HIDE, CAMO, TALON, VANISH = range(4)


def guard(eid, lv, angle=180, search=60, speed=20.0, radius=6.0):
    """An enemy on its post that looks around: StartAngle facing, sweeping Search_Angle each way."""
    return (eid, lv, "None", {"StartAngle": angle, "Search_Angle": search, "Speed_Search": speed,
                              "Vision_Radius": radius})


def sentinel(eid, lv):
    """The start's sniper: on guard facing the spawn, seeing it from beyond the soldier's reach."""
    return (eid, lv, "None", {"Vision_Radius": 8.0, "Vision_Angle": 40, "rangeToActiveSpawn": 8.0})


def patrol(eid, lv):
    """A patrol walking to and fro across its row (the generator draws the route as a polyline)."""
    return (eid, lv, "FollowPath", {"path": "across"})


def ninja(eid, lv, skill):
    return (eid, lv, "Random", {"Skill_ninja": skill})


# The highest enemy level each map carries, by level index. The lists plan 1-2 early, 3-5 in the
# middle and 6-9 late; a map carries the planned level of each enemy up to its cap, which is as far
# as a soldier with the level's expected loadout can be asked to fight (BALANCE.md has the runs).
ENEMY_LEVEL_CAP = {3: 1, 4: 2, 5: 2, 6: 2, 7: 2, 8: 3, 9: 3, 10: 3, 11: 3, 12: 3, 13: 3, 14: 4, 15: 4,
                   16: 4, 17: 4, 18: 4, 19: 6}


def capped(cap):
    """The enemy level a map carries for a planned one, given the map's cap."""
    return lambda planned: min(planned, cap)


def level(night, ground, border, blocks, enemies, boss=None, range_=7.0):
    top = (ARENA_NIGHT if night else ARENA) if boss is not None else TOP
    # Only the first boss dashes the arena's length and needs the top rows; the others stand lower.
    if boss is not None and boss != 0:
        top = arena_with_boss_lower(top)
    out = {"night": night, "ground": ground, "border": border, "blocks": [top] + [BLOCKS[b] for b in blocks] + [START],
           "enemies": enemies, "boss": boss, "range": range_}
    if boss is not None:
        out["boss_range"] = 8.0
    if night:
        out["light"] = 6
    return out


STACKED_LEVELS = [
    # 3: a farm track by day; first patrols on a route.
    level(False, ("grass", "dirt", "sand"), "T", ["open", "sandbags", "yard"], [
        (1002, 1), sentinel(1000, 1),
        patrol(1003, 1), (1009, 1),
        (1002, 1), patrol(1002, 1),
        (1003, 1), (1009, 1),
        (1003, 1), (1002, 1)]),
    # 4: the first boss, behind a rock field.
    level(False, ("dirt", "sand", "grass"), "R", ["rocks", "sandbags"], [
        (1002, 1), sentinel(1000, 1),
        (1003, 1), (1010, 1),
        (1002, 2), guard(1001, 1), (1003, 1)], boss=0),
    # 5: a village by night, a wall with a teleporter across it.
    level(True, ("floor", "dirt", "sand"), "#", ["plaza", "gate", "wood"], [
        (1003, 2), sentinel(1001, 2),
        (1009, 2), (1002, 2), (1002, 2),
        (1003, 2), (1011, 2),
        guard(1002, 2, 180, 45, 15.0), (1003, 2), (1004, 2),
        (1009, 2)]),
    # 6: a frozen yard: ice by the path, barrels to blow.
    level(False, ("sand", "ice", "dirt"), "p", ["crates", "icefield", "barrels"], [
        (1002, 2), sentinel(1008, 2),
        (1016, 2), (1003, 3), (1010, 2),
        (1012, 2), (1004, 2),
        (1003, 3), (1018, 2), (1002, 2), patrol(1009, 2),
        (1003, 2)]),
    # 7: the depot by night: a steel corridor and the first ninjas.
    level(True, ("floor", "dirt", "sand"), "W", ["plaza", "corridor", "yard", "rocks"], [
        (1003, 3), sentinel(1000, 3),
        (1002, 3), (1011, 3), (1003, 3), (1005, 3),
        patrol(1002, 3), (1009, 3),
        ninja(1013, 3, HIDE), (1019, 3), (1003, 3),
        (1010, 3), (1002, 3), (1004, 3),
        (1012, 3)]),
    # 8: the second boss at the top of a barrel yard.
    level(False, ("dirt", "grass", "sand"), "k", ["barrels", "gate", "crates"], [
        (1002, 3), sentinel(1001, 3),
        (1003, 3), (1009, 4), (1005, 3), (1002, 3),
        (1010, 3), (1003, 4),
        (1017, 3), (1004, 4)], boss=1),
    # 9: woods and rocks by day, the first zombies.
    level(False, ("grass", "dirt", "sand"), "T", ["wood", "rocks", "sandbags", "icefield"], [
        (1022, 4), sentinel(1000, 4),
        (1027, 4), (1022, 4),
        (1002, 4), (1023, 4),
        guard(1003, 4, 180, 60, 25.0), (1021, 4), (1024, 4), (1002, 4),
        (1009, 4), patrol(1022, 4), (1003, 4),
       ]),
    # 10: a harbour by night: lamps over crates and barrels.
    level(True, ("floor", "sand", "dirt"), "#", ["plaza", "barrels", "crates", "gate"], [
        (1003, 4), sentinel(1008, 4),
        (1002, 4), (1010, 5),
        (1006, 4), (1003, 5), (1011, 4), (1002, 5),
        (1016, 4), (1003, 4), (1009, 5),
        ninja(1014, 5, CAMO), (1020, 4), (1002, 4),
        (1005, 5)]),
    # 11: a quarry: walls, a yard, woods and a long open stretch.
    level(False, ("dirt", "sand", "grass"), "R", ["corridor", "yard", "wood", "rocks", "open"], [
        (1002, 5), sentinel(1001, 5),
        (1003, 5), (1009, 5),
        guard(1002, 5, 180, 45, 20.0), (1003, 5), (1010, 5), (1006, 5),
        (1011, 5), (1003, 5), (1012, 5),
        patrol(1002, 5), (1005, 5),
        (1018, 5), (1004, 5), (1003, 5),
       ]),
    # 12: the third boss (the dashing, freezing one), by night, over a rock field.
    level(True, ("floor", "dirt", "sand"), "W", ["plaza", "rocks", "sandbags"], [
        (1003, 5), sentinel(1000, 5),
        (1002, 5), (1010, 5),
        (1003, 5), (1006, 5), (1019, 5), (1002, 5),
        (1011, 5), (1003, 5)], boss=3),
    # 13: the outskirts: crates, barrels, ice, woods and a walled yard.
    level(False, ("grass", "ice", "dirt"), "p", ["crates", "barrels", "icefield", "wood", "yard"], [
        (1022, 6), sentinel(1008, 6),
        (1025, 6), (1028, 6),
        (1002, 6), (1023, 6), (1009, 6),
        (1026, 6), (1003, 6),
        (1017, 6), (1027, 6), (1024, 6),
        (1002, 6), (1021, 6), (1007, 6), (1003, 6),
       ]),
    # 14: the barracks by night: every ninja skill on the way.
    level(True, ("floor", "dirt", "sand"), "#", ["plaza", "corridor", "gate", "rocks", "sandbags"], [
        (1003, 6), sentinel(1001, 6),
        (1002, 6), (1010, 6),
        ninja(1013, 6, TALON), (1003, 6), (1002, 6), (1002, 6),
        (1020, 6), (1003, 6),
        ninja(1015, 6, HIDE), (1003, 6), (1002, 6),
        ninja(1015, 6, VANISH), (1003, 6), ninja(1014, 6, CAMO), (1002, 6)]),
    # 15: the long road: a woodland, rocks, crates and barrels and a last yard.
    level(False, ("dirt", "grass", "sand"), "T", ["rocks", "crates", "wood", "barrels", "yard", "open"], [
        (1002, 7), sentinel(1000, 7),
        (1003, 7), (1009, 7),
        (1002, 7), patrol(1003, 7),
        (1016, 7), (1010, 7), (1002, 7),
        (1011, 7), (1003, 7), (1012, 7),
        (1004, 7), (1002, 7), (1019, 7), (1003, 7),
        (1005, 7), (1002, 7), (1018, 7),
       ]),
    # 16: the fourth boss (beam, twin launchers, tentacles) behind a frozen court and a steel corridor: a short way up,
    # since that fight needs the soldier's health.
    level(False, ("sand", "ice", "dirt"), "X", ["corridor", "icefield"], [
        (1002, 7), sentinel(1008, 7),
        (1003, 7), (1011, 7),
        (1007, 7), (1002, 7), (1003, 7)], boss=2),
    # 17: the fortress by night.
    level(True, ("floor", "dirt", "sand"), "W", ["plaza", "crates", "rocks", "barrels", "wood", "corridor"], [
        (1003, 8), sentinel(1001, 8),
        (1002, 8), (1009, 8), (1003, 8),
        (1010, 8), (1002, 8), (1006, 8),
        (1003, 8), (1011, 8), (1002, 8), (1017, 8),
        (1003, 8), (1005, 8), (1002, 8), (1019, 8),
        (1003, 8), (1012, 8), (1002, 8), (1020, 8),
        (1007, 8)]),
    # 18: the last stand before the end: everything at once.
    level(False, ("dirt", "sand", "grass"), "R", ["crates", "rocks", "barrels", "corridor", "wood", "gate"], [
        (1002, 9), sentinel(1000, 9),
        (1003, 9), (1024, 9),
        (1003, 8), (1002, 9), (1009, 9),
        (1010, 9), (1002, 9), (1003, 9),
        (1027, 9), (1026, 9), (1002, 8),
        (1011, 9), (1003, 9), (1021, 9), (1005, 9),
        (1002, 9), (1006, 9), (1012, 9),
       ]),
    # 19: the last boss, by night.
    level(True, ("floor", "dirt", "sand"), "#", ["plaza", "barrels", "rocks"], [
        (1003, 9), sentinel(1008, 9),
        (1002, 9), (1010, 9),
        (1003, 9), (1007, 9), (1002, 9), (1009, 9),
        (1003, 9), (1013, 9), (1002, 9),
       ], boss=4),
]
# The stacked levels follow the three drawn whole in make_levels.py, so the first is level 3.
for _index, _level in enumerate(STACKED_LEVELS, start=3):
    _level["enemy_level"] = capped(ENEMY_LEVEL_CAP[_index])
