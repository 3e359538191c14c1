"""Sphere helpers for the content tools: great-circle lengths and an optional land test."""

import gzip
import json
import math

EARTH_RADIUS_KM = 6371.0


def great_circle_km(a, b):
    """Distance between two (latitude, longitude) points in degrees, haversine form."""
    lat1, lon1 = map(math.radians, a)
    lat2, lon2 = map(math.radians, b)
    h = math.sin((lat2 - lat1) / 2) ** 2 + math.cos(lat1) * math.cos(lat2) * math.sin((lon2 - lon1) / 2) ** 2
    return 2 * EARTH_RADIUS_KM * math.asin(min(1.0, math.sqrt(h)))


def route_km(points):
    return sum(great_circle_km(points[i], points[i + 1]) for i in range(len(points) - 1))


def _to_vec(p):
    lat, lon = map(math.radians, p)
    return (math.cos(lat) * math.cos(lon), math.cos(lat) * math.sin(lon), math.sin(lat))


def _to_latlon(v):
    x, y, z = v
    return (math.degrees(math.atan2(z, math.hypot(x, y))), math.degrees(math.atan2(y, x)))


def sample_leg(a, b, step_km):
    """Points every step_km along the great circle from a to b, both ends included."""
    d = great_circle_km(a, b)
    n = max(1, int(math.ceil(d / step_km)))
    va, vb = _to_vec(a), _to_vec(b)
    omega = d / EARTH_RADIUS_KM
    points = []
    for i in range(n + 1):
        t = i / n
        if omega < 1e-9:
            points.append(a)
            continue
        s1 = math.sin((1 - t) * omega) / math.sin(omega)
        s2 = math.sin(t * omega) / math.sin(omega)
        points.append(_to_latlon(tuple(s1 * va[k] + s2 * vb[k] for k in range(3))))
    return points


class LandMask:
    """Land raster built from a TopoJSON file of land polygons (Natural Earth land, as shipped by the
    world-atlas package), over the region the game's seas cover."""

    LAT_MIN, LAT_MAX, LON_MIN, LON_MAX = 0.0, 56.0, -100.0, 40.0

    def __init__(self, path, cell_deg=0.02):
        self.cell = cell_deg
        self.cols = int(round((self.LON_MAX - self.LON_MIN) / cell_deg))
        self.rows = int(round((self.LAT_MAX - self.LAT_MIN) / cell_deg))
        buckets = [[] for _ in range(self.rows)]
        for pts in land_rings(path):
            for k in range(len(pts) - 1):
                (x0, y0), (x1, y1) = pts[k], pts[k + 1]
                if y0 == y1:
                    continue
                lo, hi = min(y0, y1), max(y0, y1)
                if hi < self.LAT_MIN or lo > self.LAT_MAX:
                    continue
                r0 = max(0, int(math.ceil((lo - self.LAT_MIN) / cell_deg - 0.5)))
                r1 = min(self.rows - 1, int(math.floor((hi - self.LAT_MIN) / cell_deg - 0.5)))
                for row in range(r0, r1 + 1):
                    buckets[row].append((x0, y0, x1, y1))
        self.raster = bytearray(self.rows * self.cols)
        for row in range(self.rows):
            y = self.LAT_MIN + (row + 0.5) * cell_deg
            xs = []
            for x0, y0, x1, y1 in buckets[row]:
                if (y0 > y) != (y1 > y):
                    xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            base = row * self.cols
            for k in range(0, len(xs) - 1, 2):
                c0 = max(0, int(math.ceil((xs[k] - self.LON_MIN) / cell_deg - 0.5)))
                c1 = min(self.cols - 1, int(math.floor((xs[k + 1] - self.LON_MIN) / cell_deg - 0.5)))
                if c1 >= c0:
                    self.raster[base + c0 : base + c1 + 1] = b"\x01" * (c1 - c0 + 1)

    def cell_of(self, lat, lon):
        row = int((lat - self.LAT_MIN) / self.cell)
        col = int((lon - self.LON_MIN) / self.cell)
        return row, col

    def is_land(self, lat, lon):
        row, col = self.cell_of(lat, lon)
        if not (0 <= row < self.rows and 0 <= col < self.cols):
            return False
        return self.raster[row * self.cols + col] == 1


class LandOutline:
    """Exact land test against the polygons of a TopoJSON land file (Natural Earth 10m as shipped by the
    world-atlas package), over the region the game's seas cover. A point is land when it lies inside an odd
    number of rings. To answer fast, the region is cut into cells: the land state of each cell's south-west
    corner is worked out once, row by row, from the crossings of that corner's parallel; a point then only
    counts the crossings of the segment from its cell's corner to it with the few coast edges of its cell."""

    LAT_MIN, LAT_MAX, LON_MIN, LON_MAX = LandMask.LAT_MIN, LandMask.LAT_MAX, LandMask.LON_MIN, LandMask.LON_MAX

    def __init__(self, path, cell_deg=0.1):
        self.cell = cell_deg
        self.cols = int(round((self.LON_MAX - self.LON_MIN) / cell_deg))
        self.rows = int(round((self.LAT_MAX - self.LAT_MIN) / cell_deg))
        edges = []
        for ring in land_rings(path):
            for k in range(len(ring) - 1):
                (x0, y0), (x1, y1) = ring[k], ring[k + 1]
                if max(y0, y1) < self.LAT_MIN - 1 or min(y0, y1) > self.LAT_MAX + 1:
                    continue
                edges.append((x0, y0, x1, y1))
        self.cell_edges = {}
        row_edges = [[] for _ in range(self.rows + 1)]
        for e in edges:
            x0, y0, x1, y1 = e
            c0, c1 = self._col(min(x0, x1)), self._col(max(x0, x1))
            r0, r1 = self._row(min(y0, y1)), self._row(max(y0, y1))
            for r in range(max(r0, 0), min(r1, self.rows - 1) + 1):
                for c in range(max(c0, 0), min(c1, self.cols - 1) + 1):
                    self.cell_edges.setdefault((r, c), []).append(e)
            # The corner parallels this edge may cross: rows r with lat(r) inside its span.
            for r in range(max(r0, 0), min(r1 + 1, self.rows) + 1):
                row_edges[r].append(e)
        self.corner = []
        for r in range(self.rows + 1):
            y = self.LAT_MIN + r * cell_deg
            xs = sorted(x0 + (y - y0) * (x1 - x0) / (y1 - y0) for x0, y0, x1, y1 in row_edges[r] if (y0 > y) != (y1 > y))
            states = bytearray(self.cols + 1)
            k = 0
            inside = 0
            for c in range(self.cols + 1):
                x = self.LON_MIN + c * cell_deg
                while k < len(xs) and xs[k] < x:
                    inside ^= 1
                    k += 1
                states[c] = inside
            self.corner.append(states)

    def _row(self, lat):
        return int(math.floor((lat - self.LAT_MIN) / self.cell))

    def _col(self, lon):
        return int(math.floor((lon - self.LON_MIN) / self.cell))

    def covers(self, lat, lon):
        """Whether the point lies in the region the outline knows (outside it is_land answers sea)."""
        return self.LAT_MIN <= lat < self.LAT_MAX and self.LON_MIN <= lon < self.LON_MAX

    def is_land(self, lat, lon):
        r, c = self._row(lat), self._col(lon)
        if not (0 <= r < self.rows and 0 <= c < self.cols):
            return False
        inside = self.corner[r][c]
        ax, ay = self.LON_MIN + c * self.cell, self.LAT_MIN + r * self.cell
        for x0, y0, x1, y1 in self.cell_edges.get((r, c), ()):
            if _segments_cross(ax, ay, lon, lat, x0, y0, x1, y1):
                inside ^= 1
        return inside == 1


def _segments_cross(ax, ay, bx, by, cx, cy, dx, dy):
    """Whether segment a-b crosses segment c-d (an end of c-d exactly on a-b counts on one side only)."""

    def side(px, py, qx, qy, rx, ry):
        return (qx - px) * (ry - py) - (qy - py) * (rx - px)

    d1 = side(cx, cy, dx, dy, ax, ay)
    d2 = side(cx, cy, dx, dy, bx, by)
    d3 = side(ax, ay, bx, by, cx, cy)
    d4 = side(ax, ay, bx, by, dx, dy)
    return ((d1 > 0) != (d2 > 0)) and ((d3 > 0) != (d4 > 0))


def topojson_rings(topo, quantized=False):
    """The closed rings of every polygon of a TopoJSON topology, as (longitude, latitude) degrees, or on the
    file's integer grid when quantized."""
    scale = topo["transform"]["scale"]
    translate = topo["transform"]["translate"]
    arcs = []
    for arc in topo["arcs"]:
        x = y = 0
        coords = []
        for dx, dy in arc:
            x += dx
            y += dy
            coords.append((x, y) if quantized else (x * scale[0] + translate[0], y * scale[1] + translate[1]))
        arcs.append(coords)
    for obj in topo["objects"].values():
        geoms = obj["geometries"] if obj["type"] == "GeometryCollection" else [obj]
        for g in geoms:
            polys = g["arcs"] if g["type"] == "MultiPolygon" else [g["arcs"]] if g["type"] == "Polygon" else []
            for poly in polys:
                for r in poly:
                    pts = []
                    for i in r:
                        arc = arcs[i] if i >= 0 else list(reversed(arcs[~i]))
                        pts.extend(arc if not pts else arc[1:])
                    yield pts


def land_rings(path):
    """The land rings of a file: a TopoJSON land file (land-10m.json of world-atlas) or the coast extract
    that make_coast.py writes from one (coast-10m.json.gz, rings as integer differences)."""
    if path.endswith(".gz"):
        with gzip.open(path, "rt", encoding="utf-8") as f:
            coast = json.load(f)
        (sx, sy), (tx, ty) = coast["scale"], coast["translate"]
        for flat in coast["rings"]:
            x = y = 0
            pts = []
            for k in range(0, len(flat), 2):
                x += flat[k]
                y += flat[k + 1]
                pts.append((x * sx + tx, y * sy + ty))
            pts.append(pts[0])
            yield pts
        return
    with open(path, encoding="utf-8") as f:
        yield from topojson_rings(json.load(f))
