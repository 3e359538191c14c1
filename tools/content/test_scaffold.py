"""The scaffolder's check (ctest Content.Scaffold): on a copy of today's content `build.py --scaffold` changes
nothing, since every place, journey, area and text of the tables here is in assets/ already; and a journey
taken out of the copy comes back with the route and distance of its tables."""

import filecmp
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))


def differences(a, b):
    found = []
    compare = filecmp.dircmp(a, b)
    found += [os.path.join(a, n) for n in compare.left_only + compare.right_only + compare.diff_files]
    found += [os.path.join(a, n) for n in compare.funny_files]
    for sub in compare.common_dirs:
        found += differences(os.path.join(a, sub), os.path.join(b, sub))
    return found


def scaffold(copy):
    subprocess.run([sys.executable, os.path.join(HERE, "build.py"), "--scaffold", "--assets", copy], check=True)


def main():
    with tempfile.TemporaryDirectory() as temp:
        copy = os.path.join(temp, "assets")
        shutil.copytree(ASSETS, copy)
        scaffold(copy)
        changed = differences(ASSETS, copy)
        for path in changed:
            print(f"build.py --scaffold changed {os.path.relpath(path, ASSETS)}: the tables of tools/content "
                  "and assets/ disagree")
        name = "Journey_001_Marseille_Toulon.json"
        shipped_path = os.path.join(ASSETS, "data", "journeys", name)
        os.remove(os.path.join(copy, "data", "journeys", name))
        scaffold(copy)
        with open(shipped_path, encoding="utf-8") as f:
            shipped = json.load(f)
        with open(os.path.join(copy, "data", "journeys", name), encoding="utf-8") as f:
            made = json.load(f)
        fields = ("m_Id", "m_JourneyData", "m_JourneyDistance")
        if any(shipped[k] != made[k] for k in fields):
            print(f"{name}: the scaffolded journey's route or distance differs from the shipped one")
            return 1
        return 1 if changed else 0


if __name__ == "__main__":
    sys.exit(main())
