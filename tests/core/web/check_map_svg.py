#!/usr/bin/env python3
"""A generated station map as SVG is one well-formed document a browser can draw, and small.

Usage: check_map_svg.py STATION_MAP_SVG_PROGRAM
"""

import subprocess
import sys
import xml.etree.ElementTree as ElementTree

SIDE = 600
# A page loads the map once a session; more than this on a phone's link is a fault.
MOST_BYTES = 250_000
SVG = "{http://www.w3.org/2000/svg}"


def main():
    svg = subprocess.run([sys.argv[1], str(SIDE)], check=True, capture_output=True).stdout
    root = ElementTree.fromstring(svg)
    faults = []
    if root.tag != SVG + "svg" or root.get("viewBox") != f"0 0 {SIDE} {SIDE}":
        faults.append(f"root {root.tag} viewBox {root.get('viewBox')}")
    kinds = {element.tag.removeprefix(SVG) for element in root.iter()}
    for kind in ("g", "path", "circle", "line", "text"):
        if kind not in kinds:
            faults.append(f"no <{kind}> in the map")
    texts = [element.text for element in root.iter(SVG + "text")]
    if "JA1ZZZ <&>" not in texts:
        faults.append(f"the station's name is not read back among {texts}")
    print(f"a {SIDE} px station map as SVG: {len(svg)} bytes")
    if len(svg) > MOST_BYTES:
        faults.append(f"{len(svg)} bytes, more than {MOST_BYTES}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
