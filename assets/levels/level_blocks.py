"""Stretches of level drawn as rows of text, 14 cells wide, that the later levels are stacked from.

The characters are those of make_levels.py, and also:
  |  the level's border (its wall kind)          *  the next enemy of the level's list, counted
  i  a patch of ice (SpawIce)                       from the bottom row up, left to right
  Q q  a teleporter pair (each leads to the other)
A level lists its stretches top first: an arena (or a plain top) above, the start below.
"""

# The top of a level without a boss: a last yard of cover.
TOP = """
||||||||||||||
|...,,..,,...|
|..o......o..|
|....*..*....|
|.,........,.|
|..ss....ss..|
"""

# The boss's arena: the top twenty rows, open so that the boss has room to dash, sweep and land;
# four low blocks near the corners to step behind. The boss stands within three rows of the top.
ARENA = """
||||||||||||||
|,,,......,,,|
|.....B......|
|............|
|............|
|..x......x..|
|............|
|.,,......,,.|
|............|
|............|
|....,,,,....|
|............|
|..x......x..|
|............|
|.,........,.|
|............|
|....::::....|
|............|
|..s......s..|
|............|
"""

# The arena by night: the same ground with a lamp at each side.
ARENA_NIGHT = "\n".join(
    line[:1] + "L" + line[2:12] + "L" + line[13:] if i in (4, 10, 16) else line
    for i, line in enumerate(ARENA.split("\n")))


def arena_with_boss_lower(arena, rows=3):
    """The same arena with its boss `rows` rows further down: a boss that does not dash the arena's
    length stands clear of the top of the screen, where the kill counter and its health bar are."""
    lines = arena.split("\n")
    at = next(i for i, line in enumerate(lines) if "B" in line)
    col = lines[at].index("B")
    lines[at] = lines[at][:col] + "." + lines[at][col + 1:]
    lines[at + rows] = lines[at + rows][:col] + "B" + lines[at + rows][col + 1:]
    return "\n".join(lines)

# The start: the spawn near the bottom, a roamer close by and a sniper on guard in sight of the
# spawn, beyond the soldier's reach (its marker comes first in the list: the bottom enemy is the
# roamer, the guard next).
START = """
|...*........|
|.,.......,..|
|............|
|.o........o.|
|.,........,.|
|.b........c.|
|............|
|.....P..*...|
|..,......,..|
||||||||||||||
"""

BLOCKS = {
    # Two rows of sandbags with a gap in the middle, a roamer behind each.
    "sandbags": """
|..,......,..|
|.*........*.|
|............|
|sss..,,..sss|
|............|
|..r..::..b..|
|............|
""",
    # A yard split by a brick wall with doors at both ends; a patrol walks the far side.
    "yard": """
|.....*......|
|............|
|.ww.wwwwww.w|
|............|
|..c.,,,,.u..|
|....*.......|
|............|
""",
    # Crates in a checker: cover every second step.
    "crates": """
|............|
|.x...*...x..|
|............|
|...x....x...|
|.*..........|
|......x.....|
|..,......,*.|
""",
    # A wood: trees and bushes, close quarters.
    "wood": """
|T..p....p..T|
|..*.....o...|
|.o...,,...T.|
|.....T......|
|T.,......*..|
|...o..p.....|
|............|
""",
    # A courtyard with a pond of ice on one side.
    "icefield": """
|............|
|.i...*......|
|.i......,,..|
|..........x.|
|..*....i....|
|...ss....ss.|
|............|
""",
    # A long wall with one gap and a teleporter pair across it, on the left.
    "gate": """
|............|
|.Q....*.....|
|............|
|######..####|
|............|
|.q...,,...*.|
|............|
""",
    # Boulders and rocks: a guard on each flank.
    "rocks": """
|............|
|.kk..*...kk.|
|............|
|...R....R...|
|.*........*.|
|....kk.,....|
|............|
""",
    # Barrels to blow up among the attackers.
    "barrels": """
|............|
|..r.*..e..*.|
|............|
|.g...ll...g.|
|............|
|..,*.....,..|
|............|
""",
    # A steel corridor: walls on both sides, a crate to stand behind.
    "corridor": """
|............|
|WWW..*...WWW|
|W..........W|
|W...X..X...W|
|W.*......*.W|
|WW........WW|
|............|
""",
    # A lit square for the night: lamps at the corners, cover in the middle.
    "plaza": """
|L..........L|
|....*..*....|
|............|
|...x.,,.x...|
|............|
|.L...*....L.|
|............|
""",
    # An open stretch for a long walk: two enemies far apart.
    "open": """
|............|
|..*.....,...|
|......,.....|
|..,.....*...|
|............|
""",
}
