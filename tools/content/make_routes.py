"""Finds the bonus points of every journey leg round land and stores them in routes.json.

Run once after adding a journey: python3 tools/content/make_routes.py LAND_FILE [FROM-TO ...]
(LAND_FILE: coast-10m.json.gz beside this script, or land-10m.json of the npm package world-atlas).
Journeys already in routes.json keep their bonus points, except those named as FROM-TO (country keys,
e.g. NewYork-Charleston), which are routed again. Every leg is then tested against the exact land outline
and, where it still crosses land (a cape or an islet thinner than the router's cells), given more bonus
points off that land; the legs that do not cross land keep their points."""

import json
import os
import sys

import geo
import places
import route

HERE = os.path.dirname(os.path.abspath(__file__))
# The clearance from the coast a mended leg keeps, tried in turn until one can be kept.
MEND_CLEARANCES_KM = (1.0, 0.5, 0.25, 0.0)


failed = []


def mend(outline, key, stops, legs, by_key):
    """Adds bonus points to every piece of the journey's route that crosses the exact land outline."""
    changed = 0
    for i in range(len(stops) - 1):
        p, q = by_key[stops[i]], by_key[stops[i + 1]]
        # A bonus point on land cannot be mended round: it is left out, and the piece it ended mended whole.
        kept = [tuple(x) for x in legs[i] if not outline.is_land(*x)]
        changed += len(kept) != len(legs[i])
        chain = [(p[1], p[2])] + kept + [(q[1], q[2])]
        ends = [p[3]] + [False] * len(legs[i]) + [q[3]]
        out = [chain[0]]
        for k in range(len(chain) - 1):
            a, b, ha, hb = chain[k], chain[k + 1], ends[k], ends[k + 1]
            if route.leg_land_km(outline, a, b, ha, hb, step_km=route.MEND_STEP_KM) > 0:
                for clear in MEND_CLEARANCES_KM:
                    try:
                        extra = route.mend_leg(outline, a, b, ha, hb, clear)
                        break
                    except RuntimeError as e:
                        error = e
                else:
                    print(f"{key}: {error}", flush=True)
                    failed.append(key)
                    extra = []
                out.extend(extra)
                changed += 1
                print(f"{key}: leg {i} piece {k} mended with {extra} ({clear} km off the coast)", flush=True)
            out.append(b)
        legs[i] = [[x[0], x[1]] for x in out[1:-1]]
    return changed


def main():
    mask = geo.LandMask(sys.argv[1])
    outline = geo.LandOutline(sys.argv[1])
    again = set(sys.argv[2:])
    by_key = {c[0]: c for c in places.COUNTRIES}
    path = os.path.join(HERE, "routes.json")
    routes = json.load(open(path)) if os.path.exists(path) else {}
    for c in places.COUNTRIES:
        if not c[3] and outline.is_land(c[1], c[2]):
            print("waypoint on land:", c[0])
    unknown = again - {f"{a}-{b}" for a, b, _ in places.JOURNEYS}
    if unknown:
        sys.exit("no such journey: " + ", ".join(sorted(unknown)))
    for a, b, via in places.JOURNEYS:
        key = f"{a}-{b}"
        stops = [a] + via + [b]
        if key not in routes or key in again:
            legs = []
            for i in range(len(stops) - 1):
                p, q = by_key[stops[i]], by_key[stops[i + 1]]
                legs.append(route.find_bonus_points(mask, (p[1], p[2]), (q[1], q[2]), p[3], q[3]))
            routes[key] = [[list(x) for x in leg] for leg in legs]
            print(key, legs, flush=True)
        if mend(outline, key, stops, routes[key], by_key) or key in again:
            with open(path, "w") as f:
                json.dump(routes, f, indent=1, sort_keys=True)
    with open(path, "w") as f:
        json.dump(routes, f, indent=1, sort_keys=True)
    if failed:
        sys.exit("still on land: " + ", ".join(failed) + " (give the leg a hidden waypoint or seed its bonus points)")


main()
