#!/usr/bin/env python3
"""Writes the page's icons (icon-192.png, icon-512.png) into the folder given: the game's icon
(packaging/tidewake.svg) drawn at those sizes, on a full square so that a phone may mask it to its shape.
Only the standard library: the shapes are few and straight, the waves a sine."""
import math
import struct
import sys
import zlib
from pathlib import Path

DEEP_SEA = (0x0B, 0x3C, 0x5D)
SEA = (0x1D, 0x7F, 0xB8)
FOAM = (0xFF, 0xFF, 0xFF)
SAND = (0xF4, 0xEB, 0xD6)
CORAL = (0xFF, 0x6B, 0x5B)
LAGOON = (0x5F, 0xC3, 0xE4)

# The shapes of the icon, in its 256-unit box, front last.
POLYGONS = [
    (FOAM, [(132, 44), (132, 166), (196, 166)]),
    (SAND, [(122, 62), (122, 166), (72, 166)]),
    (SAND, [(124, 40), (130, 40), (130, 170), (124, 170)]),
    (CORAL, [(56, 176), (204, 176), (184, 204), (78, 204)]),
]


def inside(polygon, x, y):
    result = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            result = not result
    return result


def colour_at(x, y):
    t = y / 256.0
    colour = tuple(round(a + (b - a) * t) for a, b in zip(DEEP_SEA, SEA))
    for fill, polygon in POLYGONS:
        if inside(polygon, x, y):
            colour = fill
    if y > 212 + 6 * math.sin(x / 256.0 * 4 * math.pi):
        colour = LAGOON
    return colour


def write_png(path, size):
    rows = bytearray()
    for row in range(size):
        rows.append(0)
        y = (row + 0.5) * 256.0 / size
        for column in range(size):
            rows.extend(colour_at((column + 0.5) * 256.0 / size, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                     chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for size in (192, 512):
        write_png(folder / f"icon-{size}.png", size)


if __name__ == "__main__":
    main()
