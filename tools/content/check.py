"""Checks the game content under assets/.

python3 tools/content/check.py [--land LAND_FILE]
It also checks, against the exact Natural Earth 10 m land outline sampled every 0.2 km along each
great-circle leg, that no journey leg crosses land more than 3 km from a harbour and that no hidden waypoint
lies on land. The outline is the coast extract kept beside this script (coast-10m.json.gz, written by
make_coast.py), or LAND_FILE: land-10m.json of the npm package world-atlas, or another extract.
Prints every fault; exits 1 if there is one."""

import glob
import json
import math
import os
import re
import sys
from collections import deque

import geo
import route

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
A = os.path.join(ROOT, "assets")
faults = []


def fault(msg):
    faults.append(msg)


def load(kind):
    out = {}
    for path in sorted(glob.glob(os.path.join(A, "data", kind, "*.json"))):
        obj = json.load(open(path, encoding="utf-8"))
        if os.path.basename(path) != obj["name"] + ".json":
            fault(f"{path}: file name differs from name {obj['name']}")
        if obj["name"] in out:
            fault(f"{path}: name {obj['name']} repeated")
        out[obj["name"]] = obj
    return out


def table(name, cells):
    raw = open(os.path.join(A, "tables", name), "rb").read()
    if b"\r" in raw:
        fault(f"{name}: carriage return")
    if raw.endswith(b"\n"):
        fault(f"{name}: trailing line feed")
    lines = raw.decode("utf-8").split("\n")
    rows = [l.split(",") for l in lines[1:]]
    for i, r in enumerate(rows):
        if len(r) != cells:
            fault(f"{name}: line {i + 2} has {len(r)} cells")
    return lines[0], rows


def main():
    # The exact outline, not a raster: a cape or an islet thinner than a raster cell still counts.
    land_file = os.path.join(os.path.dirname(os.path.abspath(__file__)), "coast-10m.json.gz")
    if "--land" in sys.argv:
        land_file = sys.argv[sys.argv.index("--land") + 1]
    land = geo.LandOutline(land_file)
    keys = set()

    header, countries = table("countries.csv", 5)
    if header != "Name,Latitude,Longitude,Show,Location":
        fault("countries.csv: header")
    pos = [(float(r[1]), float(r[2])) for r in countries]
    shown = [r[3] == "TRUE" for r in countries]
    for r in countries:
        keys.add(r[0])
        if r[3] not in ("TRUE", "FALSE"):
            fault(f"countries.csv: {r[0]} show cell {r[3]}")
    if len(countries) < 40 or sum(shown) < 40:
        fault("countries.csv: fewer than 40 rows or harbours")
    areas = {r[4] for r in countries}
    tables = {}
    for name in ("wind_power.csv", "wind_direction.csv", "climate.csv", "currents.csv"):
        _, rows = table(name, 13)
        tables[name] = {r[0]: r[1:] for r in rows}
        if len(tables[name]) != len(rows):
            fault(f"{name}: repeated area")
        for area in areas - set(tables[name]):
            fault(f"{name}: no row for {area}")
    for area, months in tables["wind_power.csv"].items():
        for m, cell in enumerate(months):
            lo, hi = map(int, cell.split(";"))
            if not 0 <= lo < hi:
                fault(f"wind_power.csv: {area} month {m + 1} {cell}")

    if list(tables["climate.csv"]) != list(tables["wind_power.csv"]):
        fault("climate.csv: the areas of wind_power.csv in the same order are needed")
    for area, months in tables["climate.csv"].items():
        for m, cell in enumerate(months):
            parts = cell.split(";")
            try:
                good = len(parts) == 7 and float(parts[0]) > 0 and float(parts[1]) > 0
                shares = [int(p) for p in parts[2:]]
                good = good and all(0 <= p <= 100 for p in shares) and sum(shares) <= 100
            except ValueError:
                good = False
            if not good:
                fault(f"climate.csv: {area} month {m + 1} {cell}")

    if list(tables["currents.csv"]) != list(tables["wind_power.csv"]):
        fault("currents.csv: the areas of wind_power.csv in the same order are needed")
    for area, months in tables["currents.csv"].items():
        for m, cell in enumerate(months):
            try:
                lo, hi = map(float, cell.split(";"))
                good = 0 <= lo <= hi <= 10 and math.isfinite(hi)
            except ValueError:
                good = False
            if not good:
                fault(f"currents.csv: {area} month {m + 1} {cell} is not a current range \"weakest;strongest\" "
                      "in knots (0 to 10)")

    lib = load("library")["Library"]
    boats, elements, journeys = load("boats"), load("elements"), load("journeys")
    weathers, waters, currents, nautical, zones = (load(k) for k in ("weathers", "waters", "currents", "nautical", "zones"))
    difficulties = len(lib["m_WeathersToMoveForward"])
    for area, months in tables["wind_direction.csv"].items():
        for m, cell in enumerate(months):
            if not 0 <= int(cell) < difficulties:
                fault(f"wind_direction.csv: {area} month {m + 1} difficulty {cell}")

    def refs(names, pool, what):
        for n in names:
            if n not in pool:
                fault(f"library {what}: unknown {n}")

    refs(lib["m_BoatScriptableObjects"], boats, "boats")
    refs(lib["m_BoatInBoatShopOnlyScriptableObjects"], boats, "mission boats")
    refs(lib["m_JourneyScriptableObjects"], journeys, "journeys")
    refs(lib["m_GeneralShopGeographicalZones"], zones, "zones")
    refs(lib["m_WeatherScriptableObjects"] + lib["m_WeatherScriptableObjectsTutorial"], weathers, "weathers")
    for sky in ("Sunny", "FewClouds", "Cloudy", "Fog", "Rain", "Thunderstorm", "Storm"):
        if "Weather_" + sky not in lib["m_WeatherScriptableObjects"]:
            fault(f"library weathers: Weather_{sky} shows the climate table's days and is missing")
    refs(lib["m_WeatherWaterScriptableObjects"], waters, "waters")
    refs(lib["m_CurrentScriptableObjects"], currents, "currents")
    refs(lib["m_NauticalScriptableObjects"], nautical, "nautical")
    if len(lib["m_NauticalScriptableObjects"]) != len(lib["m_NauticalPowers"]) + 1:
        fault("library: nautical presets must be one more than m_NauticalPowers")
    if len(lib["m_WeatherWaterScriptableObjects"]) != len(lib["m_WeatherWaterThresholds"]) + 1:
        fault("library: water presets must be one more than m_WeatherWaterThresholds")
    for f in ("m_NauticalPowers", "m_NauticalThresholds", "m_CurrentThresholds", "m_WeatherWaterThresholds"):
        if lib[f] != sorted(lib[f]):
            fault(f"library: {f} not ascending")
    if lib["m_BarThresholds"] != sorted(lib["m_BarThresholds"], reverse=True):
        fault("library: m_BarThresholds not descending")
    for colours, thresholds in (("m_NauticalPowerColors", "m_NauticalThresholds"), ("m_CurrentPowerColors", "m_CurrentThresholds"),
                                ("m_BarColors", "m_BarThresholds")):
        if len(lib[colours]) < len(lib[thresholds]):
            fault(f"library: {colours} shorter than {thresholds}")
    if len(lib["m_WeatherExperienceRatio"]) != len(lib["m_WeatherScriptableObjects"]):
        fault("library: m_WeatherExperienceRatio not parallel to the weathers")
    for array in ("m_WeatherScriptableObjects", "m_WeatherScriptableObjectsTutorial"):
        for i, n in enumerate(lib[array]):
            w = weathers[n]
            if w["m_ID"] != i:
                fault(f"{n}: m_ID {w['m_ID']} is not its index {i}")
            if not w["m_Probabilities"] or any(not 0 <= p < len(lib[array]) for p in w["m_Probabilities"]):
                fault(f"{n}: probabilities outside its array")
            if not 0 <= w["m_PowerMinRatio"] <= w["m_PowerMaxRatio"] <= 1:
                fault(f"{n}: power ratios")
    for e in lib["m_WeathersToMoveForward"]:
        refs(e["m_RandomWeathers"], lib["m_WeatherScriptableObjects"], "move-forward weathers")
        if any(not 0 <= d < difficulties for d in e["m_RandomDifficulties"]):
            fault("library: move-forward difficulty out of range")
    refs(lib["m_WeatherToMoveForwardTutorial"]["m_RandomWeathers"], lib["m_WeatherScriptableObjectsTutorial"], "tutorial weathers")
    colour = re.compile(r"^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$")
    for f in ("m_NauticalPowerColors", "m_CurrentPowerColors", "m_BarColors"):
        for c in lib[f]:
            if not colour.match(c):
                fault(f"library: bad colour {c}")

    zone_types = {}
    for z in zones.values():
        zone_types[z["m_GeographicalZoneType"]] = z
        keys.update([z["m_LocalizationTitleKey"], z["m_LocalizationDescriptionKey"]])
    if sorted(z["m_ID"] for z in zones.values()) != list(range(len(zones))):
        fault("zones: IDs are not 0..n-1")
    if zone_types.get("Mediterranean", {}).get("m_ID") != 0:
        fault("zones: the Mediterranean must be zone 0")

    # Journeys: ends, distances, reachability.
    graph, pairs, ids = {}, set(), set()
    for j in journeys.values():
        data = j["m_JourneyData"]
        a, b = data[0]["m_Index"], data[-1]["m_Index"]
        if j["m_Id"] in ids:
            fault(f"{j['name']}: repeated m_Id")
        ids.add(j["m_Id"])
        if not (shown[a] and shown[b]) or a == b:
            fault(f"{j['name']}: ends must be two shown harbours")
        for w in data[1:-1]:
            if shown[w["m_Index"]]:
                fault(f"{j['name']}: intermediate waypoint {w['m_Index']} is a shown harbour")
        if frozenset((a, b)) in pairs:
            fault(f"{j['name']}: another journey joins the same ends")
        pairs.add(frozenset((a, b)))
        pts, harbour = [], []
        for w in data:
            pts.append(pos[w["m_Index"]])
            harbour.append(shown[w["m_Index"]])
            for p in w["m_BonusPoints"]:
                pts.append(tuple(p))
                harbour.append(False)
        length = geo.route_km(pts)
        if not 0.95 * length <= j["m_JourneyDistance"] <= 1.3 * length:
            fault(f"{j['name']}: distance {j['m_JourneyDistance']} km against a route of {length:.0f} km")
        req = j["m_RequirementData"]
        if req["m_GeographicalZoneType"] not in zone_types:
            fault(f"{j['name']}: zone {req['m_GeographicalZoneType']} has no zone entry")
        keys.add(req["m_AccessoryKey"])
        for i in range(len(pts) - 1):
            km = route.leg_land_km(land, pts[i], pts[i + 1], harbour[i], harbour[i + 1], step_km=0.2)
            if km > 0:
                fault(f"{j['name']}: leg {i} crosses {km:.1f} km of land")
        for p in pts:
            if not land.covers(*p):
                fault(f"{j['name']}: route point {p} lies outside the land data's region")
        graph.setdefault(a, []).append(b)
        graph.setdefault(b, []).append(a)
    if len(journeys) < 60:
        fault("fewer than 60 journeys")
    home = lib["m_CountryQG"]
    seen, queue = {home}, deque([home])
    while queue:
        n = queue.popleft()
        for m in graph.get(n, []):
            if m not in seen:
                seen.add(m)
                queue.append(m)
    for i, r in enumerate(countries):
        if shown[i] and i not in seen:
            fault(f"{r[0]}: not reachable from the home port")
    for i, r in enumerate(countries):
        if not shown[i] and land.is_land(*pos[i]):
            fault(f"{r[0]}: waypoint on land")

    # Boats and elements.
    first = {"Structure": ["Hull", "Rudder", "ElectricWinch", "Mast"], "Acastillage": ["MainSail", "Geneaker"],
             "Engine": ["EngineFirst", "EngineSecond"], "Accessory": ["Autopilot", "FirstFurler"]}
    cls = {"Structure": ("StructureElementScriptableObject", "m_StructureType"),
           "Acastillage": ("AcastillageElementScriptableObject", "m_SailType"),
           "Engine": ("EngineElementScriptableObject", "m_EngineType"),
           "Accessory": ("ComfortElementScriptableObject", "m_AccessoryType")}
    owner = {}
    brands, hulls = set(), set()
    for b in boats.values():
        brands.add(b["m_BoatBrand"])
        hulls.add(b["m_BoatType"])
        keys.update([b["m_LocalizationKeyType"], b["m_LocalizationKeyBrand"], b["m_LocalizationKeyDescription"], b["m_LocalizationKeyName"]])
        sections = [l["m_SectionType"] for l in b["m_ImprovementBoats"]]
        if sections != list(first):
            fault(f"{b['name']}: section lists {sections}")
        for l in b["m_ImprovementBoats"]:
            keys.update(l["m_GroupsKey"])
            section = l["m_SectionType"]
            for i, n in enumerate(l["m_Elements"]):
                e = elements.get(n)
                if e is None:
                    fault(f"{l['name']}: unknown element {n}")
                    continue
                if n in owner:
                    fault(f"{n}: in two lists")
                owner[n] = l["name"]
                imp = e["m_ElementImprovementData"]
                if imp["m_ID"] != i:
                    fault(f"{n}: m_ID {imp['m_ID']} at position {i}")
                if e["class"] != cls[section][0]:
                    fault(f"{n}: class {e['class']} in a {section} list")
                etype = e.get(cls[section][1])
                if i < len(first[section]) and (etype != first[section][i] or imp["m_UnlockableElement"] or imp["m_SoftPrice"] or imp["m_HardPrice"]):
                    fault(f"{n}: starting element {i} must be a free {first[section][i]} without prerequisite")
                parent = imp["m_UnlockableElement"]
                if parent is not None and parent not in l["m_Elements"][:i]:
                    fault(f"{n}: prerequisite {parent} is not earlier in its list")
                if not 0 <= imp["m_GroupIndex"] < len(l["m_GroupsKey"]):
                    fault(f"{n}: group index")
                g = e["m_ElementGlobalData"]
                keys.update([g["m_TitleKey"], g["m_DescriptionKey"]])
                if e["m_ImpactedElementKey"]:
                    keys.add(e["m_ImpactedElementKey"])
                if e["m_WearValue"] < 0:
                    fault(f"{n}: negative wear life")
            if section == "Accessory" and not any(elements[n].get("m_AccessoryType") == "Watermaker" for n in l["m_Elements"] if n in elements):
                fault(f"{b['name']}: no watermaker")
    for n in elements:
        if n not in owner:
            fault(f"{n}: in no list")
    if len(boats) < 12 or len(brands) < 8 or len(hulls) < 2:
        fault("boats: need 12 boats, 8 brands and both hull types")
    for field in ("m_Id", "m_PositionID"):
        values = [b[field] for b in boats.values()]
        if len(set(values)) != len(values):
            fault(f"boats: {field} not unique")
    if not any(b["m_PositionID"] == 0 and b["m_IsAccessInBoatShop"] for b in boats.values()):
        fault("boats: no shop boat at position 0")

    # Looks: one catalogue per kind, at least 8 looks each, each priced in coins or diamonds.
    colour = re.compile(r"^#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$")
    kinds = {}
    for n, c in load("customizations").items():
        kind = c.get("m_CustomizationType")
        if kind not in ("Sail", "Hull", "Equipment"):
            fault(f"{n}: kind {kind}")
        elif kind in kinds:
            fault(f"{n}: kind {kind} already has {kinds[kind]}")
        kinds[kind] = n
        looks = c.get("m_ElementCustomizationElements", [])
        if len(looks) < 8:
            fault(f"{n}: {len(looks)} looks, at least 8")
        for i, look in enumerate(looks):
            keys.add(look["m_TitleKey"])
            if look["m_SoftPrice"] < 0 or look["m_HardPrice"] < 0 or look["m_SoftPrice"] + look["m_HardPrice"] == 0:
                fault(f"{n}: look {i} price")
            for field in ("m_Color", "m_SecondColor"):
                if field in look and not colour.match(look[field]):
                    fault(f"{n}: look {i} {field}")
            if kind == "Equipment" and (look.get("m_Piece", "None") == "None" or not look["m_Image"].startswith("mdi-")):
                fault(f"{n}: look {i} needs a deck piece and an icon")
    for kind in ("Sail", "Hull", "Equipment"):
        if kind not in kinds:
            fault(f"customizations: no catalogue of {kind}")

    # Sprites named as Material Design Icons glyphs must exist in the font's style sheet.
    css = "/usr/share/fonts-materialdesignicons-webfont/css/materialdesignicons.css"
    if os.path.exists(css):
        glyphs = set(re.findall(r"\.(mdi-[a-z0-9-]+):before", open(css).read()))
        text = "".join(open(p, encoding="utf-8").read() for p in glob.glob(os.path.join(A, "data", "*", "*.json")))
        for name in sorted(set(re.findall(r'"(mdi-[a-z0-9-]+)"', text)) - glyphs):
            fault(f"unknown icon {name}")

    # Localization.
    tables_ = {}
    for lang in ("en", "fr"):
        path = os.path.join(A, "localization", lang + ".json")
        raw = open(path, "rb").read()
        if b"\r" in raw:
            fault(f"{lang}.json: carriage return")
        d = json.loads(raw)
        tables_[lang] = d
        if list(d) != sorted(d):
            fault(f"{lang}.json: keys not sorted")
        expected = "{\n" + ",\n".join(f"  {json.dumps(k, ensure_ascii=False)}: {json.dumps(v, ensure_ascii=False)}" for k, v in d.items()) + "\n}\n"
        if raw.decode("utf-8") != expected:
            fault(f"{lang}.json: not one key a line with two-space indent")
        for k in sorted(keys - set(d)):
            fault(f"{lang}.json: missing {k}")
        for k, v in d.items():
            if not v.strip():
                fault(f"{lang}.json: empty text for {k}")
    if set(tables_["en"]) != set(tables_["fr"]):
        fault("en.json and fr.json have different keys")

    for f in faults:
        print(f)
    print(f"{len(countries)} countries ({sum(shown)} harbours), {len(journeys)} journeys, {len(boats)} boats, "
          f"{len(elements)} elements, {len(tables_['en'])} texts: {len(faults)} faults")
    sys.exit(1 if faults else 0)


main()
