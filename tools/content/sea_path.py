"""Shortest sea paths, for the distance rule and for legs that need a route through a narrow passage.

python3 tools/content/sea_path.py                 every journey's stated distance over its shortest sea path
                                                  (exit 1 when one is over MAX_RATIO)
python3 tools/content/sea_path.py --fine FROM-TO  redraws in routes.json every piece of that journey's legs
                                                  that crosses the fine shore (fine_coast.py) by the shortest
                                                  path clear of both shores; then build.py --routes,
                                                  check.py and fine_coast.py --extract

The shortest sea path of a journey runs from its departure to its destination harbour over the Natural Earth
10 m land raster of coast-10m.json.gz (0.02 degrees, about 2 km; 1.5 km round each harbour stay open, as
the land data often draws a bay closed; the waters in CLOSED are shut), in steps to any of the 16 nearest cells, and is then pulled straight
where the raster allows, so it follows the great circle at sea to within a few tenths of a percent. It
ignores the journey's hidden waypoints: it is what a skipper would sail between the two harbours."""

import heapq
import json
import math
import os
import sys

import geo
import route

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
MAX_RATIO = 1.25
STEPS = [(dr, dc) for dr in range(-2, 3) for dc in range(-2, 3)
         if (dr or dc) and math.gcd(abs(dr), abs(dc)) == 1]


def _astar(rows, cols, blocked, pos, start, goal):
    """Shortest path of cells (row, col) from start to goal on a raster, None when there is none.
    `blocked(r, c)` says a cell is closed; `pos(r, c)` gives its centre (lat, lon)."""
    goal_pos = pos(*goal)
    frontier = [(0.0, start)]
    came = {start: None}
    spent = {start: 0.0}
    while frontier:
        _, cur = heapq.heappop(frontier)
        if cur == goal:
            path = []
            while cur is not None:
                path.append(cur)
                cur = came[cur]
            return path[::-1]
        g0 = spent[cur]
        cp = pos(*cur)
        for dr, dc in STEPS:
            r, c = cur[0] + dr, cur[1] + dc
            if not (0 <= r < rows and 0 <= c < cols) or blocked(r, c):
                continue
            # A knight's step passes over the two cells beside its middle: both must be open.
            if abs(dr) == 2:
                sr = 1 if dr > 0 else -1
                if blocked(cur[0] + sr, cur[1]) or blocked(cur[0] + sr, cur[1] + dc):
                    continue
            elif abs(dc) == 2:
                sc = 1 if dc > 0 else -1
                if blocked(cur[0], cur[1] + sc) or blocked(cur[0] + dr, cur[1] + sc):
                    continue
            np_ = pos(r, c)
            g = g0 + geo.great_circle_km(cp, np_)
            if g < spent.get((r, c), 1e18) - 1e-9:
                spent[(r, c)] = g
                came[(r, c)] = cur
                heapq.heappush(frontier, (g + geo.great_circle_km(np_, goal_pos), (r, c)))
    return None


def _pull(points, clear):
    """The path through `points` with every point dropped that a straight clear leg can skip."""
    out = [points[0]]
    i = 0
    while i < len(points) - 1:
        j = len(points) - 1
        while j > i + 1 and not clear(points[i], points[j]):
            # Halve the look-ahead quickly on long paths, then step.
            j = max(i + 1, (i + j) // 2) if j - i > 64 else j - 1
        out.append(points[j])
        i = j
    return out


# Waters the 10 m raster leaves open that a sailing yacht cannot take, or that the finest coast closes
# (south, north, west, east): the Riviere Salee between Guadeloupe's two islands (bridges), Simpson Bay
# Lagoon on Saint Martin (bridges, and its channels are narrower than the fine coast's resolution), and
# Florida Bay behind the Keys (one to two metres deep; a keelboat sails outside the Keys).
CLOSED = [
    (16.235, 16.36, -61.58, -61.515),
    (18.025, 18.058, -63.14, -63.04),
    (24.75, 25.4, -81.25, -80.38),
]
# Round a harbour the raster is opened this far (the land data often draws the harbour's bay closed), less
# than the route check's 3 km so that the path cannot cut across a narrow island from its harbour.
HARBOUR_OPEN_KM = 1.5


def shortest_sea_path(mask, a, b, open_km=HARBOUR_OPEN_KM):
    """The shortest sea path (points) between the harbours a and b (lat, lon) on the land raster."""
    def near_harbour(p):
        return min(geo.great_circle_km(p, a), geo.great_circle_km(p, b)) < open_km

    def closed(p):
        return any(s <= p[0] <= n and w <= p[1] <= e for s, n, w, e in CLOSED)

    def pos(r, c):
        return (mask.LAT_MIN + (r + 0.5) * mask.cell, mask.LON_MIN + (c + 0.5) * mask.cell)

    ends = {mask.cell_of(*a), mask.cell_of(*b)}

    def blocked(r, c):
        p = pos(r, c)
        return (r, c) not in ends and ((mask.raster[r * mask.cols + c] == 1 and not near_harbour(p)) or closed(p))

    def clear(p, q):
        for s in geo.sample_leg(p, q, 1.0):
            if (mask.is_land(*s) and not near_harbour(s)) or closed(s):
                return False
        return True

    if clear(a, b):
        return [a, b]
    path = _astar(mask.rows, mask.cols, blocked, pos, mask.cell_of(*a), mask.cell_of(*b))
    if path is None:
        if open_km < route.HARBOUR_TOLERANCE_KM:
            return shortest_sea_path(mask, a, b, route.HARBOUR_TOLERANCE_KM)
        raise RuntimeError(f"no sea path from {a} to {b}")
    points = [a] + [pos(*rc) for rc in path[1:-1]] + [b]
    return _pull(points, clear)


def shortest_sea_km(mask, a, b):
    """Length of the shortest sea path between the harbours a and b (lat, lon) on the land raster."""
    return geo.route_km(shortest_sea_path(mask, a, b))


def measure():
    import places

    mask = geo.LandMask(os.path.join(HERE, "coast-10m.json.gz"))
    by_key = {c[0]: c for c in places.COUNTRIES}
    worst = []
    for a_key, b_key, _ in places.JOURNEYS:
        key = f"{a_key}-{b_key}"
        stated = journey_km(key)
        a, b = by_key[a_key], by_key[b_key]
        shortest = shortest_sea_km(mask, (a[1], a[2]), (b[1], b[2]))
        ratio = stated / shortest
        worst.append((ratio, key, stated, shortest))
        print(f"{key:32} stated {stated:6.0f} km, shortest sea path {shortest:7.1f} km, ratio {ratio:.3f}")
    over = [w for w in worst if w[0] > MAX_RATIO]
    for ratio, key, stated, shortest in sorted(over, reverse=True):
        print(f"over {MAX_RATIO}: {key} {ratio:.3f}")
    print(f"{len(worst)} journeys, ratio {min(worst)[0]:.3f} to {max(worst)[0]:.3f}, {len(over)} over {MAX_RATIO}")
    return 1 if over else 0


def journey_km(key):
    """The stated distance of a journey (its asset's m_JourneyDistance, km)."""
    import glob

    a_key, b_key = key.split("-")
    for path in glob.glob(os.path.join(ROOT, "assets", "data", "journeys", f"Journey_*_{a_key}_{b_key}.json")):
        with open(path, encoding="utf-8") as f:
            return float(json.load(f)["m_JourneyDistance"])
    raise KeyError(key)


FINE_CELL = 0.002  # degrees, about 200 m
FINE_MARGIN = 0.06  # degrees round a piece's ends


def fine_piece(coast, outline, a, b, ha, hb, margin=FINE_MARGIN, cell=FINE_CELL):
    """Points between a and b that take the piece round the fine shore and the 10 m outline by the shortest
    way, or None when the raster finds no way."""
    import fine_coast

    FINE_MARGIN = margin
    FINE_CELL = cell
    lat0 = min(a[0], b[0]) - FINE_MARGIN
    lon0 = min(a[1], b[1]) - FINE_MARGIN
    rows = int((max(a[0], b[0]) + FINE_MARGIN - lat0) / FINE_CELL) + 1
    cols = int((max(a[1], b[1]) + FINE_MARGIN - lon0) / FINE_CELL) + 1
    harbours = [p for p, h in ((a, ha), (b, hb)) if h]

    def pos(r, c):
        return (lat0 + (r + 0.5) * FINE_CELL, lon0 + (c + 0.5) * FINE_CELL)

    cache = {}

    def blocked(r, c):
        if (r, c) not in cache:
            p = pos(r, c)
            if any(geo.great_circle_km(p, h) < route.HARBOUR_TOLERANCE_KM for h in harbours):
                cache[(r, c)] = False
            else:
                cache[(r, c)] = coast.is_land(p) is not False or outline.is_land(*p)
        return cache[(r, c)]

    def cell_of(p):
        return (int((p[0] - lat0) / FINE_CELL), int((p[1] - lon0) / FINE_CELL))

    # The piece's own ends stay open: a bonus point close to a shore may share its cell with land.
    for end in (a, b):
        cache[cell_of(end)] = False
    path = _astar(rows, cols, blocked, pos, cell_of(a), cell_of(b))
    if path is None:
        return None
    points = [a] + [tuple(round(v, 3) for v in pos(*rc)) for rc in path[1:-1]] + [b]
    ends = {a: ha, b: hb}

    def clear(p, q):
        try:
            return (not fine_coast.inland_stretches(coast, outline, p, q, ends.get(p, False), ends.get(q, False))
                    and route.leg_land_km(outline, p, q, ends.get(p, False), ends.get(q, False),
                                          step_km=fine_coast.STEP_KM) == 0)
        except fine_coast.OutsideCorridor:
            return False

    return _pull(points, clear)[1:-1]


def _drop_needless(coast, outline, chain, first_is_harbour, last_is_harbour):
    """The chain without each bonus point whose two pieces can be sailed as one, clear of both shores; a
    bonus point on a piece that still crosses land goes too when the piece without it is clear."""
    import fine_coast

    def harbour(k, pts):
        return (k == 0 and first_is_harbour) or (k == len(pts) - 1 and last_is_harbour)

    def clear(pts, i, j):
        a, b = pts[i], pts[j]
        try:
            return (not fine_coast.inland_stretches(coast, outline, a, b, harbour(i, pts), harbour(j, pts))
                    and route.leg_land_km(outline, a, b, harbour(i, pts), harbour(j, pts),
                                          step_km=fine_coast.STEP_KM) == 0)
        except fine_coast.OutsideCorridor:
            return False

    pts = list(chain)
    k = 1
    while k < len(pts) - 1:
        if clear(pts, k - 1, k + 1):
            del pts[k]
        else:
            k += 1
    return pts


def fine(keys):
    import fine_coast
    import places

    coast = fine_coast.FineCoast()
    outline = geo.LandOutline(os.path.join(HERE, "coast-10m.json.gz"))
    by_key = {c[0]: c for c in places.COUNTRIES}
    path = os.path.join(HERE, "routes.json")
    with open(path, encoding="utf-8") as f:
        routes = json.load(f)
    failed = 0
    for a_key, b_key, via in places.JOURNEYS:
        key = f"{a_key}-{b_key}"
        if key not in keys:
            continue
        stops = [a_key] + via + [b_key]
        for i in range(len(stops) - 1):
            p, q = by_key[stops[i]], by_key[stops[i + 1]]
            chain = [(p[1], p[2])] + [tuple(x) for x in routes[key][i]] + [(q[1], q[2])]
            ends = [p[3]] + [False] * len(routes[key][i]) + [q[3]]
            out = [chain[0]]
            for k in range(len(chain) - 1):
                a, b = chain[k], chain[k + 1]
                try:
                    over = fine_coast.inland_stretches(coast, outline, a, b, ends[k], ends[k + 1])
                except fine_coast.OutsideCorridor:
                    over = True
                added = fine_piece(coast, outline, a, b, ends[k], ends[k + 1]) if over else []
                if added is None:
                    added = fine_piece(coast, outline, a, b, ends[k], ends[k + 1], margin=3 * FINE_MARGIN)
                if over and added == []:
                    # A piece shorter than a few cells of the raster: again on cells a quarter as wide.
                    added = fine_piece(coast, outline, a, b, ends[k], ends[k + 1], margin=FINE_MARGIN / 4,
                                       cell=FINE_CELL / 4)
                if added is None:
                    print(f"{key} leg {i} piece {k}: no way found")
                    failed += 1
                    added = []
                elif added:
                    print(f"{key} leg {i} piece {k}: {len(added)} points")
                out += [tuple(x) for x in added] + [b]
            out = _drop_needless(coast, outline, out, ends[0], ends[-1])
            routes[key][i] = [[round(v, 3) for v in x] for x in out[1:-1]]
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(routes, f, indent=1, sort_keys=True)
    return 1 if failed else 0


def main():
    if "--fine" in sys.argv:
        return fine(set(sys.argv[sys.argv.index("--fine") + 1:]))
    return measure()


if __name__ == "__main__":
    sys.exit(main())
