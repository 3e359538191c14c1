"""Sphere helpers for the content tools: great-circle lengths and an optional land test."""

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
        with open(path, encoding="utf-8") as f:
            topo = json.load(f)
        scale = topo["transform"]["scale"]
        translate = topo["transform"]["translate"]
        arcs = []
        for arc in topo["arcs"]:
            x = y = 0
            coords = []
            for dx, dy in arc:
                x += dx
                y += dy
                coords.append((x * scale[0] + translate[0], y * scale[1] + translate[1]))
            arcs.append(coords)

        def ring(indices):
            pts = []
            for i in indices:
                arc = arcs[i] if i >= 0 else list(reversed(arcs[~i]))
                pts.extend(arc if not pts else arc[1:])
            return pts

        self.cell = cell_deg
        self.cols = int(round((self.LON_MAX - self.LON_MIN) / cell_deg))
        self.rows = int(round((self.LAT_MAX - self.LAT_MIN) / cell_deg))
        buckets = [[] for _ in range(self.rows)]
        for obj in topo["objects"].values():
            geoms = obj["geometries"] if obj["type"] == "GeometryCollection" else [obj]
            for g in geoms:
                polys = g["arcs"] if g["type"] == "MultiPolygon" else [g["arcs"]] if g["type"] == "Polygon" else []
                for poly in polys:
                    for r in poly:
                        pts = ring(r)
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
