"""Runs scripts/check-layers against the small tree in tree/, as it is (no violation) and with one
fault added per case."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "check-layers")
TREE = os.path.join(HERE, "tree")

# name, files to add ({path: text}), text replacements in files of the tree ({path: (old, new)}),
# folders to add, the expected report lines.
FAULTS = [
    ("include of a library it does not link",
     {"src/Core/Tick.cpp": '#include "Core/Clock.h"\n#include "Widgets/Window.h"\n'}, {}, [],
     ["src/Core/Tick.cpp:2: Core names src/Widgets/Window.h of Widgets"]),
    ("include relative to the including file's folder",
     {"src/Model/View.h": '#pragma once\n\n#include "../Widgets/Window.h"\n'}, {}, [],
     ["src/Model/View.h:3: Model names src/Widgets/Window.h of Widgets"]),
    ("include of a library only a linked library links",
     {}, {"docs/ARCHITECTURE.md": ("| Widgets, Model (private) |", "| Widgets |")}, [],
     ["src/Screens/Home/HomeScreen.h:4: Screens names src/Model/Record.h of Model"]),
    ("forward declaration in a namespace, of a type of a library it does not link",
     {"src/Model/Cursor.h": "#pragma once\n\nnamespace ui {\nclass Window;\n}\n"}, {}, [],
     ["src/Model/Cursor.h:4: Model names ui::Window of Widgets"]),
    ("forward declarations of types of a library it does not link, one per line",
     {"src/Widgets/List.cpp": "struct RecordFields;\n\nclass HomeScreen;\n"}, {}, [],
     ["src/Widgets/List.cpp:1: Widgets names RecordFields of Model",
      "src/Widgets/List.cpp:3: Widgets names HomeScreen of Screens"]),
    ("files of no library",
     {"src/Stray/Stray.cpp": "", "src/loose.h": "#pragma once\n"}, {}, [],
     ["src/Stray/Stray.cpp: belongs to no library (a path tells its library)",
      "src/loose.h: belongs to no library (a path tells its library)"]),
    ("file of two libraries",
     {"src/Model/Extra/Both.h": "#pragma once\n"},
     {"docs/ARCHITECTURE.md": ("| `src/Screens` |", "| `src/Screens`, `src/Model/Extra` |")}, [],
     ["src/Model/Extra/Both.h: belongs to Model and Screens (a path tells its library)"]),
    ("folders whose paths differ only by letter case",
     {"src/Model/Parts/Part.h": "#pragma once\n"}, {}, ["src/Model/parts"],
     ["src/Model/Parts: differs only by letter case from src/Model/parts"]),
]


def run(root):
    result = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True, timeout=60)
    return result.returncode, result.stdout.splitlines()


class CheckLayersTest(unittest.TestCase):
    def test_the_clean_tree_passes(self):
        self.assertEqual(run(TREE), (0, ["layers: 7 files checked, no violation"]))

    def test_each_fault_is_reported(self):
        for name, files, edits, folders, expected in FAULTS:
            with self.subTest(name), tempfile.TemporaryDirectory() as scratch:
                root = os.path.join(scratch, "tree")
                shutil.copytree(TREE, root)
                for path, text in files.items():
                    os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                    with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                        f.write(text)
                for path, (old, new) in edits.items():
                    with open(os.path.join(root, path), encoding="utf-8") as f:
                        text = f.read()
                    self.assertIn(old, text)
                    with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                        f.write(text.replace(old, new))
                for folder in folders:
                    os.makedirs(os.path.join(root, folder), exist_ok=True)
                    if len(os.listdir(os.path.dirname(os.path.join(root, folder)))) < 2:
                        self.skipTest("this file system does not tell letter case apart")
                self.assertEqual(run(root), (1, expected))


if __name__ == "__main__":
    unittest.main()
