#!/usr/bin/env python3
"""Figures of the browser build in headless Chromium (scripts/web-bench): the download, gzip-compressed;
page load to the first frame; the frame times of the hangar and of the voyage beside the bare WebGL 2
baseline page (web/bench/baseline.html), all at 540 x 960. A frame's time is its work, measured around
each animation frame of the page, waiting for one of its pixels (as bench/ does on the desktop)."""
import gzip
import json
import os
import sqlite3
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SITE = ROOT / "build-web" / "site"
GAME = ROOT / "build" / "tidewake"
DATE = "2026-03-14 10:00"
MEASURED = 200

TO_HANGAR = """frames 10
wait 3
tap AcceptGTUButton
wait 1.5
expect-screen Hangar
"""
# Toulon is the journey a new player may take from Marseille.
TO_SEA = TO_HANGAR + """tap PlayButton
wait 1
expect-screen Destination
tap DestinationElementButton 1
wait 0.6
tap OverviewButton
wait 1
expect-screen Overview
tap StartButton
wait 2
expect-screen Level
"""


def run_page(folder, page, until):
    command = [sys.executable, str(ROOT / "web" / "serve.py"), "--root", str(SITE), "--port", "0",
               "--test-dir", str(folder), "--open", page, "--until", until, "--timeout", "280"]
    subprocess.run(command, check=True, env={**os.environ, "TIDEWAKE_SERVE_QUIET": "1"})
    return json.loads((folder / "report" / until).read_text())


def summary(times):
    ordered = sorted(times)
    return (f"mean {statistics.fmean(times):6.2f} ms, median {statistics.median(times):6.2f} ms, "
            f"90th percentile {ordered[int(len(ordered) * 0.9)]:6.2f} ms ({len(times)} frames)")


def main():
    if not (SITE / "tidewake.wasm").exists() or not GAME.exists():
        sys.exit("web/bench.py: build the desktop and the browser builds first (scripts/web)")
    sizes = {name: len(gzip.compress((SITE / name).read_bytes(), 9))
             for name in ("tidewake.wasm", "tidewake.js", "tidewake.data")}
    with tempfile.TemporaryDirectory(prefix="tidewake-web-bench-") as temp:
        folder = Path(temp)
        # A saved game with a boat, made by the desktop game's own grant command.
        data = folder / "data"
        subprocess.run([str(GAME), "grant", "boat", "0", "--data-dir", str(data)], check=True,
                       env={**os.environ, "TIDEWAKE_DATE": DATE}, stdout=subprocess.DEVNULL)
        # The browser's SQLite has no write-ahead log: the seed is handed over with a rollback journal.
        seed = folder / "seed.sqlite3"
        seed.write_bytes((data / "prefs.sqlite3").read_bytes())
        # The tutorial played, as the figures are of the screens (its steps hold them until followed).
        orders = [json.loads(path.read_text())["m_OrderID"]
                  for path in (ROOT / "assets" / "data" / "tutorial").glob("*.json")]
        with sqlite3.connect(seed) as database:
            database.execute("PRAGMA journal_mode=DELETE")
            database.execute("UPDATE prefs SET value = ? WHERE key = 'TutorialOrderID'", (max(orders) + 1,))
            database.execute("UPDATE prefs SET value = ? WHERE key = 'TutorialRandomIDs'",
                             (json.dumps({"m_Array": sorted(o for o in orders if o < 0)}),))
        database.close()
        (folder / "hangar.txt").write_text(TO_HANGAR + f"frames {MEASURED}\n")
        (folder / "voyage.txt").write_text(TO_SEA + f"frames {MEASURED}\n")
        (folder / "baseline.html").write_text((ROOT / "web" / "bench" / "baseline.html").read_text())
        common = "fixed-dt=0.0166667&size=540x960&date=" + DATE.replace(" ", "+")
        hangar = run_page(folder, f"index.html?script=/test/hangar.txt&seed=/test/seed.sqlite3&{common}"
                          "&report=/test/report/hangar",
                          "hangar/result.json")
        voyage = run_page(folder, f"index.html?script=/test/voyage.txt&seed=/test/seed.sqlite3&{common}"
                          "&report=/test/report/voyage", "voyage/result.json")
        baseline = run_page(folder, "test/baseline.html?report=/test/report/baseline", "baseline/result.json")
    for name, result in (("hangar", hangar), ("voyage", voyage)):
        if result["status"] != 0:
            printed = "\n".join(result.get("output", []))
            sys.exit(f"web/bench.py: the {name} run failed in the browser (status {result['status']}):\n{printed}")
    total = sum(sizes.values())
    print(f"browser: {hangar.get('renderer', '')}")
    for name, size in sizes.items():
        print(f"download {name:14s} {size / 1e6:6.2f} MB gzip-compressed")
    print(f"download total          {total / 1e6:6.2f} MB gzip-compressed (goal: at most 10 MB)")
    print(f"page load to first frame {hangar['firstFrameMs']:7.0f} ms (from 127.0.0.1, nothing cached)")
    print(f"hangar frames    {summary(hangar['frameMs'][-MEASURED:])}")
    print(f"voyage frames    {summary(voyage['frameMs'][-MEASURED:])}")
    print(f"bare baseline    {summary(baseline['frameMs'])}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
