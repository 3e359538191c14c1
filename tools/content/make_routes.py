"""Finds the bonus points of every journey leg round land and stores them in routes.json.

Run once after adding a journey: python3 tools/content/make_routes.py LAND_TOPOJSON [FROM-TO ...]
(LAND_TOPOJSON: Natural Earth land polygons, e.g. land-10m.json of the npm package world-atlas).
Journeys already in routes.json keep their bonus points, except those named as FROM-TO (country keys,
e.g. NewYork-Charleston), which are routed again."""

import json
import os
import sys

import geo
import places
import route

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    mask = geo.LandMask(sys.argv[1])
    again = set(sys.argv[2:])
    by_key = {c[0]: c for c in places.COUNTRIES}
    path = os.path.join(HERE, "routes.json")
    routes = json.load(open(path)) if os.path.exists(path) else {}
    for c in places.COUNTRIES:
        if not c[3] and mask.is_land(c[1], c[2]):
            print("waypoint on land:", c[0])
    unknown = again - {f"{a}-{b}" for a, b, _ in places.JOURNEYS}
    if unknown:
        sys.exit("no such journey: " + ", ".join(sorted(unknown)))
    for a, b, via in places.JOURNEYS:
        key = f"{a}-{b}"
        if key in routes and key not in again:
            continue
        stops = [a] + via + [b]
        legs = []
        for i in range(len(stops) - 1):
            p, q = by_key[stops[i]], by_key[stops[i + 1]]
            legs.append(route.find_bonus_points(mask, (p[1], p[2]), (q[1], q[2]), p[3], q[3]))
        routes[key] = legs
        print(key, legs, flush=True)
        with open(path, "w") as f:
            json.dump(routes, f, indent=1, sort_keys=True)


main()
