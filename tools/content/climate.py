"""The climate of every sea area, month by month: the day winds and the day weather.

Run it from the repository root to rewrite `assets/tables/wind_power.csv`, `wind_direction.csv`,
`climate.csv` and `currents.csv` (`python3 tools/content/climate.py`), with `--check` to compare them with what it would write
(the test suite runs it as `Content.ClimateTables`), or with `--table` to print what the game's draws give for every area
and month (mean day wind, share of calm days under 7 kn, share of days at 21 kn or more, share of each
weather). `tests/Gameplay/WindClimateTests.cpp` holds the game to the same figures.

Wind. Day winds follow a Weibull distribution, the usual fit of wind climatology: `MEANS` holds the
published monthly mean wind in knots, `SHAPES` the Weibull shape of the area (about 1.5 for the gusty,
episodic winds of the bora and the mistral, 2 for the westerlies, 3 and more for the steady trades), and
`FLOORS` the lightest day of the trade-wind months, when the trades never die. The scale follows from the
mean and the shape. The monthly means come from the pilot charts (NGA Pub. 106 wind roses), the Sailing
Directions (Pub. 131, 132), ERA5 monthly 10 m winds and the national services' station climatologies named in
assets/README.md.

Weather. `WEATHER` gives for every area and month the share of days (percent) that are cloudy, foggy, rainy,
thundery and stormy; the rest are fair (sunny or a few clouds). Rain days follow the stations' days with 1 mm
or more, thunder days the stations' thunder days, storms the pilot charts' gale frequency and the hurricane
climatology (NHC), fog the pilot charts' visibility roses."""

import math
import os
import sys

MONTHS = range(12)

# Balearic first: the game falls back to the first row for an unknown area.
MEANS = {
    "Balearic": [13, 13, 12.5, 11.5, 10, 9, 8.5, 8.5, 10, 11.5, 13, 13],
    "GulfOfLion": [17, 17, 17, 16.5, 14, 12.5, 13, 12, 12.5, 14, 16, 17],
    "Ligurian": [11, 11, 10.5, 10, 9, 9, 9, 9, 9, 10, 11, 11],
    "Bonifacio": [20, 20, 19, 17, 15, 16, 16.5, 16, 15.5, 16.5, 19, 20],
    "Tyrrhenian": [13, 13, 12.5, 11, 9.5, 9, 9, 9, 9.5, 11, 12.5, 13],
    "Alboran": [14, 14, 14, 13.5, 13, 13.5, 15, 14.5, 13, 13, 14, 14],
    "CentralMed": [14, 14, 13, 12, 10.5, 10, 10, 10, 10.5, 12, 13, 14],
    "Adriatic": [13.5, 13.5, 12.5, 11, 9, 8.5, 8.5, 8.5, 9.5, 11, 12.5, 13.5],
    "Ionian": [13, 13, 12, 10.5, 9.5, 10, 11, 11, 10, 10.5, 12, 13],
    "Aegean": [15, 15, 14, 12, 12, 15, 19, 19, 16, 14, 14.5, 15],
    "Levant": [12, 12, 11, 10, 9, 9.5, 10.5, 10.5, 9, 8.5, 10, 11.5],
    "Iberian": [16, 15.5, 15, 14, 13.5, 14, 15, 14.5, 12.5, 14, 15, 16],
    "Biscay": [19, 18.5, 17, 15, 13, 12, 11, 11.5, 13.5, 15.5, 17.5, 19],
    "Macaronesia": [13, 13.5, 14, 14.5, 15.5, 17, 19, 18.5, 16, 14, 13, 13],
    "CapeVerde": [17, 17.5, 17.5, 17, 15.5, 14, 12.5, 10.5, 10, 11, 14, 16.5],
    "Azores": [17.5, 17.5, 16, 14, 12, 10.5, 9.5, 9.5, 11, 13.5, 15.5, 17],
    "NorthAmerica": [17, 17, 16, 14, 12, 11, 10, 10, 11.5, 13.5, 15.5, 16.5],
    "Bermuda": [16, 16, 15, 13, 11, 10, 9.5, 9.5, 11, 12.5, 14, 15.5],
    "Carolinas": [13.5, 14, 13.5, 12.5, 11, 10, 9.5, 9.5, 11, 12.5, 13, 13.5],
    "LesserAntilles": [17, 17, 17, 16, 15.5, 16, 16, 14, 12, 11.5, 13, 16.5],
    "GreaterAntilles": [15.5, 15.5, 15, 14.5, 13.5, 14.5, 15.5, 13.5, 11.5, 11, 12.5, 15],
    "SouthCaribbean": [21, 22, 22, 20.5, 18.5, 19, 19.5, 17.5, 15, 13.5, 15, 20.5],
    "WestCaribbean": [14.5, 14.5, 14.5, 14, 13, 12.5, 13, 11.5, 10.5, 11, 13, 14],
    "EasternGulf": [12.5, 13, 13, 12, 10.5, 9, 8.5, 8.5, 10, 12, 12.5, 12.5],
    "NorthernGulf": [13, 13, 13, 12, 10.5, 9, 8, 8, 9.5, 11, 12.5, 13],
    "WesternGulf": [14, 14, 13.5, 12.5, 11.5, 10.5, 10, 9.5, 10, 12, 13.5, 14],
}


def per_month(value):
    return list(value) if isinstance(value, (list, tuple)) else [value] * 12


def seasons(trade, rest, months):
    """`trade` in the listed months (1 to 12), `rest` in the others."""
    return [trade if m + 1 in months else rest for m in MONTHS]


SHAPES = {
    "Balearic": 1.8,
    "GulfOfLion": 1.8,
    "Ligurian": 2.2,
    "Bonifacio": 2.0,
    "Tyrrhenian": 1.9,
    "Alboran": 1.8,
    "CentralMed": 2.0,
    "Adriatic": 1.5,
    "Ionian": 1.9,
    "Aegean": seasons(2.2, 1.7, (6, 7, 8, 9)),
    "Levant": 2.0,
    "Iberian": 2.0,
    "Biscay": 2.0,
    "Macaronesia": seasons(3.2, 2.4, (5, 6, 7, 8, 9)),
    "CapeVerde": seasons(3.0, 2.2, (12, 1, 2, 3, 4, 5, 6)),
    "Azores": 2.0,
    "NorthAmerica": 2.0,
    "Bermuda": 2.1,
    "Carolinas": 2.1,
    "LesserAntilles": seasons(3.2, 2.4, (12, 1, 2, 3, 4, 5, 6, 7)),
    "GreaterAntilles": seasons(3.0, 2.4, (12, 1, 2, 3, 4, 5, 6, 7)),
    "SouthCaribbean": 3.5,
    "WestCaribbean": 2.6,
    "EasternGulf": 2.2,
    "NorthernGulf": 2.0,
    "WesternGulf": 1.9,
}

# Lightest day wind of the month, knots (0: a calm can happen).
FLOORS = {
    "Macaronesia": seasons(10, 0, (6, 7, 8, 9)),
    "CapeVerde": seasons(8, 0, (12, 1, 2, 3, 4)),
    "LesserAntilles": seasons(8, 0, (12, 1, 2, 3)),
    "SouthCaribbean": seasons(12, 6, (12, 1, 2, 3, 4)),
}

# Month-by-month wind-direction difficulty (0 to 4): how far the wind swings off a following wind.
DIRECTIONS = {
    "Balearic": "3 3 2 2 1 0 0 0 1 2 3 3",
    "GulfOfLion": "2 2 2 2 1 1 1 1 1 2 2 2",
    "Ligurian": "3 3 2 2 1 0 0 0 1 2 3 3",
    "Bonifacio": "3 3 2 2 1 1 1 1 1 2 3 3",
    "Tyrrhenian": "3 3 2 2 1 0 0 0 1 2 3 3",
    "Alboran": "3 3 2 2 1 1 1 1 1 2 3 3",
    "CentralMed": "3 3 2 2 1 0 0 0 1 2 3 3",
    "Adriatic": "4 4 3 2 1 0 0 0 1 2 3 4",
    "Ionian": "3 3 2 2 1 0 1 1 1 2 3 3",
    "Aegean": "3 3 2 1 1 1 1 1 1 2 3 3",
    "Levant": "3 3 2 1 0 0 1 1 0 1 2 3",
    "Iberian": "4 3 3 2 1 1 1 1 1 2 3 4",
    "Biscay": "4 4 3 2 2 1 1 1 2 3 4 4",
    "Macaronesia": "2 2 1 1 0 0 0 0 0 1 1 2",
    "CapeVerde": "1 1 1 0 0 0 1 2 2 1 1 1",
    "Azores": "4 4 3 2 1 0 0 0 1 2 3 4",
    "NorthAmerica": "4 4 3 2 1 1 1 2 2 2 3 4",
    "Bermuda": "3 3 2 2 1 1 2 3 3 2 2 3",
    "Carolinas": "3 3 2 1 1 1 2 3 4 3 2 2",
    "LesserAntilles": "0 0 0 0 1 2 2 3 4 3 2 1",
    "GreaterAntilles": "0 0 0 0 1 2 2 3 4 3 2 1",
    "SouthCaribbean": "1 1 1 1 0 1 1 1 2 2 1 1",
    "WestCaribbean": "1 1 0 0 1 2 2 3 4 3 2 1",
    "EasternGulf": "2 2 1 1 0 1 2 3 4 3 2 2",
    "NorthernGulf": "3 3 2 1 1 1 2 3 4 3 2 3",
    "WesternGulf": "3 3 2 1 0 1 2 3 4 3 3 3",
}


def cosine(winter, summer):
    """January `winter`, July `summer`, a smooth year between."""
    return [summer + (winter - summer) * (1 + math.cos(2 * math.pi * m / 12)) / 2 for m in MONTHS]


def hurricane(peak):
    """Tropical storms of the North Atlantic season: June to November, the peak in September."""
    shape = [0, 0, 0, 0, 0, 0.1, 0.25, 0.6, 1.0, 0.6, 0.2, 0]
    return [peak * s for s in shape]


def plus(*series):
    return [sum(s[m] for s in series) for m in MONTHS]


def bump(months, value):
    return [value if m + 1 in months else 0 for m in MONTHS]


# Per area: cloudy, fog, rain, thunder, storm (percent of the days of each month).
WEATHER = {
    "Balearic": (cosine(22, 10), cosine(2, 1), cosine(16, 5), plus(cosine(2, 3), bump((9, 10), 4)), cosine(4, 0)),
    "GulfOfLion": (cosine(16, 8), cosine(2, 1), cosine(15, 5), plus(cosine(1, 4), bump((9, 10), 4)), cosine(5, 0.5)),
    "Ligurian": (cosine(24, 12), cosine(3, 2), cosine(26, 9), plus(cosine(2, 4), bump((9, 10, 11), 5)), cosine(4, 0)),
    "Bonifacio": (cosine(22, 8), cosine(2, 1), cosine(24, 4), plus(cosine(2, 2), bump((9, 10), 4)), cosine(9, 1)),
    "Tyrrhenian": (cosine(24, 8), cosine(2, 1), cosine(28, 4), plus(cosine(3, 2), bump((9, 10, 11), 5)), cosine(5, 0)),
    "Alboran": (cosine(20, 10), cosine(3, 6), cosine(18, 1), plus(cosine(2, 1), bump((10, 11), 3)), cosine(5, 0.5)),
    "CentralMed": (cosine(24, 6), cosine(2, 1), cosine(26, 1), plus(cosine(4, 1), bump((10, 11), 4)), cosine(6, 0)),
    "Adriatic": (cosine(28, 10), cosine(5, 1), cosine(32, 10), plus(cosine(2, 8), bump((9, 10), 3)), cosine(10, 0.5)),
    "Ionian": (cosine(24, 6), cosine(3, 1), cosine(30, 2), plus(cosine(4, 2), bump((10, 11), 4)), cosine(6, 0)),
    "Aegean": (cosine(26, 4), cosine(2, 0), cosine(30, 1), plus(cosine(3, 1), bump((10, 11), 3)), cosine(6, 1)),
    "Levant": (cosine(24, 3), cosine(2, 1), cosine(29, 0), plus(cosine(6, 0), bump((10, 11), 3)), cosine(4, 0)),
    "Iberian": (cosine(24, 18), plus(cosine(3, 10), bump((8,), 2)), cosine(45, 8), cosine(2, 2), cosine(8, 0.5)),
    "Biscay": (cosine(26, 24), cosine(4, 8), cosine(52, 25), cosine(2, 4), cosine(12, 1)),
    "Macaronesia": (cosine(24, 34), cosine(0, 0), cosine(15, 1), cosine(1, 0), cosine(1, 0)),
    "CapeVerde": (cosine(18, 24), cosine(0, 0), plus(cosine(1, 1), bump((8, 9, 10), 12)), bump((8, 9, 10), 5), hurricane(3)),
    "Azores": (cosine(28, 24), cosine(4, 6), cosine(52, 20), cosine(3, 1), cosine(10, 0.5)),
    "NorthAmerica": (cosine(26, 18), [5, 5, 6, 9, 15, 25, 28, 20, 10, 7, 6, 5], cosine(32, 26), cosine(1, 12), plus(cosine(10, 0.5), hurricane(3))),
    "Bermuda": (cosine(28, 18), cosine(2, 1), cosine(40, 30), cosine(3, 10), plus(cosine(6, 0), hurricane(6))),
    "Carolinas": (cosine(24, 14), cosine(5, 1), cosine(25, 32), cosine(3, 28), plus(cosine(4, 0), hurricane(8))),
    "LesserAntilles": (cosine(16, 22), cosine(0, 0), cosine(35, 48), plus(cosine(2, 8), bump((8, 9, 10), 6)), hurricane(8)),
    "GreaterAntilles": (cosine(16, 22), cosine(0, 0), cosine(30, 45), plus(cosine(2, 12), bump((8, 9, 10), 6)), hurricane(8)),
    "SouthCaribbean": (cosine(14, 18), cosine(0, 0), plus(cosine(15, 10), bump((10, 11, 12), 15)), bump((9, 10, 11), 5), hurricane(1)),
    "WestCaribbean": (cosine(20, 22), cosine(1, 0), cosine(20, 40), cosine(3, 20), plus(cosine(3, 0), hurricane(8))),
    "EasternGulf": (cosine(22, 16), cosine(6, 0), cosine(20, 42), cosine(3, 34), plus(cosine(3, 0), hurricane(8))),
    "NorthernGulf": (cosine(30, 18), cosine(10, 1), cosine(30, 42), cosine(6, 34), plus(cosine(5, 0), hurricane(8))),
    "WesternGulf": (cosine(26, 18), cosine(8, 1), cosine(20, 32), cosine(3, 24), plus(cosine(8, 0), hurricane(8))),
}

# How the game turns the tables into days (game/Gameplay/SeaClimate.cpp does the same).
CALM_BELOW = 7
STRONG_FROM = 21
STORM_WIND = (21.0, 35.0)  # a storm day blows at least this, from its weakest to its strongest
FOG_WIND_MAX = 16.0  # fog does not stand a stronger wind
FAIR_SUNNY = 0.55  # share of the fair days that are sunny; the others have a few clouds


def scale(area, month):
    k = per_month(SHAPES[area])[month]
    return round(MEANS[area][month] / math.gamma(1 + 1 / k), 2), k


def shares(area, month):
    cloudy, fog, rain, thunder, storm = (round(s[month]) for s in WEATHER[area])
    return cloudy, fog, rain, thunder, storm


def bounds(area, month):
    lam, k = scale(area, month)
    lo = per_month(FLOORS.get(area, 0))[month]
    hi = max(lo + 1, round(lam * math.log(500) ** (1 / k)))
    return lo, hi


def round_half_even(x):
    return int(round(x))


def day_wind(area, month, u, weather):
    """The game's day wind for the wind quantile u and the day's weather ("storm", "fog" or another)."""
    lam, k = scale(area, month)
    lo, hi = bounds(area, month)
    x = lam * (-math.log(1 - u)) ** (1 / k)
    x = min(max(x, lo), hi)
    storm = shares(area, month)[4] / 100
    if weather == "storm":
        x = max(x, STORM_WIND[0] + (STORM_WIND[1] - STORM_WIND[0]) * (u - (1 - storm)) / storm)
    elif weather == "fog":
        x = min(x, FOG_WIND_MAX)
    return round_half_even(x)


def statistics(area, month, steps=4000):
    """Mean, calm share and strong share of the day winds, and the weather shares, as the game draws them."""
    cloudy, fog, rain, thunder, storm = shares(area, month)
    q = 1 - storm / 100
    fog_in_rest = fog / 100 / q if q > 0 else 0
    total = calm = strong = 0.0
    for i in range(steps):
        u = (i + 0.5) / steps
        if u >= q:
            winds = [(1.0, day_wind(area, month, u, "storm"))]
        else:
            winds = [(fog_in_rest, day_wind(area, month, u, "fog")), (1 - fog_in_rest, day_wind(area, month, u, "other"))]
        for p, w in winds:
            total += p * w
            calm += p * (w < CALM_BELOW)
            strong += p * (w >= STRONG_FROM)
    return total / steps, calm / steps, strong / steps


def header():
    return "Location,Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec"


def power_lines():
    lines = [header()]
    for area in MEANS:
        lines.append(",".join([area] + [f"{lo};{hi}" for lo, hi in (bounds(area, m) for m in MONTHS)]))
    return lines


def direction_lines():
    return [header()] + [",".join([area] + DIRECTIONS[area].split()) for area in MEANS]


def climate_lines():
    lines = [header()]
    for area in MEANS:
        cells = []
        for m in MONTHS:
            lam, k = scale(area, m)
            cells.append(f"{lam:.2f};{k:g};" + ";".join(str(s) for s in shares(area, m)))
        lines.append(",".join([area] + cells))
    return lines


# Currents. The weakest and strongest day current of every area, knots, the same every month: the set of the
# general circulation where it is steady (the Canary, North Equatorial and Caribbean currents, 0.3 to 1 kn;
# the Florida Current and the Gulf Stream off Florida and the Carolinas and the Loop and Yucatan currents, 1 to
# 4 kn), the inflow through the Strait of Gibraltar (1 to 3 kn) and the streams of the straits of Bonifacio
# and Messina, and the tidal streams of the Channel, Brittany and New England (2 to 4 kn at springs off Ushant
# and in Nantucket Sound); from the US Pilot Charts (NGA Pub. 106), the Sailing Directions (Pub. 131, 140,
# 143, 147) and the Admiralty tidal stream atlases named in assets/README.md. Elsewhere in the Mediterranean
# and the open Atlantic the drift is 0.2 to 1 kn.
CURRENTS = {
    "Balearic": (0.2, 1.2), "GulfOfLion": (0.3, 1.5), "Ligurian": (0.2, 1.2), "Bonifacio": (0.5, 3.0),
    "Tyrrhenian": (0.2, 2.0), "Alboran": (0.5, 3.0), "CentralMed": (0.2, 1.2), "Adriatic": (0.2, 1.0),
    "Ionian": (0.2, 1.2), "Aegean": (0.3, 1.5), "Levant": (0.2, 1.0), "Iberian": (0.3, 1.5),
    "Biscay": (0.5, 4.0), "Macaronesia": (0.3, 1.0), "CapeVerde": (0.3, 1.0), "Azores": (0.2, 0.8),
    "NorthAmerica": (0.5, 3.0), "Bermuda": (0.2, 1.0), "Carolinas": (0.8, 3.5), "LesserAntilles": (0.4, 1.5),
    "GreaterAntilles": (0.4, 1.5), "SouthCaribbean": (0.5, 2.0), "WestCaribbean": (0.5, 2.5),
    "EasternGulf": (0.8, 3.5), "NorthernGulf": (0.2, 1.2), "WesternGulf": (0.2, 1.0),
}


def current_lines():
    lines = [header()]
    for area in MEANS:
        lo, hi = CURRENTS[area]
        lines.append(",".join([area] + [f"{lo:g};{hi:g}"] * 12))
    return lines


# What build.py reads: the power and direction cells of every area, as strings of 12 cells.
AREAS = {
    area: (" ".join(f"{lo};{hi}" for lo, hi in (bounds(area, m) for m in MONTHS)), DIRECTIONS[area])
    for area in MEANS
}


def tables():
    return (("wind_power.csv", power_lines()), ("wind_direction.csv", direction_lines()),
            ("climate.csv", climate_lines()), ("currents.csv", current_lines()))


def write(root):
    for name, lines in tables():
        with open(os.path.join(root, "assets", "tables", name), "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(lines))


def check(root):
    """The shipped tables are exactly what this file writes: 0 when they are, 1 naming each that drifted."""
    drifted = 0
    for name, lines in tables():
        with open(os.path.join(root, "assets", "tables", name), encoding="utf-8", newline="") as f:
            if f.read() != "\n".join(lines):
                print(f"assets/tables/{name} differs from what tools/content/climate.py writes: edit the "
                      "figures here and run it, not the table")
                drifted = 1
    return drifted


def print_table():
    names = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split()
    print("area month mean calm% strong% | cloudy fog rain thunder storm %")
    for area in MEANS:
        for m in MONTHS:
            mean, calm, strong = statistics(area, m)
            c, f, r, t, s = shares(area, m)
            print(f"{area} {names[m]} {mean:.1f} {100 * calm:.0f} {100 * strong:.0f} | {c} {f} {r} {t} {s}")


def print_cpp():
    """The rows of the climate check's table (tests/Gameplay/WindClimateTests.cpp)."""
    for area in MEANS:
        cells = []
        for m in MONTHS:
            mean, calm, strong = statistics(area, m)
            weather = ", ".join(str(x) for x in shares(area, m))
            cells.append(f"{{{mean:.1f}, {round(100 * calm)}, {round(100 * strong)}, {weather}}}")
        print(f'    {{"{area}", {{{{{", ".join(cells)}}}}}}},')


if __name__ == "__main__":
    if "--table" in sys.argv:
        print_table()
    elif "--cpp" in sys.argv:
        print_cpp()
    elif "--check" in sys.argv:
        sys.exit(check(os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))))
    else:
        write(os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..")))
