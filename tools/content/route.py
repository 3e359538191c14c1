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


CLEARANCE_KM = 5.0
LOOK_AHEAD = 80
KM_PER_DEG = geo.EARTH_RADIUS_KM * math.pi / 180


class _Sea:
    """Distances to the nearest land on the cells of the land mask, capped at CLEARANCE_KM, with the
    stretch round a harbour end left free (the land data draws its bay closed)."""

    def __init__(self, mask, harbours):
        self.mask = mask
        self.harbours = harbours
        self.cache = {}

    def pos(self, rc):
        m = self.mask
        return (m.LAT_MIN + (rc[0] + 0.5) * m.cell, m.LON_MIN + (rc[1] + 0.5) * m.cell)

    def land_km(self, rc):
        """Kilometres from the cell to the nearest land cell, CLEARANCE_KM when none is nearer."""
        if rc in self.cache:
            return self.cache[rc]
        m = self.mask
        lat = self.pos(rc)[0]
        dy = m.cell * KM_PER_DEG
        dx = dy * math.cos(math.radians(lat))
        nr, nc = int(CLEARANCE_KM / dy) + 1, int(CLEARANCE_KM / dx) + 1
        best = CLEARANCE_KM
        for r in range(rc[0] - nr, rc[0] + nr + 1):
            if not 0 <= r < m.rows:
                continue
            base = r * m.cols
            for c in range(rc[1] - nc, rc[1] + nc + 1):
                if 0 <= c < m.cols and m.raster[base + c]:
                    best = min(best, math.hypot((r - rc[0]) * dy, (c - rc[1]) * dx))
        self.cache[rc] = best
        return best

    def harbour_km(self, p):
        return min((geo.great_circle_km(p, h) for h in self.harbours), default=1e9)

    def wanted_km(self, p):
        """Clearance a route keeps at p: the full one at sea, less and less near a harbour end."""
        return max(0.0, min(CLEARANCE_KM, self.harbour_km(p) - HARBOUR_TOLERANCE_KM))


def find_bonus_points(mask, a, b, a_is_harbour, b_is_harbour):
    """Intermediate (lat, lon) points that take the leg a-b round land, CLEARANCE_KM off the coast where
    the sea allows it; empty when the direct leg keeps that clearance."""
    sea = _Sea(mask, [p for p, h in ((a, a_is_harbour), (b, b_is_harbour)) if h])
    if _clear(sea, a, b, a_is_harbour, b_is_harbour, CLEARANCE_KM):
        return []
    path = _grid_route(sea, a, b)
    return _pull(sea, path, a_is_harbour, b_is_harbour)


def _clear(sea, a, b, a_is_harbour, b_is_harbour, need_km):
    """Whether every point of the leg a-b keeps need_km from land (the check's harbour stretch aside)."""
    length = geo.great_circle_km(a, b)
    points = geo.sample_leg(a, b, 0.5)
    for k, p in enumerate(points):
        t = k / (len(points) - 1) if len(points) > 1 else 0
        if (a_is_harbour and t * length < HARBOUR_TOLERANCE_KM) or (b_is_harbour and (1 - t) * length < HARBOUR_TOLERANCE_KM):
            continue
        rc = sea.mask.cell_of(*p)
        if sea.mask.is_land(*p):
            return False
        if sea.land_km(rc) < min(need_km, sea.wanted_km(p)):
            return False
    return True


def _grid_route(sea, a, b):
    """Cheapest path over the mask cells from a to b, the cost of a step growing near the coast."""
    mask = sea.mask
    start, goal = mask.cell_of(*a), mask.cell_of(*b)
    goal_pos = sea.pos(goal)

    def free(rc):
        if not (0 <= rc[0] < mask.rows and 0 <= rc[1] < mask.cols):
            return False
        p = sea.pos(rc)
        if sea.harbour_km(p) < HARBOUR_TOLERANCE_KM:
            return True
        return not mask.raster[rc[0] * mask.cols + rc[1]]

    def penalty(rc):
        if mask.raster[rc[0] * mask.cols + rc[1]]:
            return 5.0
        want = sea.wanted_km(sea.pos(rc))
        if want <= 0:
            return 1.0
        return 1.0 + 4.0 * max(0.0, want - sea.land_km(rc)) / CLEARANCE_KM

    frontier = [(0.0, start)]
    came = {start: None}
    spent = {start: 0.0}
    steps = [(dr, dc) for dr in (-1, 0, 1) for dc in (-1, 0, 1) if dr or dc]
    while frontier:
        _, current = heapq.heappop(frontier)
        if current == goal:
            break
        cp = sea.pos(current)
        g0 = spent[current]
        for dr, dc in steps:
            nxt = (current[0] + dr, current[1] + dc)
            if not free(nxt):
                continue
            np_ = sea.pos(nxt)
            g = g0 + geo.great_circle_km(cp, np_) * penalty(nxt)
            if g < spent.get(nxt, 1e18):
                spent[nxt] = g
                came[nxt] = current
                heapq.heappush(frontier, (g + 1.2 * geo.great_circle_km(np_, goal_pos), nxt))
    if goal not in came:
        raise RuntimeError(f"no sea route from {a} to {b}")
    path = []
    node = goal
    while node is not None:
        path.append(node)
        node = came[node]
    path.reverse()
    return [a] + [sea.pos(rc) for rc in path[1:-1]] + [b], [sea.land_km(rc) for rc in path]


def _pull(sea, route, a_is_harbour, b_is_harbour):
    """Straightens the grid path: from each kept point, the farthest point of the path it sees without
    coming nearer to land than the path itself did (a short run of hidden points does not end the look)."""
    points, clearances = route
    bonus = []
    i, last = 0, len(points) - 1
    while i < last:
        best, floor, misses = i + 1, clearances[i], 0
        for j in range(i + 1, last + 1):
            floor = min(floor, clearances[j])
            # A path point next to a harbour may lie on the land drawn over its bay: only the end may.
            if (j == last or not sea.mask.is_land(*points[j])) and _clear(
                    sea, points[i], points[j], i == 0 and a_is_harbour, j == last and b_is_harbour, floor - 0.5):
                best, misses = j, 0
            else:
                misses += 1
                if misses > LOOK_AHEAD:
                    break
        if best < last:
            bonus.append((round(points[best][0], 3), round(points[best][1], 3)))
        i = best
    return _drop(sea, [points[0]] + bonus + [points[-1]], a_is_harbour, b_is_harbour)


def _drop(sea, pts, a_is_harbour, b_is_harbour):
    """Leaves out every kept point its two neighbours can do without, at the clearance the three keep."""
    pts = list(pts)
    k = 1
    while k < len(pts) - 1:
        need = min(sea.land_km(sea.mask.cell_of(*p)) for p in pts[k - 1 : k + 2]) - 0.5
        if _clear(sea, pts[k - 1], pts[k + 1], k == 1 and a_is_harbour, k + 1 == len(pts) - 1 and b_is_harbour, need):
            del pts[k]
            k = max(1, k - 1)
        else:
            k += 1
    return pts[1:-1]


# ---------------------------------------------------------------- mending against the exact outline
# The raster router above works on 0.02° cells, so a cape or an islet thinner than a cell can still lie
# across its legs. `mend_leg` tests a leg against the exact land outline (geo.LandOutline) and adds bonus
# points off each piece of land it crosses, keeping the given clearance from the coast.

MEND_STEP_KM = 0.2
MEND_REACH_KM = 40.0
MEND_DEPTH = 6


def _bearing(a, b):
    lat1, lon1 = map(math.radians, a)
    lat2, lon2 = map(math.radians, b)
    y = math.sin(lon2 - lon1) * math.cos(lat2)
    x = math.cos(lat1) * math.sin(lat2) - math.sin(lat1) * math.cos(lat2) * math.cos(lon2 - lon1)
    return math.degrees(math.atan2(y, x))


def _offset(p, bearing_deg, km):
    """The point km away from p along the given bearing."""
    lat1, lon1 = map(math.radians, p)
    d = km / geo.EARTH_RADIUS_KM
    t = math.radians(bearing_deg)
    lat2 = math.asin(math.sin(lat1) * math.cos(d) + math.cos(lat1) * math.sin(d) * math.cos(t))
    lon2 = lon1 + math.atan2(math.sin(t) * math.sin(d) * math.cos(lat1), math.cos(d) - math.sin(lat1) * math.sin(lat2))
    return (math.degrees(lat2), math.degrees(lon2))


def _at_sea(outline, p, clear_km):
    """Whether p is at sea with no land within clear_km (tested on eight points round it)."""
    if outline.is_land(*p):
        return False
    return clear_km <= 0 or not any(outline.is_land(*_offset(p, 45 * k, clear_km)) for k in range(8))


def _faults(outline, a, b, a_is_harbour, b_is_harbour, clear_km, near_end=False, first_only=False):
    """Indices (and sample count) of the samples of a-b that are not at sea with clear_km to spare, the check's
    harbour stretches aside. With near_end the samples are tried from b backwards (where land is likeliest)."""
    points = geo.sample_leg(a, b, MEND_STEP_KM)
    length = geo.great_circle_km(a, b)
    n = len(points) - 1
    order = range(n, -1, -1) if near_end else range(n + 1)
    bad = []
    for k in order:
        t = k / n if n else 0
        if (a_is_harbour and t * length < HARBOUR_TOLERANCE_KM) or (b_is_harbour and (1 - t) * length < HARBOUR_TOLERANCE_KM):
            continue
        # Within a harbour's approach the full clearance may not exist: only the outline itself counts there.
        near = (a_is_harbour and t * length < 2 * HARBOUR_TOLERANCE_KM) or (b_is_harbour and (1 - t) * length < 2 * HARBOUR_TOLERANCE_KM)
        if not _at_sea(outline, points[k], 0 if near else clear_km):
            bad.append(k)
            if first_only:
                break
    return sorted(bad), points


def mend_leg(outline, a, b, a_is_harbour, b_is_harbour, clear_km, depth=0):
    """Bonus points that take the leg a-b off the land it crosses (empty when it crosses none), keeping
    clear_km from the coast. Raises RuntimeError when no such points are found."""
    bad, points = _faults(outline, a, b, a_is_harbour, b_is_harbour, clear_km)
    if not bad:
        return []
    if depth >= MEND_DEPTH:
        raise RuntimeError(f"leg {a} - {b} still crosses land")
    # The middle of the first run of faulty samples: the bonus point goes off it, across the leg.
    end = 0
    while end + 1 < len(bad) and bad[end + 1] <= bad[end] + 2:
        end += 1
    pivot = points[(bad[0] + bad[end]) // 2]
    heading = _bearing(a, b)
    fallback = None
    d = 0.5
    while d <= MEND_REACH_KM:
        found = []
        for side in (90, -90):
            q = tuple(round(v, 3) for v in _offset(pivot, heading + side, d))
            if not _at_sea(outline, q, clear_km):
                continue
            if fallback is None:
                fallback = q
            if not _faults(outline, a, q, a_is_harbour, False, clear_km, near_end=True, first_only=True)[0] and \
                    not _faults(outline, q, b, False, b_is_harbour, clear_km, first_only=True)[0]:
                found.append((geo.great_circle_km(a, q) + geo.great_circle_km(q, b), q))
        if found:
            return [min(found)[1]]
        d += 0.5
    if fallback is None:
        raise RuntimeError(f"no sea beside the land crossed by {a} - {b}")
    q = fallback
    return mend_leg(outline, a, q, a_is_harbour, False, clear_km, depth + 1) + [q] + \
        mend_leg(outline, q, b, False, b_is_harbour, clear_km, depth + 1)
