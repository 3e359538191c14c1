#!/usr/bin/env python3
"""Writes the fallback fonts that draw names in scripts the interface fonts lack.

Arabic, Hebrew and Thai come whole from Debian's Noto Sans fonts (they are small). The CJK font is cut down
to the characters names use most, read from the national character sets Python's codecs know: the kana,
the Hangul syllables of KS X 1001, the ideographs of GB 2312, of JIS X 0208 and of Big5's first level,
with the CJK punctuation and the full-width forms. About 5 MB instead of 19 MB; a rarer character shows
as the font's empty box.

    subset_script_fonts.py --out FOLDER --arabic FILE --hebrew FILE --thai FILE --cjk FILE.ttc
"""
import argparse
import shutil
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTCollection


def decoded(codec, leads, trails):
    found = set()
    for lead in leads:
        for trail in trails:
            try:
                text = bytes([lead, trail]).decode(codec)
            except UnicodeDecodeError:
                continue
            found.update(ord(c) for c in text)
    return found


def cjk_characters():
    chars = set()
    chars.update(range(0x3000, 0x3040))  # CJK symbols and punctuation
    chars.update(range(0x3040, 0x3100))  # hiragana, katakana
    chars.update(range(0x31F0, 0x3200))  # katakana extensions
    chars.update(range(0x3130, 0x3190))  # Hangul compatibility jamo
    chars.update(range(0xFF00, 0xFFF0))  # full-width and half-width forms
    chars.update(decoded("euc_kr", range(0xB0, 0xC9), range(0xA1, 0xFF)))  # 2,350 Hangul syllables
    chars.update(decoded("gb2312", range(0xB0, 0xF8), range(0xA1, 0xFF)))  # GB 2312 hanzi, both levels
    chars.update(decoded("euc_jp", range(0xB0, 0xF5), range(0xA1, 0xFF)))  # JIS X 0208 kanji, both levels
    chars.update(decoded("big5", range(0xA4, 0xC7), list(range(0x40, 0x7F)) + list(range(0xA1, 0xFF))))
    chars = {c for c in chars if c >= 0x2E80}
    chars.update(range(0x20, 0x7F))  # the spaces, digits and punctuation a name's run carries along
    return sorted(chars)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, type=Path)
    parser.add_argument("--arabic", required=True, type=Path)
    parser.add_argument("--hebrew", required=True, type=Path)
    parser.add_argument("--thai", required=True, type=Path)
    parser.add_argument("--cjk", required=True, type=Path)
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    for source in (args.arabic, args.hebrew, args.thai):
        shutil.copyfile(source, args.out / source.name)

    collection = TTCollection(str(args.cjk))
    font = collection.fonts[0]
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=cjk_characters())
    subsetter.subset(font)
    target = args.out / "NotoSansCJK-Regular.otf"
    font.save(str(target))
    print(f"scriptfonts: {target.name} {target.stat().st_size // 1024} KB", file=sys.stderr)


if __name__ == "__main__":
    main()
