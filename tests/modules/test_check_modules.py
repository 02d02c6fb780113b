"""Runs scripts/check-modules against the small tree in tree/, as it is (no violation) and with one
fault added per case."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "check-modules")
TREE = os.path.join(HERE, "tree")
# A module whose presenter holds its concrete view controller.
DRIFT = os.path.join(HERE, "drift", "Drift")

HOME = "src/Controllers/Flow/HomeModule"
PRESENTER = HOME + "/ApplicationLogic/HomePresenter"
DRIFT_PRESENTER = "src/Controllers/Flow/Drift/ApplicationLogic/DriftPresenter"
NAMES_VC = "the presenter names the view controller type {}; it holds its view as WeakUserInterface<...ViewInterface>"
NO_WEAK_VIEW = "the presenter does not hold its view as WeakUserInterface<...ViewInterface>"

# name, files to add ({path: text}), text replacements in files of the tree ({path: (old, new)}),
# fixture modules to copy in ({source folder: destination}), the expected report lines.
FAULTS = [
    ("a module whose presenter holds its concrete view controller",
     {}, {}, {DRIFT: "src/Controllers/Flow/Drift"},
     [DRIFT_PRESENTER + ".cpp:3: the presenter includes DriftVC.h, its view controller's header; it sees its "
                        "view only through its view interface",
      DRIFT_PRESENTER + ".cpp:5: " + NAMES_VC.format("DriftVC"),
      DRIFT_PRESENTER + ".h: " + NO_WEAK_VIEW,
      DRIFT_PRESENTER + ".h:5: " + NAMES_VC.format("DriftVC"),
      DRIFT_PRESENTER + ".h:10: " + NAMES_VC.format("DriftVC"),
      DRIFT_PRESENTER + ".h:13: " + NAMES_VC.format("DriftVC")]),
    ("a presenter that names its view controller in code, beside its weak view",
     {}, {PRESENTER + ".h": ("class HomeViewInterface;\n", "class HomeViewInterface;\nclass HomeVC;\n")}, {},
     [PRESENTER + ".h:6: " + NAMES_VC.format("HomeVC")]),
    ("a presenter header that holds its view by a plain pointer",
     {}, {PRESENTER + ".h": ("WeakUserInterface<HomeViewInterface> userInterface_;",
                             "HomeViewInterface* userInterface_ = nullptr;")}, {},
     [PRESENTER + ".h: " + NO_WEAK_VIEW]),
    ("a table controller in a folder of its own beside the view",
     {HOME + "/UserInterface/Controller/HomeTableController.h": "#pragma once\n"}, {}, {},
     [HOME + "/UserInterface/Controller/HomeTableController.h: UserInterface/Controller/ is not a folder of the "
             "module recipe",
      HOME + "/UserInterface/Controller/HomeTableController.h: a Controller belongs in UserInterface/View/View/"]),
    ("files in folders the tree does not name",
     {HOME + "/List/HomeRow.h": "#pragma once\n", HOME + "/ApplicationLogic/Extra/Extra.cpp": ""}, {}, {},
     [HOME + "/ApplicationLogic/Extra/Extra.cpp: ApplicationLogic/Extra/ is not a folder of the module recipe",
      HOME + "/List/HomeRow.h: List/ is not a folder of the module recipe"]),
    ("roles in a folder of the tree that is not theirs",
     {HOME + "/ApplicationLogic/HomeDataSource.h": "#pragma once\n",
      HOME + "/UserInterface/View/Cell/HomeView.h": "#pragma once\n",
      HOME + "/UserInterface/View/View/BannerCell.cpp": ""}, {}, {},
     [HOME + "/ApplicationLogic/HomeDataSource.h: a DataSource belongs in ApplicationLogic/DataSource/",
      HOME + "/UserInterface/View/Cell/HomeView.h: a View belongs in UserInterface/View/View/",
      HOME + "/UserInterface/View/View/BannerCell.cpp: a Cell belongs in UserInterface/View/Cell/"]),
    ("a module without an assembly is named after its folder",
     {"src/Controllers/Flow/Notes/NotesVC.h": "#pragma once\n"}, {}, {},
     ["src/Controllers/Flow/Notes/NotesVC.h: a VC belongs in UserInterface/View/View/"]),
    ("a view interface that refines nothing",
     {}, {HOME + "/UserInterface/View/View/HomeViewInterface.h": (" : public BaseViewInterface", "")}, {},
     [HOME + "/UserInterface/View/View/HomeViewInterface.h: HomeViewInterface does not refine BaseViewInterface"]),
]


def run(root):
    result = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True, timeout=60)
    return result.returncode, result.stdout.splitlines()


def copy_tree(scratch):
    root = os.path.join(scratch, "tree")
    shutil.copytree(TREE, root)
    return root


class CheckModulesTest(unittest.TestCase):
    def test_the_clean_tree_passes(self):
        self.assertEqual(run(TREE), (0, ["modules: 2 modules checked, no violation"]))

    def test_each_fault_is_reported(self):
        for name, files, edits, modules, expected in FAULTS:
            with self.subTest(name), tempfile.TemporaryDirectory() as scratch:
                root = copy_tree(scratch)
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
                for source, destination in modules.items():
                    shutil.copytree(source, os.path.join(root, destination))
                self.assertEqual(run(root), (1, expected))

    def test_a_document_without_the_recipe_tree_stops_the_check(self):
        with tempfile.TemporaryDirectory() as scratch:
            root = copy_tree(scratch)
            path = os.path.join(root, "docs", "ARCHITECTURE.md")
            with open(path, encoding="utf-8") as f:
                text = f.read()
            with open(path, "w", encoding="utf-8") as f:
                f.write(text.replace("### The recipe", "### Notes"))
            result = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True,
                                    timeout=60)
            self.assertEqual(result.returncode, 2)
            self.assertIn("no module tree", result.stderr)


if __name__ == "__main__":
    unittest.main()
