#!/usr/bin/env python3
"""Writes a pseudo-translation of a catalogue: every text accented, in
brackets and 40 % longer, placeholders (%1) and access letters (&) kept, so
that a window shows at a glance which texts bypass the catalogue and which
boxes are too small for a longer language."""
import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTS = str.maketrans("aeiouycnAEIOUYCN", "àéîõüýçñÀÉÎÕÜÝÇÑ")
# Kept as they are: placeholders, file patterns, escaped ampersands.
KEEP = re.compile(r"%\d+|\*\.\w+|&&")


def pseudo(text: str) -> str:
    out, pos = [], 0
    for m in KEEP.finditer(text):
        out.append(text[pos:m.start()].translate(ACCENTS))
        out.append(m.group(0))
        pos = m.end()
    out.append(text[pos:].translate(ACCENTS))
    body = "".join(out)
    pad = max(0, math.ceil(len(text) * 1.4) - len(text) - 2)
    return "[" + body + "~" * pad + "]"


def main() -> int:
    if len(sys.argv) != 3:
        print("usage: pseudo_ts.py SOURCE.ts OUTPUT.ts", file=sys.stderr)
        return 2
    tree = ET.parse(sys.argv[1])
    for message in tree.getroot().iter("message"):
        source = message.find("source")
        translation = message.find("translation")
        if source is None or translation is None or message.get("numerus") == "yes":
            continue
        translation.text = pseudo(source.text or "")
        translation.attrib.pop("type", None)
    tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
