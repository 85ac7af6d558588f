#!/usr/bin/env python3
"""Checks that the #include lines under src/ point one way.

The layers, lowest first: platform/ (the engine; knows nothing of the game), data/, level/ (the hub),
then map/ combat/ ai/ bosses/ presentation/ monetization/ (siblings), ui/, app/. A file may include
its own layer and any layer below it. An include of a higher layer is a back edge: allowed only when
named in the exceptions file, one `file -> header` a line with the reason after a `#`.

The libraries stay in their folders too: SDL headers only in platform/sdl/, Box2D only in
platform/physics/, SQLite only in platform/storage/.

Exit status: 0 when clean, 1 when any include breaks the order, 2 on bad usage.
"""

import argparse
import pathlib
import re
import sys

# Rank of each top folder of src/; a folder missing here is reported, so a new one gets a place.
LAYERS = {
    "platform": 0,
    "data": 1,
    "level": 2,
    "map": 3,
    "combat": 3,
    "ai": 3,
    "bosses": 3,
    "presentation": 3,
    "monetization": 3,
    "ui": 4,
    "app": 5,
}

# Library headers and the one folder (under src/) that may include each.
LIBRARIES = [
    (re.compile(r"^SDL2?/|^SDL[_.]"), "platform/sdl"),
    (re.compile(r"^box2d/"), "platform/physics"),
    (re.compile(r"^sqlite3"), "platform/storage"),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}


def load_exceptions(path):
    """Reads `file -> header  # reason` lines; returns {(file, header): line number}."""
    allowed = {}
    if path is None or not path.exists():
        return allowed
    for number, raw in enumerate(path.read_text().splitlines(), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        parts = [p.strip() for p in line.split("->")]
        if len(parts) != 2 or not all(parts):
            raise ValueError(f"{path}:{number}: expected 'file -> header', got: {raw.strip()}")
        allowed[(parts[0], parts[1])] = number
    return allowed


def top_folder(relative):
    """The first folder of a path relative to src/ ('level' for 'level/GameManager.h')."""
    return relative.split("/", 1)[0]


def check_file(src_root, path, allowed, used):
    """Yields one message per include of `path` that breaks the order."""
    rel = path.relative_to(src_root).as_posix()
    folder = top_folder(rel)
    if folder not in LAYERS:
        yield f"src/{rel}: the folder {folder}/ has no place in the include order"
        return
    rank = LAYERS[folder]
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        header = match.group(2)
        for pattern, home in LIBRARIES:
            if pattern.search(header) and not (rel + "/").startswith(home + "/"):
                yield f"src/{rel}:{number}: {header} may only be included in src/{home}/"
        if match.group(1) != '"':
            continue
        target = top_folder(header)
        if target not in LAYERS or LAYERS[target] <= rank:
            continue
        key = (f"src/{rel}", header)
        if key in allowed:
            used.add(key)
            continue
        yield (f"src/{rel}:{number}: {folder}/ may not include {header} ({target}/ is above it); "
               f"reach it through an event or a handle given at start")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=".", help="the repository (holds src/)")
    parser.add_argument("--exceptions", help="the allowed back edges (default: beside this script)")
    args = parser.parse_args(argv)

    root = pathlib.Path(args.root)
    src_root = root / "src"
    if not src_root.is_dir():
        print(f"error: {src_root} is not a folder", file=sys.stderr)
        return 2
    exceptions = pathlib.Path(args.exceptions) if args.exceptions else \
        pathlib.Path(__file__).with_name("allowed_back_edges.txt")
    try:
        allowed = load_exceptions(exceptions)
    except ValueError as e:
        print(f"error: {e}", file=sys.stderr)
        return 2

    used = set()
    problems = []
    for path in sorted(src_root.rglob("*")):
        if path.suffix in SOURCE_SUFFIXES and path.is_file():
            problems.extend(check_file(src_root, path, allowed, used))
    for key in sorted(set(allowed) - used):
        # A stale entry is not an error (the edge went away), but the list should shrink with it.
        print(f"note: {exceptions.name}:{allowed[key]}: {key[0]} -> {key[1]} is no longer included",
              file=sys.stderr)
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print(f"include order: {len(problems)} include(s) out of order", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
