#!/usr/bin/env python3
"""Writes assets/demo/world_demo.tmj: a small tall map for the engine demo (ground, walls, markers)."""
import json
import os
import random

W, H = 14, 60
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "demo", "world_demo.tmj")
GROUND_FIRST, WALLS_FIRST = 1, 11  # ground_day has 10 tiles, walls_day follows


def main():
    rnd = random.Random(7)
    ground, walls = [], []
    for r in range(H):
        for c in range(W):
            band = (r // 12) % 3  # grass, dirt, sand bands up the map
            ground.append(GROUND_FIRST + band * 2 + ((r + c) % 2))
            edge = c in (0, W - 1)
            scatter = 2 < r < H - 3 and rnd.random() < 0.07
            walls.append(WALLS_FIRST + (rnd.randrange(12) if scatter else 10) if edge or scatter else 0)
    layer = lambda i, name, data: {"id": i, "name": name, "type": "tilelayer", "width": W, "height": H,
                                   "x": 0, "y": 0, "opacity": 1, "visible": True, "data": data}
    spawn = {"id": 1, "name": "Spawn", "type": "SpawnPoint", "x": W * 32, "y": (H - 3) * 64,
             "width": 0, "height": 0, "rotation": 0, "visible": True, "point": True}
    doc = {
        "type": "map", "version": "1.8", "tiledversion": "1.8.2", "orientation": "orthogonal",
        "renderorder": "right-down", "infinite": False, "width": W, "height": H,
        "tilewidth": 64, "tileheight": 64, "nextlayerid": 4, "nextobjectid": 2,
        "compressionlevel": -1,
        "tilesets": [{"firstgid": GROUND_FIRST, "source": "../tiles/ground_day.tsj"},
                     {"firstgid": WALLS_FIRST, "source": "../tiles/walls_day.tsj"}],
        "layers": [layer(1, "Ground", ground), layer(2, "Obstacle", walls),
                   {"id": 3, "name": "Markers", "type": "objectgroup", "x": 0, "y": 0, "opacity": 1,
                    "visible": True, "draworder": "topdown", "objects": [spawn]}],
    }
    with open(OUT, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
