"""The full-resolution coast of GSHHG (the Global Self-consistent, Hierarchical, High-resolution Geography,
Wessel and Smith, NOAA; LGPL), as Debian ships it for GMT in the package gmt-gshhg-full, cut to a corridor of
about 10 km round every journey leg and kept beside this script (coast-gshhg-full.json.gz), so that the
routes are checked against the finest coast offline: the islets, headlands and sand cays that the Natural
Earth 10 m outline lacks or draws out of place.

python3 tools/content/fine_coast.py --extract   rewrite the corridor extract (needs the Debian packages gmt
                                                 and gmt-gshhg-full: `gmt coast -Df -M -W1`)
python3 tools/content/fine_coast.py             list every stretch of a leg that goes over land, beyond
                                                 3 km of a harbour, however short; exit 1 if one is not in
                                                 KNOWN
python3 tools/content/fine_coast.py --mend      redraw in routes.json every leg over land with points off
                                                 it (then build.py --routes, check.py, and --extract)

GSHHG gives the shore as lines cut at its bins, not as closed rings, so the extract also keeps, for each
0.05-degree cell of the corridor, whether one reference point of the cell lies on land, as GMT's own test
of GSHHG's closed polygons says (`gmt select -Df -N`; lakes count as land, their shores being left out). A
point is on land when its cell's reference point is and the shore crosses the segment between them an even
number of times, or the other way round: every point is placed on its own, so a crossing missed or counted
twice cannot carry along a leg. A leg point outside the corridor is an error (run --extract again).

The extract is `{"scale": [d, d], "translate": [lon0, lat0], "lines": [[x, y, dx, dy, ...], ...], "sea":
runs, "land": runs}` with the first point of each line on the integer grid and the others as steps from the
one before (longitude lon0 + x * d, latitude lat0 + y * d); `sea` and `land` list the cells (row * 4096 +
column) whose reference point is at sea or on land, as [gap, count, gap, count, ...] runs of keys."""

import glob
import gzip
import json
import math
import os
import subprocess
import sys

import geo
import route

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
EXTRACT = os.path.join(HERE, "coast-gshhg-full.json.gz")
REGION = (-101.0, 41.0, -1.0, 57.0)  # lon min, lon max, lat min, lat max: the game's seas and a degree round
GRID = 1e-5  # degrees, about a metre
CELL = 0.05  # degrees, the cells of the corridor and of the edge index
CORRIDOR_CELLS = 2  # cells either side of a leg's cells (about 10 km)
STEP_KM = 0.2
REPORT_KM = 0.0  # every stretch counts, however short


def journeys():
    """(name, points, harbour flags) of every shipped journey, points as (lat, lon)."""
    with open(os.path.join(ROOT, "assets", "tables", "countries.csv"), encoding="utf-8") as f:
        rows = [line.split(",") for line in f.read().split("\n")[1:]]
    pos = [(float(r[1]), float(r[2])) for r in rows]
    shown = [r[3] == "TRUE" for r in rows]
    for path in sorted(glob.glob(os.path.join(ROOT, "assets", "data", "journeys", "*.json"))):
        with open(path, encoding="utf-8") as f:
            j = json.load(f)
        pts, harbour = [], []
        for w in j["m_JourneyData"]:
            pts.append(pos[w["m_Index"]])
            harbour.append(shown[w["m_Index"]])
            for p in w["m_BonusPoints"]:
                pts.append(tuple(p))
                harbour.append(False)
        yield j["name"], pts, harbour


def cell(lat, lon):
    return (int((lat - REGION[2]) // CELL), int((lon - REGION[0]) // CELL))


def corridor():
    cells = set()
    for _, pts, _ in journeys():
        for i in range(len(pts) - 1):
            for lat, lon in geo.sample_leg(pts[i], pts[i + 1], 2.0):
                r, c = cell(lat, lon)
                for dr in range(-CORRIDOR_CELLS, CORRIDOR_CELLS + 1):
                    for dc in range(-CORRIDOR_CELLS, CORRIDOR_CELLS + 1):
                        cells.add((r + dr, c + dc))
    return cells


def extract():
    region = "/".join(f"{v:g}" for v in REGION)
    text = subprocess.run(["gmt", "coast", f"-R{region}", "-Df", "-M", "-W1/0.1p"], check=True,
                          capture_output=True, text=True).stdout
    keep = corridor()
    lines, current = [], []

    def flush():
        if len(current) >= 2:
            lines.append(list(current))
        current.clear()

    previous = None  # the last point read of this line, when it lies in a dropped cell
    for line in text.split("\n"):
        if not line or line.startswith(">"):
            flush()
            previous = None
            continue
        lon, lat = (float(v) for v in line.split()[:2])
        point = (round((lon - REGION[0]) / GRID), round((lat - REGION[2]) / GRID))
        if cell(lat, lon) in keep:
            # The edges into and out of a dropped cell are kept, so no crossing at the corridor's rim is
            # lost.
            if not current and previous is not None:
                current.append(previous)
            current.append(point)
            previous = None
        else:
            if current:
                current.append(point)
            flush()
            previous = point
    flush()
    # The state of one reference point per corridor cell, from GMT's own land test of GSHHG's closed
    # polygons (level 1: lakes count as land, as their shores are not in the extract).
    cells = sorted(keep)
    refs = "".join(f"{lon:.6f} {lat:.6f}\n" for lat, lon in (reference(r, c) for r, c in cells))
    sea_text = subprocess.run(["gmt", "select", f"-R{region}", "-Df", "-Nk/s/s/s/s"], input=refs, check=True,
                              capture_output=True, text=True).stdout
    sea_refs = set()
    for line in sea_text.split("\n"):
        if line.strip() and not line.startswith(">"):
            lon, lat = (float(v) for v in line.split()[:2])
            sea_refs.add(cell(lat, lon))
    flat = []
    for pts in lines:
        x0, y0 = pts[0]
        out = [x0, y0]
        for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
            out += [xb - xa, yb - ya]
        flat.append(out)
    with gzip.GzipFile(EXTRACT, "wb", mtime=0) as f:
        f.write(json.dumps({"scale": [GRID, GRID], "translate": [REGION[0], REGION[2]], "lines": flat,
                            "sea": run_lengths([k for k in map(cell_key, cells) if key_cell(k) in sea_refs]),
                            "land": run_lengths([k for k in map(cell_key, cells) if key_cell(k) not in sea_refs])},
                           separators=(",", ":")).encode("utf-8"))
    print(f"{EXTRACT}: {len(flat)} lines, {sum(len(l) // 2 for l in flat)} points, {len(cells)} cells "
          f"({len(cells) - len(sea_refs)} with their reference point on land)")


KEY_COLUMNS = 4096  # cell keys: row * KEY_COLUMNS + column (the region is 2,000 cells wide)


def cell_key(rc):
    return rc[0] * KEY_COLUMNS + rc[1]


def key_cell(k):
    return divmod(k, KEY_COLUMNS)


def run_lengths(keys):
    """Sorted cell keys as [first, count, gap to the next first, count, ...]."""
    out = []
    last = None
    for k in sorted(keys):
        if last is not None and k == last + 1:
            out[-1] += 1
        else:
            out += [k - (last + 1 if last is not None else 0), 1]
        last = k
    return out


def from_run_lengths(runs):
    keys = []
    at = 0
    for i in range(0, len(runs), 2):
        at += runs[i]
        keys.extend(range(at, at + runs[i + 1]))
        at += runs[i + 1]
    return keys


def reference(r, c):
    """A cell's reference point (lat, lon): off its centre and off the extract's grid, so that it lies on no
    shore vertex or edge."""
    return (REGION[2] + (r + 0.4937) * CELL + 0.3 * GRID, REGION[0] + (c + 0.5113) * CELL + 0.3 * GRID)


class FineCoast:
    """The shore edges of the extract, indexed by cell."""

    def __init__(self, path=EXTRACT):
        with gzip.open(path, "rt", encoding="utf-8") as f:
            data = json.load(f)
        (d, _), (x0, y0) = data["scale"], data["translate"]
        self.edges = {}
        for flat in data["lines"]:
            x, y = flat[0], flat[1]
            prev = (x0 + x * d, y0 + y * d)
            for k in range(2, len(flat), 2):
                x += flat[k]
                y += flat[k + 1]
                here = (x0 + x * d, y0 + y * d)
                e = (prev[0], prev[1], here[0], here[1])
                r0, c0 = cell(min(e[1], e[3]), min(e[0], e[2]))
                r1, c1 = cell(max(e[1], e[3]), max(e[0], e[2]))
                for r in range(r0, r1 + 1):
                    for c in range(c0, c1 + 1):
                        self.edges.setdefault((r, c), []).append(e)
                prev = here
        # Whether each corridor cell's reference point lies on land: every point of a cell is then known
        # from the shore crossings between it and that point, so no missed crossing carries along a leg.
        self.land = {}
        for k in from_run_lengths(data.get("sea", [])):
            self.land[key_cell(k)] = False
        for k in from_run_lengths(data.get("land", [])):
            self.land[key_cell(k)] = True

    def is_land(self, p):
        """Whether the point p (lat, lon) lies on land; None outside the extract's corridor."""
        rc = cell(*p)
        ref_land = self.land.get(rc)
        if ref_land is None:
            return None
        return ref_land != (self.crossings(reference(*rc), p) % 2 == 1)

    def crossings(self, a, b):
        """How many times the short step a-b, points (lat, lon), crosses the shore."""
        r0, c0 = cell(min(a[0], b[0]), min(a[1], b[1]))
        r1, c1 = cell(max(a[0], b[0]), max(a[1], b[1]))
        seen = set()
        count = 0
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                for e in self.edges.get((r, c), ()):
                    if e in seen:
                        continue
                    seen.add(e)
                    if geo._segments_cross(a[1], a[0], b[1], b[0], *e):
                        count += 1
        return count


class OutsideCorridor(Exception):
    """A leg goes where the extract holds no shore: run --extract again."""


def inland_stretches(coast, outline, a, b, a_is_harbour, b_is_harbour):
    """(km from a, km long) of each stretch of the leg a-b over land, 3 km round a harbour end left out.
    Each point is placed on its own against its cell's reference point, so one odd count cannot spread."""
    points = geo.sample_leg(a, b, STEP_KM)
    length = geo.great_circle_km(a, b)
    n = len(points) - 1
    stretches = []
    start = None
    for k in range(n + 1):
        km = length * k / n if n else 0.0
        free = (a_is_harbour and km < route.HARBOUR_TOLERANCE_KM) or (
            b_is_harbour and length - km < route.HARBOUR_TOLERANCE_KM)
        land = False if free else coast.is_land(points[k])
        if land is None:
            raise OutsideCorridor(f"{points[k]} on the leg {a}-{b} lies outside the extract's corridor: run "
                                  "fine_coast.py --extract")
        if land and start is None:
            start = km
        elif not land and start is not None:
            stretches.append((start, km - start))
            start = None
    if start is not None:
        stretches.append((start, length - start))
    return [s for s in stretches if s[1] >= REPORT_KM]


OFFSETS_KM = [0.25 * k for k in range(1, 21)] + [5.0 + 0.5 * k for k in range(1, 41)]  # tried in turn, nearest first, either side


def clear(coast, outline, a, b, a_is_harbour, b_is_harbour):
    return (not inland_stretches(coast, outline, a, b, a_is_harbour, b_is_harbour)
            and route.leg_land_km(outline, a, b, a_is_harbour, b_is_harbour, step_km=STEP_KM) == 0)


def offset(p, q, m, km):
    """The point `km` to the left of the course p-q (negative: to the right), from m."""
    lat = math.radians(m[0])
    dx = (q[1] - p[1]) * math.cos(lat)
    dy = q[0] - p[0]
    norm = math.hypot(dx, dy) or 1.0
    deg = km / geo.EARTH_RADIUS_KM * 180 / math.pi
    return (round(m[0] + dx / norm * deg, 3), round(m[1] - dy / norm * deg / math.cos(lat), 3))


def mend_piece(coast, outline, a, b, ha, hb):
    """Points to put between a and b so that every piece is clear of the fine shore ([] when it is clear
    already), or None when no point off the first stretch over land clears it."""
    stretches = inland_stretches(coast, outline, a, b, ha, hb)
    if not stretches:
        return []
    at, km = stretches[0]
    length = geo.great_circle_km(a, b)
    points = geo.sample_leg(a, b, STEP_KM)
    mid = points[min(len(points) - 1, int(round((at + km / 2) / length * (len(points) - 1))))]
    best = None
    for d in OFFSETS_KM:
        for side in (1, -1):
            c = offset(a, b, mid, side * (d + min(km, 10.0) / 2))
            if not outline.covers(*c) or outline.is_land(*c) or coast.is_land(c) is not False:
                continue
            try:
                first = inland_stretches(coast, outline, a, c, ha, False)
                second = inland_stretches(coast, outline, c, b, False, hb)
            except OutsideCorridor:
                continue
            coarse = (route.leg_land_km(outline, a, c, ha, False, step_km=STEP_KM) +
                      route.leg_land_km(outline, c, b, False, hb, step_km=STEP_KM))
            if coarse > 0:
                continue
            if not first and not second:
                return [c]
            # Keep the first point that at least shortens the land crossed, to mend the rest on the next pass.
            left = sum(s[1] for s in first + second)
            if best is None and left < sum(s[1] for s in stretches) - 0.1:
                best = [c]
    return best


def mend():
    """Redraws in routes.json every leg that goes over the fine shore, with points off the land it crosses."""
    import places

    coast = FineCoast()
    outline = geo.LandOutline(os.path.join(HERE, "coast-10m.json.gz"))
    by_key = {c[0]: c for c in places.COUNTRIES}
    path = os.path.join(HERE, "routes.json")
    with open(path, encoding="utf-8") as f:
        routes = json.load(f)
    failed = []
    for _ in range(PASSES):
        failed = mend_pass(coast, outline, by_key, routes, places)
        if not failed:
            break
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(routes, f, indent=1, sort_keys=True)
    for f in failed:
        print(f"not mended: {f}")
    return 1 if failed else 0


PASSES = 8


def mend_pass(coast, outline, by_key, routes, places):
    failed = []
    for a_key, b_key, via in places.JOURNEYS:
        key = f"{a_key}-{b_key}"
        stops = [a_key] + via + [b_key]
        legs = routes[key]
        for i in range(len(stops) - 1):
            p, q = by_key[stops[i]], by_key[stops[i + 1]]
            # A bonus point on land is dropped first: no point off the leg can clear a leg that starts there.
            chain = [(p[1], p[2])] + [tuple(x) for x in legs[i] if coast.is_land(tuple(x)) is not True] + [
                (q[1], q[2])]
            ends = [p[3]] + [False] * len(legs[i]) + [q[3]]
            out = [chain[0]]
            for k in range(len(chain) - 1):
                added = mend_piece(coast, outline, chain[k], chain[k + 1], ends[k], ends[k + 1])
                if added is None:
                    failed.append(f"{key} leg {i} piece {k}")
                    added = []
                out += added + [chain[k + 1]]
            legs[i] = [list(x) for x in out[1:-1]]
    return failed


# Legs allowed over land, as (journey, leg): none. A leg added here must say why.
KNOWN = set()


def main():
    if "--extract" in sys.argv:
        extract()
        return 0
    if "--mend" in sys.argv:
        return mend()
    coast = FineCoast()
    outline = geo.LandOutline(os.path.join(HERE, "coast-10m.json.gz"))
    found = 0
    new = 0
    journeys_with = 0
    for name, pts, harbour in journeys():
        here = 0
        for i in range(len(pts) - 1):
            for at, km in inland_stretches(coast, outline, pts[i], pts[i + 1], harbour[i], harbour[i + 1]):
                known = (name, i) in KNOWN
                print(f"{name}: leg {i} goes {km:.2f} km over land {at:.1f} km after {pts[i]}"
                      + (" (known, to redraw)" if known else ""))
                here += 1
                new += 0 if known else 1
        found += here
        journeys_with += 1 if here else 0
    print(f"{found} stretches over land in {journeys_with} journeys, {new} of them not known")
    return 1 if new else 0


if __name__ == "__main__":
    sys.exit(main())
