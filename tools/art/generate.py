#!/usr/bin/env python3
"""Regenerate every image under assets/sprites, assets/tiles and assets/ui.

Usage: python3 tools/art/generate.py [group ...]   (groups: guns items fx tiles ui lobby rewards; default all)
The output depends only on this code: every random choice comes from a fixed seed.
"""

import os
import sys

try:
    import PIL  # noqa: F401
except ImportError:
    # A Python from a version manager may lack Debian's Pillow; the system one has it.
    if sys.executable != "/usr/bin/python3" and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    sys.exit("generate.py needs Pillow (Debian package python3-pil)")

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))

import canvas  # noqa: E402


def saver(folder):
    root = os.path.join(ASSETS, folder)
    return lambda img, name: canvas.save(img, root, name)


def main(groups):
    import importlib

    def run(module, *args):
        return lambda: importlib.import_module(module).build(*args)

    steps = {
        "guns": run("guns", saver("sprites")),
        "items": run("items", saver("sprites")),
        "fx": run("fx", saver("sprites")),
        "tiles": run("tiles", os.path.join(ASSETS, "tiles")),
        "ui": run("ui", saver("ui"), os.path.join(ASSETS, "ui")),
        "lobby": run("lobby", saver("sprites")),
        "rewards": run("rewards", saver("sprites"), ASSETS),
    }
    for name in groups or list(steps):
        print("art:", name)
        steps[name]()
    if not groups:
        importlib.import_module("manifest").write(ASSETS)


if __name__ == "__main__":
    main(sys.argv[1:])
