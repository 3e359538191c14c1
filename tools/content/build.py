"""Writes the game content under assets/ from the tables of this folder.

python3 tools/content/build.py --scaffold [--assets DIR]   adds what the tables here hold and assets/ lacks:
    new places (appended to countries.csv), new journeys (their assets and their place in the library), the
    sea-area tables (from climate.py) and the texts of new keys; it never changes a file or a text that is
    there, so the content tuned by hand stays as it is. On today's content it changes nothing (the test
    suite checks that as Content.Scaffold).
python3 tools/content/build.py --routes   only rewrites the journeys' routes and distances (see README.md)
python3 tools/content/build.py --from-scratch   rewrites the whole content from these tables, undoing every
    edit made in assets/ since (read its diff before keeping anything)"""

import json
import re
import math
import os
import shutil
import sys
from collections import deque

import climate
import geo
import places
from texts import EN, FR, boat_texts, element_texts

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.abspath(sys.argv[sys.argv.index("--assets") + 1]) if "--assets" in sys.argv else os.path.join(ROOT, "assets")
DATA = os.path.join(ASSETS, "data")
SCAFFOLD = "--scaffold" in sys.argv  # write only the files that are not there yet
HERE = os.path.dirname(os.path.abspath(__file__))

ZONE_ORDER = ["Mediterranean", "NorthAtlantic", "CaribbeanSea", "GulfOfMexico"]
keys_used = set()


def key(k):
    keys_used.add(k)
    return k


def write_json(folder, obj):
    path = os.path.join(DATA, folder, obj["name"] + ".json")
    if SCAFFOLD and os.path.exists(path):
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(obj, f, ensure_ascii=False, indent=2)
        f.write("\n")


def write_table(name, lines):
    os.makedirs(os.path.join(ASSETS, "tables"), exist_ok=True)
    with open(os.path.join(ASSETS, "tables", name), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines))


# ---------------------------------------------------------------- tables
def build_tables():
    os.makedirs(os.path.join(ASSETS, "tables"), exist_ok=True)
    lines = ["Name,Latitude,Longitude,Show,Location"]
    for c in places.COUNTRIES:
        lines.append(f"{key('Country_' + c[0])},{c[1]:.3f},{c[2]:.3f},{'TRUE' if c[3] else 'FALSE'},{c[4]}")
    write_table("countries.csv", lines)
    # The four tables of the sea areas come from climate.py alone.
    for name, lines in climate.tables():
        write_table(name, lines)


# ---------------------------------------------------------------- journeys
def plan_journeys():
    """The journeys' waypoints, distances and zones; stops with a message before anything is written."""
    idx = {c[0]: i for i, c in enumerate(places.COUNTRIES)}
    by_key = {c[0]: c for c in places.COUNTRIES}
    routes = json.load(open(os.path.join(HERE, "routes.json")))
    built = []
    for j, (a, b, via) in enumerate(places.JOURNEYS):
        stops = [a] + via + [b]
        legs = routes[f"{a}-{b}"]
        data, pts = [], []
        for i, s in enumerate(stops):
            bonus = legs[i] if i < len(legs) else []
            data.append({"m_Index": idx[s], "m_BonusPoints": [[p[0], p[1]] for p in bonus]})
            pts.append((by_key[s][1], by_key[s][2]))
            pts.extend(tuple(p) for p in bonus)
        length = geo.route_km(pts)
        released = places.JOURNEY_KM.get(f"{a}-{b}")
        if released is None:
            factor = 1.12 if length < 600 else 1.06
            distance = float(5 * round(length * factor / 5))
        elif 0.95 * length <= released <= 1.3 * length:
            distance = float(released)
        else:
            raise SystemExit(f"{a}-{b}: released distance {released} km does not fit its route of {length:.0f} km")
        zones = {by_key[a][5], by_key[b][5]}
        zone = max(zones, key=ZONE_ORDER.index)
        built.append(dict(a=a, b=b, data=data, km=distance, zone=zone, id=j))
    return built


def _coins_per_mile():
    """The library's pay per mile (what a journey pays in full is its distance times this)."""
    try:
        with open(os.path.join(DATA, "library", "Library.json"), encoding="utf-8") as f:
            return float(json.load(f)["m_TravelledDistanceCoinValue"])
    except (OSError, KeyError, ValueError):
        return 12.0


COINS_PER_MILE = _coins_per_mile()


def journey_gains(jr):
    """The distress price and the arrival gains, from the journey's distance and zone."""
    zone_factor = {"Mediterranean": 1.0, "NorthAtlantic": 1.5, "CaribbeanSea": 2.0, "GulfOfMexico": 2.2}
    length_nm = jr["km"] / 1.852
    # A rescue never costs more than the journey pays in full (check-data holds it): a short journey's
    # price is its full pay rounded down to 50.
    full_pay = round(COINS_PER_MILE * length_nm)
    return {
        "m_JourneySOSPrice": min(int(50 * round((length_nm * 3 + 100) * zone_factor[jr["zone"]] / 50)),
                                 50 * (full_pay // 50)),
        "m_JourneyWeatherTokenGain": min(10, 1 + int(length_nm // 150)),
        "m_JourneyDiamondGain": int(length_nm // 200) + (ZONE_ORDER.index(jr["zone"]) if length_nm >= 200 else 0),
    }


def update_routes(built):
    """Writes only the routes, the distances and the gains that follow from them into the journey assets,
    keeping every other field as it stands (the requirements are tuned by hand after a full build)."""
    for jr in built:
        path = os.path.join(DATA, "journeys", f"Journey_{jr['id']:03d}_{jr['a']}_{jr['b']}.json")
        obj = json.load(open(path, encoding="utf-8"))
        if obj["m_JourneyDistance"] != jr["km"]:
            obj.update(journey_gains(jr))
        obj["m_JourneyData"] = jr["data"]
        obj["m_JourneyDistance"] = jr["km"]
        write_json("journeys", obj)


def build_journeys(built):
    # Progression: shortest sailing distance from the home port and number of steps.
    graph = {}
    for jr in built:
        graph.setdefault(jr["a"], []).append((jr["b"], jr["km"]))
        graph.setdefault(jr["b"], []).append((jr["a"], jr["km"]))
    dist = {places.HOME: 0.0}
    hops = {places.HOME: 0}
    queue = deque([places.HOME])
    while queue:
        n = queue.popleft()
        for m, km in graph.get(n, []):
            if m not in hops:
                hops[m] = hops[n] + 1
                queue.append(m)
    import heapq
    heap = [(0.0, places.HOME)]
    while heap:
        d, n = heapq.heappop(heap)
        if d > dist.get(n, 1e18):
            continue
        for m, km in graph.get(n, []):
            if d + km < dist.get(m, 1e18):
                dist[m] = d + km
                heapq.heappush(heap, (d + km, m))

    names = []
    for jr in built:
        near = min(jr["a"], jr["b"], key=lambda k: dist[k])
        far_nm = max(dist[jr["a"]], dist[jr["b"]]) / 1.852
        near_nm = dist[near] / 1.852
        level = max(1, int(math.sqrt(far_nm * 0.25)))
        miles = int(10 * round(near_nm * 0.4 / 10))
        count = float(hops[near])
        if jr["km"] > 1400:
            accessory = "Watermaker"
        elif jr["km"] > 600:
            accessory = "SecondFurler"
        else:
            accessory = "Autopilot"
        name = f"Journey_{jr['id']:03d}_{jr['a']}_{jr['b']}"
        names.append(name)
        write_json("journeys", {
            "name": name,
            "m_Id": jr["id"],
            "m_JourneyData": jr["data"],
            "m_JourneyDistance": jr["km"],
            **journey_gains(jr),
            "m_RequirementData": {
                "m_PlayerLevel": level,
                "m_MilesTraveled": miles,
                "m_JourneyCount": count,
                "m_GeographicalZoneType": jr["zone"],
                "m_AccessoryType": accessory,
                "m_AccessoryKey": key("AccessoryType_" + accessory),
            },
        })
    return names


# ---------------------------------------------------------------- boats and elements
BOATS = [
    # model, brand, hull, feet, coins, diamonds, in shop, position, version, sail kn, engine kn, fuel l/h, comfort
    ("Excess11", "Excess", "Multicoque", 37, 30000, 60, True, 0, 0, 8.0, 6.5, 2.0, 1.0),
    ("Catathai40", "Catathai40", "Multicoque", 40, 42000, 85, True, 1, 0, 8.2, 6.8, 2.2, 1.0),
    ("Lucia40", "FontainePajot", "Multicoque", 40, 55000, 110, True, 2, 0, 8.0, 7.0, 2.4, 1.2),
    ("Lagoon42", "Lagoon", "Multicoque", 42, 60000, 120, True, 3, 0, 7.8, 7.5, 2.8, 1.4),
    ("Leopard45", "Leopard", "Multicoque", 45, 75000, 150, True, 4, 0, 8.5, 7.8, 3.0, 1.4),
    ("Bali46", "Bali", "Multicoque", 46, 80000, 160, True, 5, 0, 8.3, 8.0, 3.2, 1.6),
    ("Outremer51", "Outremer", "Multicoque", 51, 150000, 300, True, 6, 0, 11.0, 7.5, 2.6, 1.1),
    ("Catana53", "Catana", "Multicoque", 53, 170000, 340, True, 7, 0, 11.5, 8.0, 3.0, 1.3),
    ("LagoonSloop36", "Lagoon", "Monocoque", 36, 26000, 55, True, 8, 0, 6.5, 6.0, 1.6, 0.8),
    ("LeopardSport40", "Leopard", "Monocoque", 40, 40000, 80, True, 9, 0, 7.2, 6.5, 1.8, 0.8),
    ("VoyagerMono45", "FontainePajot", "Monocoque", 45, 65000, 130, True, 10, 0, 7.8, 7.0, 2.2, 1.0),
    ("Outremer55", "Outremer", "Multicoque", 55, 220000, 450, False, 11, 1, 12.0, 8.0, 2.8, 1.2),
    ("Catana70", "Catana", "Multicoque", 70, 420000, 850, False, 12, 1, 13.5, 9.0, 4.5, 1.8),
    ("Excess15", "Excess", "Multicoque", 50, 190000, 380, False, 13, 1, 9.5, 8.5, 3.4, 1.5),
]

# type, variant, rank, parent position, group, performance, comfort, unlock coins at 60k boat
STRUCTURE = [
    ("Hull", "Hull", 1, None, 0, 10, 8, 0),
    ("Rudder", "Rudder", 1, None, 0, 6, 2, 0),
    ("ElectricWinch", "ElectricWinch", 1, None, 1, 3, 5, 0),
    ("Mast", "AluminiumMast", 1, None, 1, 8, 1, 0),
    ("AntiFooling", "AntiFouling", 1, 0, 0, 4, 1, 2500),
    ("AntiOsmosisSystem", "AntiOsmosis", 1, 4, 0, 2, 3, 4000),
    ("Rudder", "CompositeRudder", 2, 1, 0, 8, 2, 6000),
    ("ElectricWinch", "SelfTailingWinch", 2, 2, 1, 4, 8, 5000),
    ("StructuralReinforcement", "Reinforcement", 1, 3, 2, 3, 6, 7000),
    ("Mast", "CarbonMast", 2, 8, 1, 14, 1, 15000),
    ("HardTop", "HardTop", 1, 7, 2, 0, 12, 9000),
    ("AntiFooling", "CopperCoat", 2, 4, 0, 6, 2, 8000),
]
STRUCTURE_PREMIUM = [("StructuralReinforcement", "CarbonReinforcement", 2, 8, 2, 6, 8, 18000)]
SAILS = [
    ("MainSail", "DacronMainSail", 1, None, 0, 10, 4, 0),
    ("Geneaker", "Gennaker", 1, None, 1, 7, 2, 0),
    ("Solent", "Solent", 1, 0, 1, 5, 4, 3000),
    ("Genoa", "Genoa", 1, 2, 1, 6, 3, 4500),
    ("MainSail", "LaminateMainSail", 2, 0, 0, 14, 4, 9000),
    ("Code0", "Code0", 1, 1, 1, 8, 2, 6000),
    ("Geneaker", "AsymmetricSpinnaker", 2, 5, 1, 10, 1, 8000),
    ("MainSail", "CarbonMainSail", 3, 4, 0, 18, 3, 20000),
    ("Solent", "LaminateSolent", 2, 2, 1, 7, 4, 7000),
]
SAILS_PREMIUM = [("Code0", "CarbonCode0", 2, 5, 1, 11, 2, 16000)]
ENGINES = [
    ("EngineFirst", "{first}", 1, None, 0, 8, 3, 0),
    ("EngineSecond", "{second}", 1, None, 0, 8, 3, 0),
    ("DieselPrefilter", "DieselPrefilter", 1, 0, 1, 2, 2, 2000),
    ("AirFilters", "AirFilters", 1, 0, 1, 3, 1, 2500),
    ("FoldingPropellers", "FoldingPropellers", 1, 1, 1, 5, 0, 5000),
    ("CoolingSystem", "CoolingSystem", 1, 3, 1, 2, 2, 4000),
    ("EngineFirst", "{first}Turbo", 2, 5, 0, 12, 3, 14000),
    ("EngineSecond", "{second}Turbo", 2, 6, 0, 12, 3, 14000),
    ("CatalystSystem", "CatalystSystem", 1, 6, 1, 1, 4, 7000),
    ("EmissionsMonitoringSystem", "EmissionsMonitoring", 1, 8, 1, 2, 3, 8000),
]
ACCESSORIES = [
    ("Autopilot", "Autopilot", 1, None, 0, 4, 8, 0),
    ("FirstFurler", "FirstFurler", 1, None, 1, 3, 3, 0),
    ("SecondFurler", "SecondFurler", 1, 1, 1, 4, 3, 5000),
    ("Watermaker", "Watermaker", 1, 0, 2, 0, 12, 8000),
    ("Autopilot", "HydraulicAutopilot", 2, 0, 0, 6, 12, 10000),
    ("ThirdFurler", "ThirdFurler", 1, 2, 1, 5, 3, 9000),
    ("Watermaker", "HighOutputWatermaker", 2, 3, 2, 0, 18, 14000),
]

SECTION = {
    "Structure": ("StructureElementScriptableObject", "m_StructureType",
                  ["Group_HullAndRudder", "Group_DeckAndRig", "Group_Reinforcement"]),
    "Acastillage": ("AcastillageElementScriptableObject", "m_SailType", ["Group_MainSail", "Group_FrontSails"]),
    "Engine": ("EngineElementScriptableObject", "m_EngineType", ["Group_Engines", "Group_EngineSystems"]),
    "Accessory": ("ComfortElementScriptableObject", "m_AccessoryType",
                  ["Group_Navigation", "Group_Furlers", "Group_Comfort"]),
}
VISUAL = {
    "Hull": "mdi-ferry", "Rudder": "mdi-steering", "ElectricWinch": "mdi-settings", "Mast": "mdi-flag-triangle",
    "AntiFooling": "mdi-water", "AntiOsmosisSystem": "mdi-water-off", "StructuralReinforcement": "mdi-shield",
    "HardTop": "mdi-home-variant", "MainSail": "mdi-flag-triangle", "Geneaker": "mdi-flag-variant",
    "Solent": "mdi-flag-outline", "Code0": "mdi-flag-outline-variant", "Genoa": "mdi-flag",
    "EngineFirst": "mdi-engine", "EngineSecond": "mdi-engine-outline", "DieselPrefilter": "mdi-filter",
    "AirFilters": "mdi-fan", "FoldingPropellers": "mdi-fan", "CoolingSystem": "mdi-thermometer",
    "CatalystSystem": "mdi-leaf", "EmissionsMonitoringSystem": "mdi-radar", "Autopilot": "mdi-compass",
    "FirstFurler": "mdi-rewind", "SecondFurler": "mdi-rewind", "ThirdFurler": "mdi-rewind",
    "Watermaker": "mdi-water-pump",
}
IMPACTS = {  # structure type -> (impacted type, years at rank 1)
    "AntiFooling": ("Hull", 2.0), "AntiOsmosisSystem": ("Hull", 3.0),
    "StructuralReinforcement": ("Mast", 2.0), "HardTop": ("ElectricWinch", 1.0),
}
SAIL_FIGURES = {  # share of the boat's sail speed, optimal wind, wind resistance, wear years
    "MainSail": (1.0, 16, 35, 3.0), "Geneaker": (0.6, 12, 22, 2.0), "Solent": (0.45, 20, 40, 4.0),
    "Genoa": (0.55, 15, 30, 3.0), "Code0": (0.65, 10, 20, 2.0),
}
STRUCTURE_FIGURES = {  # knots, fuel l/h, wind resistance, wear years, repair coins at 60k boat
    "Hull": (0.5, 0, 45, 8, 6000), "Rudder": (0.3, 0, 40, 5, 2500), "ElectricWinch": (0, 0.3, 35, 3, 1500),
    "Mast": (0.3, 0, 40, 6, 4000), "AntiFooling": (0.4, 0, 45, 2, 1200), "AntiOsmosisSystem": (0, 0, 50, 6, 2000),
    "StructuralReinforcement": (0, 0, 50, 8, 3000), "HardTop": (0, 0, 40, 6, 2500),
}
ENGINE_SYSTEM_FIGURES = {  # knots delta, fuel delta share, engine wear years added, own wear years
    "DieselPrefilter": (0.0, -0.10, 0.5, 3), "AirFilters": (0.2, -0.05, 0.3, 2), "FoldingPropellers": (0.4, 0.0, 0.0, 4),
    "CoolingSystem": (0.0, 0.0, 1.0, 4), "CatalystSystem": (-0.1, 0.05, 0.5, 4), "EmissionsMonitoringSystem": (0.0, -0.08, 0.3, 5),
}
ACCESSORY_FIGURES = {  # wind resistance, current resistance, wear years, repair coins
    "Autopilot": (35, 0, 3, 1500), "FirstFurler": (35, 0, 4, 800), "SecondFurler": (35, 0, 4, 900),
    "ThirdFurler": (35, 0, 4, 1000), "Watermaker": (0, 5, 2, 1800),
}


def build_boat(row):
    model, brand, hull, feet, coins, diamonds, shop, position, version, sail, engine, fuel, comfort = row
    premium = coins >= 150000
    pf = coins / 60000
    boat_name = "Boat_" + model
    first, second = ("PortEngine", "StarboardEngine") if hull == "Multicoque" else ("MainEngine", "AuxiliaryEngine")
    lists = []
    for section, template in (("Structure", STRUCTURE + (STRUCTURE_PREMIUM if premium else [])),
                              ("Acastillage", SAILS + (SAILS_PREMIUM if premium else [])),
                              ("Engine", ENGINES), ("Accessory", ACCESSORIES)):
        cls, type_field, groups = SECTION[section]
        names, depth, row_count = [], [], {}
        for i, (etype, variant, rank, parent, group, perf, comf, price) in enumerate(template):
            variant = variant.format(first=first, second=second)
            d = 0 if parent is None else depth[parent] + 1
            depth.append(d)
            column = row_count.get(d, 0)
            row_count[d] = column + 1
            name = f"{boat_name}_{section}_{i:02d}_{variant}"
            names.append(name)
            soft = int(50 * round(price * pf / 50))
            el = {
                "name": name,
                "class": cls,
                "m_ElementGlobalData": {
                    "m_Visual": VISUAL[etype],
                    "m_TitleKey": key(f"Element_{variant}_Title"),
                    "m_DescriptionKey": key(f"Element_{variant}_Description"),
                    "m_ElementValues": {"m_PerformanceValue": float(perf),
                                        "m_ComfortValue": round(comf * comfort, 2)},
                },
                "m_ElementImprovementData": {
                    "m_GroupIndex": group, "m_ID": i, "m_SoftPrice": soft,
                    "m_HardPrice": 0 if soft == 0 else max(5, soft // 250),
                    "m_RowID": float(d), "m_ColumnID": float(column), "m_Rank": rank,
                    "m_UnlockableElement": None if parent is None else names[parent],
                },
            }
            knots = fuel_use = wind_max = wind_opt = current_max = wear = impact = 0.0
            impacted_key = ""
            impacted_type = etype
            if section == "Acastillage":
                share, wind_opt, wind_max, wear = SAIL_FIGURES[etype]
                knots = sail * share * (1 + 0.12 * (rank - 1))
                wind_max += 5 * (rank - 1)
                wear = wear / (1 + 0.3 * (rank - 1))
                repair = 1500 * share
            elif section == "Structure":
                knots, fuel_use, wind_max, wear, repair = STRUCTURE_FIGURES[etype]
                knots *= 1 + 0.8 * (rank - 1)
                wind_max += 5 * (rank - 1)
                current_max = 5.0
                if etype in IMPACTS:
                    impacted_type, years = IMPACTS[etype]
                    impact = years * (1 + 0.5 * (rank - 1))
                    impacted_key = key("StructureType_" + impacted_type)
            elif section == "Engine":
                if etype in ("EngineFirst", "EngineSecond"):
                    knots = engine * (1 + 0.15 * (rank - 1))
                    fuel_use = fuel * (1 + 0.2 * (rank - 1))
                    current_max = 4.0 + (rank - 1)
                    wear = 2.0
                    repair = 3000
                else:
                    dk, df, impact, wear = ENGINE_SYSTEM_FIGURES[etype]
                    knots, fuel_use = dk, df * fuel
                    repair = 1200
                    if impact:
                        impacted_key = key("EngineType_Engines")
            else:
                wind_max, current_max, wear, repair = ACCESSORY_FIGURES[etype]
                wear *= 1 + 0.3 * (rank - 1)
            repair_soft = int(50 * math.ceil(repair * pf * (1 + 0.5 * (rank - 1)) / 50))
            el["m_ElementMaintenanceData"] = {"m_SoftMaxPrice": repair_soft, "m_HardMaxPrice": max(2, repair_soft // 300)}
            el.update({
                "m_KnotSpeed": round(knots, 2), "m_FuelConsumption": round(fuel_use, 2),
                "m_WeatherKnotResistanceMax": float(wind_max), "m_WeatherKnotOptimal": float(wind_opt),
                "m_CurrentKnotResistanceMax": float(current_max), "m_WearValue": round(wear, 2),
                "m_ImpactedWearValue": round(impact, 2), "m_ImpactedElementKey": impacted_key,
            })
            if section == "Structure":
                el["m_StructureType"] = etype
                el["m_ImpactedStructureType"] = impacted_type
            else:
                el[type_field] = etype
            write_json("elements", el)
        lists.append({"name": f"{boat_name}_{section}", "m_SectionType": section,
                      "m_GroupsKey": [key(g) for g in groups], "m_Elements": names})
    write_json("boats", {
        "name": boat_name,
        "m_BoatType": hull, "m_LocalizationKeyType": key("BoatType_" + hull),
        "m_BoatBrand": brand, "m_LocalizationKeyBrand": key("BoatBrand_" + brand),
        "m_Size": feet,
        "m_LocalizationKeyDescription": key(f"Boat_{model}_Description"),
        "m_LocalizationKeyName": key(f"Boat_{model}_Name"),
        "m_SoftPrice": coins, "m_HardPrice": diamonds,
        "m_ImprovementBoats": lists,
        "m_Id": position, "m_Version": version, "m_PositionID": position, "m_IsAccessInBoatShop": shop,
    })
    return boat_name, shop


# ---------------------------------------------------------------- presets and library
WEATHERS = [
    # kind, emoji day, emoji night, mdi, min, max, probabilities, sky day up/down, sky night, water day, water night, rain, thunder, light
    ("Sunny", "☀️", "🌙", "mdi-weather-sunny", 0.0, 0.5, [0, 0, 0, 1], ("#4FA9E8", "#CFEFFF"), ("#0B1D3A", "#23406B"), ("#1D7FB8", "#5FC3E4"), ("#0B3C5D", "#164F78"), False, False, 1.1),
    ("FewClouds", "🌤️", "🌙", "mdi-weather-partlycloudy", 0.1, 0.6, [0, 1, 1, 1, 2], ("#5C9FD6", "#DCEBF5"), ("#0E2140", "#2A4670"), ("#1F78AD", "#56B4D6"), ("#0C395A", "#174C73"), False, False, 1.0),
    ("Cloudy", "☁️", "☁️", "mdi-weather-cloudy", 0.2, 0.7, [1, 2, 2, 2, 3], ("#8FA6BA", "#D6DDE3"), ("#15202E", "#2E3D4F"), ("#2A6A8F", "#5E97B3"), ("#10324A", "#1D4760"), False, False, 0.8),
    ("Rain", "🌧️", "🌧️", "mdi-weather-rainy", 0.35, 0.85, [2, 3, 3, 3, 4], ("#6E7F8E", "#AAB6C0"), ("#10171F", "#26313D"), ("#2F5F78", "#5A8296"), ("#0F2A3A", "#1B3B4D"), True, False, 0.6),
    ("Storm", "💨", "💨", "mdi-weather-windy", 0.55, 1.0, [3, 4, 4, 5], ("#596673", "#8C99A4"), ("#0C1218", "#1F2933"), ("#2B4E60", "#4D6E7F"), ("#0C222E", "#183240"), True, False, 0.5),
    ("Thunderstorm", "⛈️", "⛈️", "mdi-weather-lightning", 0.7, 1.0, [4, 5, 5], ("#3F4852", "#6D7782"), ("#080C10", "#171E25"), ("#22404F", "#3E5A68"), ("#0A1C25", "#142A36"), True, True, 0.4),
    ("Fog", "🌫️", "🌫️", "mdi-weather-fog", 0.0, 0.3, [6, 6, 1, 2], ("#B7C2CA", "#E4E8EB"), ("#1E262D", "#3A444C"), ("#4B7A92", "#7FA2B3"), ("#17303D", "#26414F"), False, False, 0.7),
]
# Share of the sky under cloud, and how thick the fog is (1: the far sea gone, the boat soft), per kind.
CLOUDS = {"Sunny": (0.0, 0.0), "FewClouds": (0.25, 0.0), "Cloudy": (0.6, 0.1), "Rain": (0.9, 0.35),
          "Storm": (1.0, 0.45), "Thunderstorm": (1.0, 0.4), "Fog": (0.8, 1.0)}
EXPERIENCE = [1.0, 1.1, 1.2, 1.4, 1.7, 2.0, 1.3]


def build_presets():
    weather_names = []
    for i, w in enumerate(WEATHERS):
        name = "Weather_" + w[0]
        weather_names.append(name)
        write_json("weathers", weather_obj(name, i, w, w[6]))
    tutorial = []
    for i, (kind, probs) in enumerate((("Sunny", [0, 0, 0, 1]), ("FewClouds", [0, 1, 1]))):
        w = next(x for x in WEATHERS if x[0] == kind)
        name = "Weather_Tutorial_" + kind
        tutorial.append(name)
        write_json("weathers", weather_obj(name, i, w, probs, max_ratio=0.45))
    waters = []
    for name, height, foam in (("Calm", 0.15, [0.9, 1.0]), ("Moderate", 0.4, [0.75, 0.95]),
                               ("Rough", 0.8, [0.6, 0.85]), ("VeryRough", 1.4, [0.45, 0.75])):
        waters.append("Water_" + name)
        write_json("waters", {"name": "Water_" + name, "m_WaveHeight": height, "m_FoamLimit": foam})
    currents = []
    for name, sprite in (("Weak", "mdi-water"), ("Moderate", "mdi-water-percent"), ("Strong", "mdi-water-pump")):
        currents.append("Current_" + name)
        write_json("currents", {"name": "Current_" + name, "m_CurrentSprite": sprite})
    nautical = []
    for name, sprite in (("Calm", "🍃"), ("Breeze", "🌬️"), ("Fresh", "💨"), ("Strong", "🌪️"), ("Gale", "🌀")):
        nautical.append("Nautical_" + name)
        write_json("nautical", {"name": "Nautical_" + name, "m_NauticalSprite": sprite})
    return weather_names, tutorial, waters, currents, nautical


def weather_obj(name, index, w, probs, max_ratio=None):
    kind, day, night, mdi, lo, hi, _, sky_d, sky_n, water_d, water_n, rain, thunder, light = w
    return {
        "name": name, "m_ID": index,
        "m_WeatherSprite": day, "m_WeatherBWSprite": mdi,
        "m_WeatherNightSprite": night, "m_WeatherNightBWSprite": "mdi-weather-night" if kind in ("Sunny", "FewClouds") else mdi,
        "m_PowerMinRatio": lo, "m_PowerMaxRatio": hi if max_ratio is None else max_ratio,
        "m_Probabilities": probs,
        "m_DaySkyboxColor": {"m_UpColor": sky_d[0], "m_DownColor": sky_d[1]},
        "m_NightSkyboxColor": {"m_UpColor": sky_n[0], "m_DownColor": sky_n[1]},
        "m_DayWaterColor": {"m_BaseColor": water_d[0], "m_SecondColor": water_d[1]},
        "m_NightWaterColor": {"m_BaseColor": water_n[0], "m_SecondColor": water_n[1]},
        "m_IsRain": rain, "m_IsThunder": thunder, "m_LightIntensity": light,
        "m_CloudCover": CLOUDS[kind][0], "m_Fog": CLOUDS[kind][1],
    }


def build_zones():
    zones = []
    for i, (zone, count, req, visual) in enumerate((("Mediterranean", 0, "Null", "🇫🇷"), ("NorthAtlantic", 5, "Mediterranean", "🇵🇹"),
                                                     ("CaribbeanSea", 15, "NorthAtlantic", "🇬🇵"), ("GulfOfMexico", 25, "CaribbeanSea", "🇲🇽"))):
        name = "Zone_" + zone
        zones.append(name)
        write_json("zones", {
            "name": name, "m_Visual": visual,
            "m_LocalizationTitleKey": key(f"Zone_{zone}_Title"),
            "m_LocalizationDescriptionKey": key(f"Zone_{zone}_Description"),
            "m_GeographicalZoneType": zone, "m_ID": i, "m_JourneyCount": count,
            "m_GeographicalZoneRequirement": req, "m_ComingSoon": False,
        })
    key("Zone_Status_Locked")
    key("Zone_Status_Unlocked")
    return zones


def build_library(boats, mission_boats, journeys, weathers, tutorial, waters, currents, nautical, zones):
    w = {n: n for n in weathers}
    write_json("library", {
        "name": "Library",
        "m_BoatScriptableObjects": boats,
        "m_BoatInBoatShopOnlyScriptableObjects": mission_boats,
        "m_FuelMaxValue": 400.0,
        "m_JourneyScriptableObjects": journeys,
        "m_GeneralShopGeographicalZones": zones,
        "m_CountryQG": [c[0] for c in places.COUNTRIES].index(places.HOME),
        "m_MissionElements": ["Mission_Delivery", "Mission_Regatta", "Mission_Charter", "Mission_Rescue", "Mission_Survey", "Mission_Storm"],
        "m_NauticalScriptableObjects": nautical,
        "m_NauticalPowerColors": ["#5FC3E4", "#3FB68B", "#F5B700", "#FF8C42", "#FF6B5B"],
        "m_NauticalThresholds": [7, 14, 21, 28],
        "m_NauticalPowers": [7, 14, 21, 28],
        "m_NauticalPowerOffset": 10,
        "m_NauticalDirectionOffset": 45,
        "m_CurrentScriptableObjects": currents,
        "m_CurrentPowerColors": ["#5FC3E4", "#F5B700", "#FF6B5B"],
        "m_CurrentThresholds": [1.0, 2.0, 3.5],
        "m_CurrentPowerMin": 0.6,
        "m_CurrentPowerMax": 7.2,
        "m_CurrentPowerOffset": 0.6,
        "m_CurrentDirectionOffset": 45,
        "m_TimeDaySecondInGame": 240,
        "m_TimeDaySecondInGameWear": 10,
        "m_WeatherScriptableObjects": weathers,
        "m_WeatherScriptableObjectsTutorial": tutorial,
        "m_WeatherExperienceRatio": EXPERIENCE,
        "m_WeathersToMoveForward": [
            {"m_Offset": 20, "m_RandomDifficulties": [0, 0, 1], "m_RandomWeathers": [w["Weather_Sunny"], w["Weather_Sunny"], w["Weather_FewClouds"]]},
            {"m_Offset": 45, "m_RandomDifficulties": [0, 1, 1, 2], "m_RandomWeathers": [w["Weather_Sunny"], w["Weather_FewClouds"], w["Weather_FewClouds"], w["Weather_Cloudy"]]},
            {"m_Offset": 75, "m_RandomDifficulties": [1, 2, 2, 3], "m_RandomWeathers": [w["Weather_FewClouds"], w["Weather_Cloudy"], w["Weather_Fog"], w["Weather_Rain"]]},
            {"m_Offset": 100, "m_RandomDifficulties": [2, 3, 3, 4], "m_RandomWeathers": [w["Weather_Cloudy"], w["Weather_Rain"], w["Weather_Rain"], w["Weather_Storm"]]},
            {"m_Offset": 125, "m_RandomDifficulties": [3, 4, 4], "m_RandomWeathers": [w["Weather_Rain"], w["Weather_Storm"], w["Weather_Thunderstorm"]]},
        ],
        "m_WeatherToMoveForwardTutorial": {"m_Offset": 20, "m_RandomDifficulties": [0], "m_RandomWeathers": tutorial},
        "m_WeatherDayTutorial": 7,
        "m_WeatherPowerMaxTutorial": 80,
        "m_WeatherWaterScriptableObjects": waters,
        "m_WeatherWaterThresholds": [8, 16, 26],
        "m_TravelledDistanceBonusExperienceValue": 1.0,
        "m_TravelledDistanceCoinValue": 12.0,
        "m_FuelUsedCoinValue": 3.0,
        "m_BarColors": ["#3FB68B", "#F5B700", "#FF6B5B"],
        "m_BarThresholds": [1.0, 0.6, 0.3],
        "m_NoPicture": "mdi-account-circle",
        "m_Pictures": ["emoji-1f9d1-200d-2708-fe0f", "emoji-1f469-200d-2708-fe0f", "emoji-1f9dc", "emoji-1f42c", "emoji-1f422", "emoji-1f988", "emoji-1f419", "emoji-1f980"],
        "m_Flags": ["flag-GB", "flag-FR"],
        "m_ExperienceOffset": 4,
        "m_WeatherTokenMaxCount": 10,
        "m_NoCurrencyFontMaterial": "NoCurrency",
        "m_SoftCurrencyFontMaterial": "SoftCurrency",
        "m_HardCurrencyFontMaterial": "HardCurrency",
        "m_GTUANDPPVersion": 1,
    })


def french_typography(text):
    """One apostrophe (’) and a no-break space before ? ! : ; as French typesetting wants."""
    text = text.replace("'", "\u2019")
    return re.sub(r"[ \u00a0\u202f]*([?!:;])(?=\s|$)", "\u00a0\\1", text)


def write_localization():
    folder = os.path.join(ASSETS, "localization")
    os.makedirs(folder, exist_ok=True)
    en, fr = dict(EN), dict(FR)
    for c in places.COUNTRIES:
        en["Country_" + c[0]] = c[6]
        fr["Country_" + c[0]] = c[7]
    for row in BOATS:
        e, f = boat_texts(row)
        en.update(e)
        fr.update(f)
    e, f = element_texts()
    en.update(e)
    fr.update(f)
    missing = sorted(k for k in keys_used if k not in en or k not in fr)
    if missing:
        raise SystemExit("texts missing: " + ", ".join(missing))
    fr = {k: v if k.endswith("Format") else french_typography(v) for k, v in fr.items()}
    for name, table in (("en.json", en), ("fr.json", fr)):
        table = {k: table[k] for k in sorted(keys_used)}
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as f:
            f.write("{\n" + ",\n".join(f"  {json.dumps(k, ensure_ascii=False)}: {json.dumps(v, ensure_ascii=False)}"
                                       for k, v in table.items()) + "\n}\n")


def scaffold(journey_plan):
    """Adds new places, journeys, area tables and texts without changing anything that is there."""
    path = os.path.join(ASSETS, "tables", "countries.csv")
    with open(path, encoding="utf-8", newline="") as f:
        lines = f.read().split("\n")
    for c in places.COUNTRIES[len(lines) - 1:]:
        lines.append(f"{key('Country_' + c[0])},{c[1]:.3f},{c[2]:.3f},{'TRUE' if c[3] else 'FALSE'},{c[4]}")
    write_table("countries.csv", lines)
    for name, table in climate.tables():
        write_table(name, table)
    names = build_journeys(journey_plan)
    library_path = os.path.join(DATA, "library", "Library.json")
    with open(library_path, encoding="utf-8") as f:
        library = json.load(f)
    listed = library["m_JourneyScriptableObjects"]
    listed += [n for n in names if n not in listed]
    with open(library_path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(library, f, ensure_ascii=False, indent=2)
        f.write("\n")
    en, fr = dict(EN), dict(FR)
    for c in places.COUNTRIES:
        en["Country_" + c[0]] = c[6]
        fr["Country_" + c[0]] = french_typography(c[7])
    for name, table in (("en.json", en), ("fr.json", fr)):
        text_path = os.path.join(ASSETS, "localization", name)
        with open(text_path, encoding="utf-8") as f:
            shipped = json.load(f)
        for k in sorted(keys_used):
            if k not in shipped and k in table:
                shipped[k] = table[k]
        with open(text_path, "w", encoding="utf-8", newline="\n") as f:
            f.write(json.dumps(shipped, indent=2, ensure_ascii=False, sort_keys=True) + "\n")


def main():
    journey_plan = plan_journeys()
    if "--routes" in sys.argv:
        update_routes(journey_plan)
        return
    if SCAFFOLD:
        scaffold(journey_plan)
        return
    if "--from-scratch" not in sys.argv:
        raise SystemExit(__doc__)
    for folder in ("boats", "elements", "journeys", "weathers", "waters", "currents", "nautical", "zones", "library"):
        shutil.rmtree(os.path.join(DATA, folder), ignore_errors=True)
    build_tables()
    journeys = build_journeys(journey_plan)
    boats, mission_boats = [], []
    for row in BOATS:
        name, shop = build_boat(row)
        boats.append(name)
        if not shop:
            mission_boats.append(name)
    build_library(boats, mission_boats, journeys, *build_presets(), build_zones())
    write_localization()


main()
