"""Writes coast-10m.json.gz: the Natural Earth 10 m land rings clipped to the seas the game sails, small
enough to keep in the repository, so that `check.py` tests the routes against the exact coast offline; and
the same rings unpacked as assets/earth/coast-10m.json, the sharp coasts of the game's satellite view.

python3 tools/content/make_coast.py LAND_TOPOJSON   (land-10m.json of the npm package world-atlas)

The rings are clipped to a box a degree wider than the region of geo.LandOutline (clipping keeps which
points are inside a ring, so the land test is the same as on the whole file inside the region). The
coordinates stay on the TopoJSON file's own integer grid, written as differences from the previous point.
The output is deterministic: the same input writes the same file."""

import gzip
import json
import os
import sys

import geo

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "coast-10m.json.gz")
ASSET = os.path.join(HERE, "..", "..", "assets", "earth", "coast-10m.json")
MARGIN_DEG = 1.0


def clip(ring, inside, cross):
    """Sutherland-Hodgman: the part of a closed ring on the inner side of one boundary."""
    out = []
    for k in range(len(ring)):
        p, q = ring[k - 1], ring[k]
        if inside(q):
            if not inside(p):
                out.append(cross(p, q))
            out.append(q)
        elif inside(p):
            out.append(cross(p, q))
    return out


def clip_box(ring, x0, y0, x1, y1):
    def at_x(x):
        return lambda p, q: (x, p[1] + (x - p[0]) * (q[1] - p[1]) / (q[0] - p[0]))

    def at_y(y):
        return lambda p, q: (p[0] + (y - p[1]) * (q[0] - p[0]) / (q[1] - p[1]), y)

    for inside, cross in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                          (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        ring = clip(ring, inside, cross)
        if not ring:
            break
    return ring


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        topo = json.load(f)
    scale, translate = topo["transform"]["scale"], topo["transform"]["translate"]
    L = geo.LandOutline
    # The box on the file's integer grid.
    x0 = round((L.LON_MIN - MARGIN_DEG - translate[0]) / scale[0])
    x1 = round((L.LON_MAX + MARGIN_DEG - translate[0]) / scale[0])
    y0 = round((L.LAT_MIN - MARGIN_DEG - translate[1]) / scale[1])
    y1 = round((L.LAT_MAX + MARGIN_DEG - translate[1]) / scale[1])
    rings = []
    for ring in geo.topojson_rings(topo, quantized=True):
        if ring[0] == ring[-1]:
            ring = ring[:-1]
        xs, ys = [p[0] for p in ring], [p[1] for p in ring]
        if max(xs) < x0 or min(xs) > x1 or max(ys) < y0 or min(ys) > y1:
            continue
        clipped = [(round(x), round(y)) for x, y in clip_box(ring, x0, y0, x1, y1)]
        flat, last = [], (0, 0)
        for p in clipped:
            if p == last and flat:
                continue
            flat += [p[0] - last[0], p[1] - last[1]]
            last = p
        if len(flat) >= 6:
            rings.append(flat)
    text = json.dumps({"scale": scale, "translate": translate, "rings": rings}, separators=(",", ":"))
    with open(OUT, "wb") as f:
        with gzip.GzipFile(fileobj=f, mode="wb", mtime=0, filename="") as z:
            z.write(text.encode("utf-8"))
    with open(ASSET, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    print(f"{len(rings)} rings, {sum(len(r) for r in rings) // 2} points, {os.path.getsize(OUT)} bytes")


main()
