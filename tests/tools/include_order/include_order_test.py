#!/usr/bin/env python3
"""Tests of tools/include_order/check_include_order.py: each case is a small src/ tree."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
CHECKER = HERE.parents[2] / "tools" / "include_order" / "check_include_order.py"


def run(root, exceptions):
    result = subprocess.run([sys.executable, str(CHECKER), "--root", str(root), "--exceptions", str(exceptions)],
                            capture_output=True, text=True)
    return result.returncode, result.stderr


def run_tree(files, exceptions=""):
    with tempfile.TemporaryDirectory() as d:
        root = pathlib.Path(d)
        for name, text in files.items():
            path = root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        allowed = root / "allowed.txt"
        allowed.write_text(exceptions)
        return run(root, allowed)


# (label, files, exceptions, exit status, texts the report must hold)
CASES = [
    ("downward and sideways includes pass",
     {"src/level/A.cpp": '#include "data/D.h"\n#include "level/B.h"\n#include "platform/core/E.h"\n',
      "src/map/M.cpp": '#include "level/GameManager.h"\n#include "combat/C.h"\n',
      "src/app/X.cpp": '#include "ui/U.h"\n#include <vector>\n'},
     "", 0, []),
    ("level including the map is a back edge",
     {"src/level/A.cpp": '#include "level/B.h"\n#include "map/RenderMapManager.h"\n'},
     "", 1, ["src/level/A.cpp:2", "map/RenderMapManager.h"]),
    ("a named exception lets that one include through",
     {"src/level/A.cpp": '#include "map/RenderMapManager.h"\n'},
     "src/level/A.cpp -> map/RenderMapManager.h  # why\n", 0, []),
    ("an exception covers only the file it names",
     {"src/level/A.cpp": '#include "map/R.h"\n', "src/level/B.cpp": '#include "map/R.h"\n'},
     "src/level/A.cpp -> map/R.h\n", 1, ["src/level/B.cpp:1"]),
    ("the platform knows nothing of the game",
     {"src/platform/core/E.cpp": '#include "level/GameManager.h"\n'},
     "", 1, ["src/platform/core/E.cpp:1", "level/GameManager.h"]),
    ("ui including the executable is a back edge",
     {"src/ui/U.cpp": '  #  include "app/App.h"\n'},
     "", 1, ["src/ui/U.cpp:1"]),
    ("SDL outside its backend folder",
     {"src/platform/render/R.cpp": "#include <SDL.h>\n", "src/platform/sdl/W.cpp": "#include <SDL2/SDL.h>\n"},
     "", 1, ["src/platform/render/R.cpp:1", "platform/sdl"]),
    ("Box2D and SQLite outside their folders",
     {"src/map/M.cpp": "#include <box2d/box2d.h>\n", "src/data/D.cpp": "#include <sqlite3.h>\n",
      "src/platform/physics/P.cpp": "#include <box2d/box2d.h>\n",
      "src/platform/storage/S.cpp": "#include <sqlite3.h>\n"},
     "", 1, ["src/map/M.cpp:1", "src/data/D.cpp:1"]),
    ("a folder without a place in the order",
     {"src/extras/E.cpp": '#include "level/A.h"\n'},
     "", 1, ["extras/"]),
    ("an exception no longer used is only noted",
     {"src/level/A.cpp": '#include "level/B.h"\n'},
     "src/level/A.cpp -> map/R.h\n", 0, ["no longer included"]),
    ("a malformed exception line is a usage error",
     {"src/level/A.cpp": "\n"},
     "src/level/A.cpp map/R.h\n", 2, ["expected 'file -> header'"]),
]


class IncludeOrder(unittest.TestCase):
    def test_cases(self):
        for label, files, exceptions, status, texts in CASES:
            with self.subTest(label):
                code, report = run_tree(files, exceptions)
                self.assertEqual(code, status, report)
                for text in texts:
                    self.assertIn(text, report)

    def test_fixture_with_a_back_edge_fails_and_names_it(self):
        code, report = run(HERE / "back_edge", HERE / "back_edge" / "allowed_back_edges.txt")
        self.assertEqual(code, 1, report)
        self.assertIn("src/level/GameManager.cpp:4: level/ may not include map/RenderMapManager.h", report)
        # The map's include of the hub points down and is not reported.
        self.assertNotIn("src/map/RenderMapManager.h", report.replace("include map/RenderMapManager.h", ""))

    def test_missing_source_folder_is_a_usage_error(self):
        with tempfile.TemporaryDirectory() as d:
            code, report = run(pathlib.Path(d), pathlib.Path(d) / "none.txt")
        self.assertEqual(code, 2, report)


if __name__ == "__main__":
    unittest.main()
