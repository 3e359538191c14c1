#!/usr/bin/env python3
"""Cuts the colour emoji font down to the emoji the game can show.

The game shows emoji written in its content and code (flags, weather, the loading screen's boat) and the
sprites named "flag-XX" or "emoji-<hex>[-<hex>...]". Everything else in the font (about 3 700 glyphs) is
left out, which takes the font from about 11 MB to a few hundred KB.

usage: subset_emoji.py --font NotoColorEmoji.ttf --out OUT.ttf FOLDER...
"""
import argparse
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

SCANNED = (".json", ".csv", ".cpp", ".h", ".md", ".txt")
FLAG = re.compile(r"flag-([A-Za-z]{2})\b")
EMOJI = re.compile(r"emoji-((?:[0-9a-fA-F]{1,6})(?:-[0-9a-fA-F]{1,6})*)")
# Code writes emoji as escaped UTF-8 bytes ("\xE2\x9B\x85") or as universal character names.
BYTE_ESCAPES = re.compile(r"(?:\\x[0-9A-Fa-f]{2})+")
NAMED = re.compile(r"\\U([0-9A-Fa-f]{8})|\\u([0-9A-Fa-f]{4})")


def code_points(text):
    points = {ord(c) for c in text if ord(c) > 0x7F}
    for run in BYTE_ESCAPES.findall(text):
        raw = bytes(int(run[i + 2:i + 4], 16) for i in range(0, len(run), 4))
        points.update(ord(c) for c in raw.decode("utf-8", errors="ignore") if ord(c) > 0x7F)
    for long_name, short_name in NAMED.findall(text):
        points.add(int(long_name or short_name, 16))
    for letters in FLAG.findall(text):
        points.update(0x1F1E6 + ord(c) - ord("A") for c in letters.upper())
    for sequence in EMOJI.findall(text):
        points.update(int(part, 16) for part in sequence.split("-"))
    return points


def scan(folders):
    points = set()
    for folder in folders:
        for root, _, files in os.walk(folder):
            for name in files:
                if name.endswith(SCANNED):
                    with open(os.path.join(root, name), encoding="utf-8", errors="ignore") as handle:
                        points |= code_points(handle.read())
    return points


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--font", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("folders", nargs="+")
    args = parser.parse_args()

    font = TTFont(args.font)
    mapped = set(font.getBestCmap())
    # Joiners and the emoji presentation selector belong to sequences; keep them when the content uses any.
    wanted = sorted(point for point in scan(args.folders) if point in mapped)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=wanted)
    subsetter.subset(font)
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    temporary = args.out + ".part"
    font.save(temporary)
    os.replace(temporary, args.out)
    print(f"emoji font: {len(wanted)} code points kept, {os.path.getsize(args.out)} bytes", file=sys.stderr)


if __name__ == "__main__":
    main()
