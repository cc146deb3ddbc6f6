#!/usr/bin/env python3
"""Writes the four game maps as Tiled JSON into assets/Maps/<Map>/<Map>.json.

Tiles are named by their role in tools/assetgen/TileRoles.h; a role's place in that table is its
tile id. Rows are map-file rows, 0 at the top. Run it again after changing a layout and commit
the JSON it writes.
"""
import json
import math
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TILE = 16

NEWMAP, SHOP, CHEST, SIGN, SPAWN_ENEMY, SPAWN_NPC = 1, 3, 4, 5, 11, 12
MAP_FILES = {1: "MountainTown", 2: "Tavern", 3: "Sheriff", 4: "Lake"}


def load_roles():
    text = open(os.path.join(ROOT, "tools/assetgen/TileRoles.h")).read()
    table = text[text.index("kTileRoles[]"):]
    names = re.findall(r'\{"([a-z_]+)",\s*\d', table)
    return {n: i for i, n in enumerate(names)}


ROLES = load_roles()


def prop(name, value):
    kind = {bool: "bool", int: "int", float: "float", str: "string"}[type(value)]
    return {"name": name, "type": kind, "value": value}


def props(d):
    return [prop(k, d[k]) for k in sorted(d)]


class Map:
    LAYERS = ["BScroll_Layer", "Tile_Layer", "Water_Layer", "Object_Layer", "Front_Layer", "FScroll_Layer"]

    def __init__(self, number, w, h, scroll=False):
        self.number, self.w, self.h = number, w, h
        names = self.LAYERS if scroll else self.LAYERS[1:5]
        self.layers = {n: [[None] * w for _ in range(h)] for n in names}
        self.layer_props = {n: {} for n in names}
        self.info, self.units, self.properties = [], [], {}

    # tiles
    def put(self, layer, c, r, role):
        if role is not None and role not in ROLES:
            raise KeyError(role)
        self.layers[layer][r][c] = role

    def fill(self, layer, c0, r0, c1, r1, role):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                self.put(layer, c, r, role)

    def get(self, layer, c, r):
        return self.layers[layer][r][c]

    def art(self, c0, r0, rows, legend):
        """Paints text art: each character names (layer, role) pairs in the legend."""
        for dr, line in enumerate(rows):
            for dc, ch in enumerate(line):
                for layer, role in legend.get(ch, []):
                    self.put(layer, c0 + dc, r0 + dr, role)

    # info objects: rectangles over cells (c0, r0) .. (c0 + w - 1, r0 + h - 1); the reader takes
    # y as the bottom edge, so it lies below the last row
    def rect(self, kind, c0, r0, w, h, **p):
        self.info.append({"x": c0 * TILE, "y": (r0 + h) * TILE, "width": w * TILE, "height": h * TILE,
                          "props": dict(Type=kind, **p), "point": False})

    def point(self, kind, c, r, **p):
        self.info.append({"x": c * TILE + TILE // 2, "y": (r + 1) * TILE, "width": 0, "height": 0,
                          "props": dict(Type=kind, **p), "point": True})

    def exit(self, c0, r0, w, h, target, arrive_c, arrive_r):
        # Arrival at the centre of a file cell of the target map.
        self.rect(NEWMAP, c0, r0, w, h, index=target, mapx=arrive_c + 0.5, mapy=arrive_r - 0.5)

    def unit(self, c, r, name, **p):
        base = dict(AI=0, Dialog=0, alignment=2, membermin=1, membermax=1, unitLVLmin=1, unitLVLmax=1,
                    itemLVLmin=1, itemLVLmax=1, skilllvlmax=1)
        base.update(p)
        # The reader adds half a cell to x.
        self.units.append({"x": c * TILE, "y": (r + 1) * TILE, "name": name, "props": base})

    def json(self):
        layers, lid, oid = [], 1, 1
        for name in self.LAYERS:
            if name not in self.layers:
                continue
            data = [0 if role is None else ROLES[role] + 1 for row in self.layers[name] for role in row]
            layer = {"data": data, "height": self.h, "id": lid, "name": name, "opacity": 1,
                     "type": "tilelayer", "visible": True, "width": self.w, "x": 0, "y": 0}
            if self.layer_props[name]:
                layer["properties"] = props(self.layer_props[name])
            layers.append(layer)
            lid += 1
        for name, objs in (("Info_Layer", self.info), ("Unit_Layer", self.units)):
            out = []
            for o in objs:
                obj = {"height": o.get("height", 0), "id": oid, "name": o.get("name", ""),
                       "properties": props(o["props"]), "rotation": 0, "type": "", "visible": True,
                       "width": o.get("width", 0), "x": o["x"], "y": o["y"]}
                if o.get("point", True):
                    obj["point"] = True
                out.append(obj)
                oid += 1
            layers.append({"draworder": "topdown", "id": lid, "name": name, "objects": out, "opacity": 1,
                           "type": "objectgroup", "visible": True, "x": 0, "y": 0})
            lid += 1
        m = {"compressionlevel": -1, "height": self.h, "infinite": False, "layers": layers,
             "nextlayerid": lid, "nextobjectid": oid, "orientation": "orthogonal", "renderorder": "right-down",
             "tiledversion": "1.8.2", "tileheight": TILE,
             "tilesets": [{"firstgid": 1, "source": MAP_FILES[self.number] + "Tileset.json"}],
             "tilewidth": TILE, "type": "map", "version": "1.8", "width": self.w}
        if self.properties:
            m["properties"] = props(self.properties)
        return m


# ---- shared pieces ---------------------------------------------------------------------------

def tree(m, c, r):
    """A round tree: a 2 x 2 crown over the cells (c, r - 1) .. (c + 1, r), its trunk below."""
    m.put("Front_Layer", c, r - 1, "tree_crown_tl")
    m.put("Front_Layer", c + 1, r - 1, "tree_crown_tr")
    m.put("Front_Layer", c, r, "tree_crown_bl")
    m.put("Front_Layer", c + 1, r, "tree_crown_br")
    m.put("Object_Layer", c, r, "tree_trunk")
    m.put("Object_Layer", c + 1, r, "tree_trunk")


def building(m, c0, r0, w, wall, door=None, sign=False):
    """Five rows: two of roof on the front layer over wall tops, three of wall; the door in the
    bottom row."""
    for c in range(c0, c0 + w):
        left, right = c == c0, c == c0 + w - 1
        m.put("Front_Layer", c, r0, "roof_ridge")
        m.put("Front_Layer", c, r0 + 1, "roof_left" if left else "roof_right" if right else "roof_mid")
        m.put("Object_Layer", c, r0, "wall_top")
        m.put("Object_Layer", c, r0 + 1, "wall_top")
        m.put("Object_Layer", c, r0 + 2, wall)
        m.put("Object_Layer", c, r0 + 3, "wall_wood_window" if wall == "wall_wood" and (c - c0) % 2 else wall)
        m.put("Object_Layer", c, r0 + 4, wall)
    for c in range(c0 + 1, c0 + w - 1, 2):
        if wall != "wall_wood":
            m.put("Object_Layer", c, r0 + 3, "window")
    if sign:
        m.put("Object_Layer", c0 + w // 2, r0 + 2, "sign_wall")
    if door is not None:
        m.put("Object_Layer", door, r0 + 4, "door_closed")
        m.put("Tile_Layer", door, r0 + 4, "boardwalk")


def interior_walls(m, floor):
    m.fill("Tile_Layer", 0, 0, m.w - 1, m.h - 1, floor)
    for c in range(m.w):
        m.put("Object_Layer", c, 0, "wall_top")
        m.put("Object_Layer", c, 1, "wall_wood")
        m.put("Object_Layer", c, m.h - 1, "wall_top")
    for r in range(m.h):
        m.put("Object_Layer", 0, r, "wall_top")
        m.put("Object_Layer", m.w - 1, r, "wall_top")


# ---- map 1: the mountain town ------------------------------------------------------------------

def mountain_town():
    m = Map(1, 34, 30)
    m.properties = {"is_town": True, "town_name": "Mountain Town", "town_x": 12, "town_y": 17}
    m.fill("Tile_Layer", 0, 0, 33, 29, "grass")
    for (c, r) in [(3, 4), (9, 6), (14, 3), (21, 5), (27, 4), (6, 27), (18, 28), (25, 27), (31, 22)]:
        m.put("Tile_Layer", c, r, "grass_tufts")
    for (c, r) in [(5, 6), (12, 5), (17, 7), (24, 6), (29, 27), (2, 26)]:
        m.put("Tile_Layer", c, r, "grass_flowers")

    # the mountain along the top
    m.fill("Tile_Layer", 0, 0, 33, 1, "rock_ground")
    m.fill("Object_Layer", 0, 0, 33, 0, "cliff")
    for c in range(0, 34, 3):
        m.put("Object_Layer", c, 1, "pine")
    for c in (1, 5, 8, 13, 19, 22, 28, 32):
        m.put("Object_Layer", c, 2, "pine")
    m.put("Object_Layer", 16, 2, "boulder")
    m.put("Object_Layer", 25, 2, "rock")

    # main street, boardwalks and the square around the start
    m.fill("Tile_Layer", 0, 15, 33, 18, "dirt")
    m.fill("Tile_Layer", 9, 15, 16, 19, "cobbles")
    m.fill("Tile_Layer", 1, 14, 29, 14, "boardwalk")
    m.fill("Tile_Layer", 1, 19, 8, 19, "boardwalk")
    m.fill("Tile_Layer", 17, 19, 29, 19, "boardwalk")
    # the road to the lake, east
    m.fill("Tile_Layer", 30, 16, 33, 17, "path")
    # lane behind the south row, joined to the street by two alleys
    m.fill("Tile_Layer", 1, 25, 29, 26, "path")
    m.fill("Tile_Layer", 10, 19, 11, 24, "path")
    m.fill("Tile_Layer", 17, 19, 18, 24, "path")

    # north row: tavern, sheriff, pawnbroker, blacksmith
    building(m, 2, 9, 7, "wall_wood", door=5, sign=True)
    building(m, 10, 9, 6, "wall_plaster", door=12, sign=True)
    m.put("Object_Layer", 14, 12, "wanted_poster")
    building(m, 17, 9, 5, "wall_wood", door=19, sign=True)
    building(m, 23, 9, 6, "wall_stone", door=25, sign=True)
    m.put("Object_Layer", 23, 14, "barrel")
    m.put("Object_Layer", 28, 14, "crate")
    # south row: church, post office, two houses
    building(m, 3, 20, 7, "wall_plaster", door=6)
    m.put("Object_Layer", 6, 22, "window")
    building(m, 12, 20, 5, "wall_wood", door=14, sign=True)
    building(m, 19, 20, 5, "wall_wood")
    building(m, 25, 20, 5, "wall_plaster")

    # props on the street
    for (c, r) in [(8, 14), (17, 14), (8, 19), (16, 19)]:
        m.put("Object_Layer", c, r, "lamp_post")
    m.put("Object_Layer", 13, 19, "well")
    m.put("Object_Layer", 15, 15, "sign_post")
    m.rect(SIGN, 15, 15, 1, 1, index=1)

    # churchyard and fences at the bottom
    for c in (2, 4, 8):
        m.put("Object_Layer", c, 28, "grave")
    m.fill("Object_Layer", 0, 29, 33, 29, "fence_h")
    # hay and a fenced pasture north of the street
    m.fill("Object_Layer", 2, 7, 9, 7, "fence_h")
    m.put("Object_Layer", 2, 4, "fence_v")
    m.put("Object_Layer", 2, 5, "fence_v")
    m.put("Object_Layer", 2, 6, "fence_v")
    m.put("Object_Layer", 2, 3, "fence_post")
    m.put("Object_Layer", 24, 7, "hay")
    m.put("Object_Layer", 25, 7, "hay")
    for (c, r) in [(30, 4), (18, 4), (31, 11), (0, 11), (31, 24), (20, 27), (13, 27)]:
        tree(m, c, r)
    m.put("Object_Layer", 11, 6, "bush")
    m.put("Object_Layer", 29, 8, "stump")
    m.put("Object_Layer", 33, 20, "cactus")

    # doors: tavern and sheriff lead inside; shops 1 to 4
    m.exit(5, 13, 1, 1, 2, 7, 10)
    m.exit(12, 13, 1, 1, 3, 6, 10)
    m.rect(SHOP, 19, 13, 1, 1, index=1)
    m.rect(SHOP, 25, 13, 1, 1, index=2)
    m.rect(SHOP, 6, 24, 1, 1, index=3)
    m.rect(SHOP, 14, 24, 1, 1, index=4)
    # the road to the lake
    m.exit(33, 16, 1, 2, 4, 2, 15)

    # chests: one behind the pasture, one locked behind the houses
    m.put("Object_Layer", 27, 6, "chest_closed")
    m.rect(CHEST, 27, 6, 1, 1, treasure=1)
    m.put("Object_Layer", 27, 27, "chest_closed")
    m.rect(CHEST, 27, 27, 1, 1, treasure=2, locked=150)

    # the patron with the unpaid tab waits by the tavern; turkeys stray in the pasture
    m.point(SPAWN_NPC, 2, 17)
    m.point(SPAWN_ENEMY, 6, 4, index=1)
    # the cook
    m.unit(8, 16, "Cook", **{"#": 2, "Dialog": 100, "Group": 1})
    return m


# ---- map 2: the tavern -------------------------------------------------------------------------

def tavern():
    m = Map(2, 16, 12)
    interior_walls(m, "wood_floor")
    for c in range(2, m.w - 1, 3):
        m.put("Object_Layer", c, 1, "wall_wood_window")
    m.fill("Tile_Layer", 5, 6, 10, 9, "rug")
    # the bar along the back wall
    m.put("Object_Layer", 2, 3, "counter_left")
    m.fill("Object_Layer", 3, 3, 6, 3, "counter_mid")
    m.put("Object_Layer", 7, 3, "counter_right")
    m.fill("Object_Layer", 1, 2, 7, 2, "shelf_bottles")
    m.put("Object_Layer", 9, 2, "barrel")
    m.put("Object_Layer", 10, 2, "barrel")
    m.put("Object_Layer", 13, 2, "piano")
    m.put("Object_Layer", 14, 2, "chair")
    # tables
    for (c, r) in [(3, 7), (12, 6), (12, 9)]:
        m.put("Object_Layer", c, r, "table")
        m.put("Object_Layer", c - 1, r, "chair")
        m.put("Object_Layer", c + 1, r, "chair")
    m.put("Object_Layer", 1, 10, "crate")
    m.put("Object_Layer", 14, 10, "stove")
    # the way out
    m.put("Object_Layer", 7, 11, "door_open")
    m.exit(7, 11, 1, 1, 1, 5, 14)
    m.unit(8, 3, "Barkeeper", **{"#": 2, "Dialog": 300, "Group": 7})
    m.unit(12, 7, "Hireling", **{"#": 3, "Dialog": 200, "Group": 1})
    return m


# ---- map 3: the sheriff's office ---------------------------------------------------------------

def sheriff():
    m = Map(3, 14, 12)
    interior_walls(m, "wood_floor_dark")
    m.put("Object_Layer", 3, 1, "wanted_poster")
    m.put("Object_Layer", 5, 1, "wanted_poster")
    m.put("Object_Layer", 4, 1, "wall_wood_window")
    m.fill("Object_Layer", 1, 2, 2, 2, "shelf_books")
    # the desk
    m.put("Object_Layer", 4, 5, "table")
    m.put("Object_Layer", 4, 4, "chair")
    m.put("Object_Layer", 1, 9, "barrel")
    # the cells on the right: bars with an open gap, a bed and a locked chest inside
    m.fill("Tile_Layer", 9, 2, 12, 6, "stone_floor")
    for r in range(2, 7):
        m.put("Object_Layer", 8, r, "jail_bars")
    m.fill("Object_Layer", 9, 7, 12, 7, "jail_bars")
    m.put("Object_Layer", 8, 4, None)
    m.put("Object_Layer", 8, 5, "jail_door")
    m.put("Object_Layer", 12, 2, "bed")
    m.put("Object_Layer", 12, 6, "chest_closed")
    m.rect(CHEST, 12, 6, 1, 1, treasure=3, locked=300)
    # the way out
    m.put("Object_Layer", 6, 11, "door_open")
    m.exit(6, 11, 1, 1, 1, 12, 14)
    m.unit(5, 5, "Sheriff", **{"#": 2, "Dialog": 400, "Group": 8})
    return m


# ---- map 4: the lake ---------------------------------------------------------------------------

def lake():
    m = Map(4, 40, 32, scroll=True)
    W, H = m.w, m.h
    m.fill("Tile_Layer", 0, 0, W - 1, H - 1, "grass")
    cx, cy = 21.0, 15.5

    def d2(c, r):
        # An ellipse with a wavy shore.
        a = math.atan2(r - cy, c - cx)
        wobble = 1.0 + 0.12 * math.sin(3 * a) + 0.07 * math.cos(5 * a + 1.0)
        return (((c - cx) / 11.0) ** 2 + ((r - cy) / 8.0) ** 2) / wobble ** 2

    for r in range(H):
        for c in range(W):
            d = d2(c, r)
            if d < 0.55:
                m.put("Tile_Layer", c, r, None)
                m.put("Water_Layer", c, r, "water_deep")
            elif d < 1.0:
                m.put("Tile_Layer", c, r, "sand")
                m.put("Water_Layer", c, r, "water_shallow")
            elif d < 1.45:
                m.put("Tile_Layer", c, r, "sand")
            elif (c * 7 + r * 3) % 11 == 0:
                m.put("Tile_Layer", c, r, "grass_tufts")
            elif (c * 5 + r * 11) % 23 == 0:
                m.put("Tile_Layer", c, r, "grass_flowers")
    # reeds and lilies in the shallows
    for (c, r) in [(12, 12), (12, 13), (13, 19), (29, 11), (30, 18), (24, 22)]:
        if m.get("Water_Layer", c, r) == "water_shallow":
            m.put("Water_Layer", c, r, "reeds")
    for (c, r) in [(16, 11), (26, 20), (27, 10)]:
        if m.get("Water_Layer", c, r) == "water_shallow":
            m.put("Water_Layer", c, r, "lily")

    # the road from town, west, and a pier out to the deep water
    m.fill("Tile_Layer", 0, 15, 9, 16, "path")
    m.fill("Tile_Layer", 10, 16, 11, 16, "path")
    m.fill("Water_Layer", 0, 15, 11, 16, None)
    for c in range(12, 20):
        m.put("Object_Layer", c, 16, "pier")
        # dry planks: a party on the pier neither wades nor slows
        m.put("Tile_Layer", c, 16, "boardwalk")
        m.put("Water_Layer", c, 16, None)
    m.put("Object_Layer", 19, 15, "pier_post")
    m.put("Object_Layer", 19, 17, "pier_post")

    # woods round the edges
    for c in range(0, W, 2):
        m.put("Object_Layer", c, 0, "pine")
        if c % 4 == 0:
            m.put("Object_Layer", c + 1, 1, "pine")
    for c in range(1, W, 3):
        m.put("Object_Layer", c, H - 1, "pine")
    for r in range(2, H - 1, 2):
        if r not in (14, 16):
            m.put("Object_Layer", W - 1, r, "pine")
    for (c, r) in [(3, 5), (6, 24), (34, 5), (35, 25), (9, 27), (29, 28), (5, 10), (33, 13)]:
        tree(m, c, r)
    for (c, r) in [(8, 3), (14, 4), (30, 3), (2, 20), (37, 20), (17, 27)]:
        m.put("Object_Layer", c, r, "bush")
    for (c, r) in [(26, 4), (11, 25), (36, 9)]:
        m.put("Object_Layer", c, r, "rock")
    m.put("Object_Layer", 22, 27, "boulder")
    m.put("Object_Layer", 31, 26, "stump")

    # the way back to town
    m.exit(0, 15, 1, 2, 1, 31, 17)

    # chests: the cook's meat at the end of the pier, another in the south woods
    m.put("Object_Layer", 20, 16, "chest_closed")
    m.put("Tile_Layer", 20, 16, "boardwalk")
    m.put("Water_Layer", 20, 16, None)
    m.rect(CHEST, 20, 16, 1, 1, treasure=1001)
    m.put("Object_Layer", 14, 28, "chest_closed")
    m.rect(CHEST, 14, 28, 1, 1, treasure=2)

    # turkeys in the north meadow, grizzlies in the east woods, the gang's camp in the north-west
    m.point(SPAWN_ENEMY, 22, 4, index=1)
    m.point(SPAWN_ENEMY, 35, 17, index=2)
    m.point(SPAWN_NPC, 7, 6)
    # a fisherman who walks the shore
    m.unit(27, 26, "Fisherman", **{"#": 2, "AI": 1, "Group": 1})

    # clouds drifting over, wrapping round
    for (c, r) in [(3, 4), (20, 9), (31, 22), (10, 26)]:
        m.put("FScroll_Layer", c, r, "cloud_left")
        m.put("FScroll_Layer", c + 1, r, "cloud_mid")
        m.put("FScroll_Layer", c + 2, r, "cloud_right")
    for (c, r) in [(15, 2), (35, 13), (26, 29)]:
        m.put("FScroll_Layer", c, r, "cloud_small")
    m.layer_props["FScroll_Layer"] = {"MoveX": 1.0, "SpeedX": 0.25, "WrapX": True}
    return m


def dump(m):
    """JSON with each layer's data one map row to a line, so changes read as rows."""
    rows = {}
    for i, layer in enumerate(m["layers"]):
        if "data" in layer:
            w, data = layer["width"], layer["data"]
            key = f"@@data{i}@@"
            rows[key] = "[\n" + ",\n".join("   " + ",".join(str(v) for v in data[r:r + w])
                                           for r in range(0, len(data), w)) + "\n  ]"
            layer["data"] = key
    text = json.dumps(m, indent=1)
    for key, value in rows.items():
        text = text.replace(f'"{key}"', value)
    return text


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets")
    for m in (mountain_town(), tavern(), sheriff(), lake()):
        name = MAP_FILES[m.number]
        folder = os.path.join(out, "Maps", name)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name + ".json"), "w") as f:
            f.write(dump(m.json()) + "\n")


if __name__ == "__main__":
    main()
