"""Finds sea routes round land for journey legs: the bonus points of the journeys come from here."""

import heapq
import math

import geo

HARBOUR_TOLERANCE_KM = 3.0


def leg_land_km(mask, a, b, a_is_harbour, b_is_harbour, margin_cells=0, step_km=1.0):
    """Kilometres of the leg a-b that lie on land, leaving out the stretch next to a harbour end
    (harbours lie inside bays and river mouths that the land data draws closed)."""
    points = geo.sample_leg(a, b, step_km)
    length = geo.great_circle_km(a, b)
    land = 0.0
    for k, p in enumerate(points):
        t = k / (len(points) - 1) if len(points) > 1 else 0
        if a_is_harbour and t * length < HARBOUR_TOLERANCE_KM:
            continue
        if b_is_harbour and (1 - t) * length < HARBOUR_TOLERANCE_KM:
            continue
        if _land_near(mask, p, margin_cells):
            land += step_km
    return land


def _land_near(mask, p, margin_cells):
    if margin_cells == 0:
        return mask.is_land(*p)
    for dr in range(-margin_cells, margin_cells + 1):
        for dc in range(-margin_cells, margin_cells + 1):
            if mask.is_land(p[0] + dr * mask.cell, p[1] + dc * mask.cell):
                return True
    return False


def find_bonus_points(mask, a, b, a_is_harbour, b_is_harbour):
    """Intermediate (lat, lon) points that take the leg a-b round land; empty when the direct leg is clear."""
    if leg_land_km(mask, a, b, a_is_harbour, b_is_harbour) == 0:
        return []
    span = max(abs(a[0] - b[0]), abs(a[1] - b[1]))
    cell = 0.04 if span < 3 else 0.08 if span < 8 else 0.2
    while True:
        try:
            bonus = _route(mask, a, b, a_is_harbour, b_is_harbour, span, cell)
            return _refine(mask, a, b, a_is_harbour, b_is_harbour, bonus, cell)
        except RuntimeError:
            if cell <= mask.cell:
                raise
            cell = max(mask.cell, cell / 2)


def _refine(mask, a, b, a_is_harbour, b_is_harbour, bonus, cell):
    """Routes again, on a finer grid, every step of a coarse route that still touches land."""
    if cell <= mask.cell * 2:
        return bonus
    pts = [a] + [tuple(p) for p in bonus] + [b]
    out = []
    for i in range(len(pts) - 1):
        ha, hb = i == 0 and a_is_harbour, i == len(pts) - 2 and b_is_harbour
        if leg_land_km(mask, pts[i], pts[i + 1], ha, hb) > 0:
            span = max(abs(pts[i][0] - pts[i + 1][0]), abs(pts[i][1] - pts[i + 1][1]))
            finer = min(cell / 2, 0.04)
            out.extend(_refine(mask, pts[i], pts[i + 1], ha, hb,
                               _route(mask, pts[i], pts[i + 1], ha, hb, span, finer), finer))
        if i < len(pts) - 2:
            out.append(pts[i + 1])
    return out


def _route(mask, a, b, a_is_harbour, b_is_harbour, span, cell):
    margin = max(1.5, 0.35 * span)
    lat0, lat1 = min(a[0], b[0]) - margin, max(a[0], b[0]) + margin
    lon0, lon1 = min(a[1], b[1]) - margin, max(a[1], b[1]) + margin
    rows = int((lat1 - lat0) / cell) + 1
    cols = int((lon1 - lon0) / cell) + 1
    fine = max(1, int(round(cell / mask.cell)))

    def blocked(r, c):
        lat = lat0 + r * cell
        lon = lon0 + c * cell
        pad = 0 if cell <= mask.cell else 1
        for dr in range(-pad, fine + pad):
            for dc in range(-pad, fine + pad):
                if mask.is_land(lat + dr * mask.cell, lon + dc * mask.cell):
                    return True
        return False

    cache = {}

    def near_harbour(r, c):
        p = (lat0 + r * cell, lon0 + c * cell)
        return (a_is_harbour and geo.great_circle_km(p, a) < HARBOUR_TOLERANCE_KM) or (
            b_is_harbour and geo.great_circle_km(p, b) < HARBOUR_TOLERANCE_KM)

    def sea(r, c):
        key = (r, c)
        if key not in cache:
            cache[key] = 0 <= r < rows and 0 <= c < cols and (near_harbour(r, c) or not blocked(r, c))
        return cache[key]

    def nearest_sea(p):
        r0 = int(round((p[0] - lat0) / cell))
        c0 = int(round((p[1] - lon0) / cell))
        for radius in range(0, 40):
            best = None
            for r in range(r0 - radius, r0 + radius + 1):
                for c in range(c0 - radius, c0 + radius + 1):
                    if max(abs(r - r0), abs(c - c0)) == radius and sea(r, c):
                        d = (r - r0) ** 2 + (c - c0) ** 2
                        if best is None or d < best[0]:
                            best = (d, (r, c))
            if best:
                return best[1]
        raise RuntimeError(f"no sea near {p}")

    def pos(rc):
        return (lat0 + rc[0] * cell, lon0 + rc[1] * cell)

    def cost(p, q):
        lat = math.radians((p[0] + q[0]) / 2)
        return math.hypot(p[0] - q[0], (p[1] - q[1]) * math.cos(lat))

    start, goal = nearest_sea(a), nearest_sea(b)
    goal_pos = pos(goal)
    frontier = [(0.0, start)]
    came = {start: None}
    spent = {start: 0.0}
    while frontier:
        _, current = heapq.heappop(frontier)
        if current == goal:
            break
        cp = pos(current)
        for dr in (-1, 0, 1):
            for dc in (-1, 0, 1):
                if dr == dc == 0:
                    continue
                nxt = (current[0] + dr, current[1] + dc)
                if not sea(*nxt):
                    continue
                np_ = pos(nxt)
                g = spent[current] + cost(cp, np_)
                if nxt not in spent or g < spent[nxt]:
                    spent[nxt] = g
                    came[nxt] = current
                    heapq.heappush(frontier, (g + cost(np_, goal_pos), nxt))
    if goal not in came:
        raise RuntimeError(f"no sea route from {a} to {b}")
    path = []
    node = goal
    while node is not None:
        path.append(pos(node))
        node = came[node]
    path.reverse()
    path = [a] + path + [b]

    bonus = []
    i = 0
    while i < len(path) - 1:
        j = len(path) - 1
        while j > i + 1:
            ok = leg_land_km(mask, path[i], path[j], i == 0 and a_is_harbour, j == len(path) - 1 and b_is_harbour,
                             margin_cells=0) == 0
            if ok:
                break
            j -= 1
        if j < len(path) - 1:
            bonus.append((round(path[j][0], 3), round(path[j][1], 3)))
        i = j
    return bonus
