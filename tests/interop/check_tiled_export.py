#!/usr/bin/env python3
"""Compares a map exported to TMX by the editor with its JSON source: the tileset the export
names must exist (its path is relative to the exported file), and the layers must be the map's,
with their sizes. Exits 1 with a line per difference."""
import json
import os
import sys
import xml.etree.ElementTree as ET


def main(source, exported):
    faults = []
    m = json.load(open(source))
    root = ET.parse(exported).getroot()
    here = os.path.dirname(os.path.abspath(exported))
    sets = root.findall("tileset")
    if len(sets) != 1:
        faults.append(f"{len(sets)} tilesets in the export, not 1")
    for ts in sets:
        path = os.path.normpath(os.path.join(here, ts.get("source", "")))
        if not os.path.isfile(path):
            faults.append(f"tileset {ts.get('source')} not found (looked at {path})")
        if ts.get("firstgid") != "1":
            faults.append(f"tileset firstgid {ts.get('firstgid')}")
    want = [(l["name"], l.get("width"), l.get("height")) for l in m["layers"] if l["type"] == "tilelayer"]
    got = [(l.get("name"), int(l.get("width")), int(l.get("height"))) for l in root.findall("layer")]
    if want != got:
        faults.append(f"tile layers {got}, the map has {want}")
    want_groups = [l["name"] for l in m["layers"] if l["type"] == "objectgroup"]
    got_groups = [g.get("name") for g in root.findall("objectgroup")]
    if want_groups != got_groups:
        faults.append(f"object layers {got_groups}, the map has {want_groups}")
    if (int(root.get("width")), int(root.get("height"))) != (m["width"], m["height"]):
        faults.append(f"size {root.get('width')} x {root.get('height')}")
    for f in faults:
        print(f"{os.path.basename(source)}: {f}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
