#!/usr/bin/env python3
"""Writes content/maps/OldTown.osm: the OSM XML extract of the fictional old town around the trail.

The trail's twelve grid corners and the start (the station) stand at exact coordinates; everything
else is laid out in metres east (x) and north (z) of the start and converted with the same local
projection the map uses (111,290.9 m per degree of latitude, times the cosine of the start's
latitude per degree of longitude). Side streets meet the trail's streets only at the grid corners,
so that every trail street runs corner to corner in the street graph. The output is the same on
every run (a fixed random seed, fixed ids, a fixed timestamp).

Usage: tools/make_town/make_town.py [OUTPUT]   (default: content/maps/OldTown.osm)
"""

import math
import os
import random
import sys
from xml.sax.saxutils import quoteattr

REF_LAT = 49.9985
REF_LNG = 10.0000
K_LAT = 111290.9
K_LNG = K_LAT * math.cos(math.radians(REF_LAT))
TIMESTAMP = "2024-05-01T12:00:00Z"

ROW_LAT = {1: 50.0000, 2: 50.0015, 3: 50.0030, 4: 50.0045}
COL_LNG = {0: 10.0000, 1: 10.0025, 2: 10.0050}


def to_metres(lat, lng):
    return ((lng - REF_LNG) * K_LNG, (lat - REF_LAT) * K_LAT)


def to_latlng(x, z):
    return (REF_LAT + z / K_LAT, REF_LNG + x / K_LNG)


class Extract:
    def __init__(self):
        self.nodes = {}  # id -> (lat, lng)
        self.by_position = {}  # (lat7, lng7) -> id
        self.ways = []  # (id, [node ids], {tags})
        self.relations = []  # (id, [(type, ref, role)], {tags})
        self.next_node = 2000
        self.next_way = 100
        self.next_relation = 1

    def fixed(self, node_id, lat, lng):
        key = (round(lat * 1e7), round(lng * 1e7))
        self.nodes[node_id] = (lat, lng)
        self.by_position[key] = node_id
        return node_id

    def node(self, x, z):
        """The node at (x, z) metres; the same node for the same position (rounded as OSM stores it)."""
        lat, lng = to_latlng(x, z)
        key = (round(lat * 1e7), round(lng * 1e7))
        if key in self.by_position:
            return self.by_position[key]
        node_id = self.next_node
        self.next_node += 1
        self.nodes[node_id] = (key[0] / 1e7, key[1] / 1e7)
        self.by_position[key] = node_id
        return node_id

    def way(self, refs, tags):
        way_id = self.next_way
        self.next_way += 1
        self.ways.append((way_id, list(refs), dict(tags)))
        return way_id

    def ring(self, points, tags):
        refs = [self.node(x, z) for x, z in points]
        return self.way(refs + [refs[0]], tags)

    def multipolygon(self, outer, inners, tags):
        members = [("way", self.ring(outer, {}), "outer")]
        members += [("way", self.ring(inner, {}), "inner") for inner in inners]
        relation_id = self.next_relation
        self.next_relation += 1
        self.relations.append((relation_id, members, dict(tags, type="multipolygon")))

    def write(self, path):
        lats = [p[0] for p in self.nodes.values()]
        lngs = [p[1] for p in self.nodes.values()]
        common = f'version="1" timestamp="{TIMESTAMP}"'
        lines = ["<?xml version='1.0' encoding='UTF-8'?>",
                 '<osm version="0.6" generator="make_town">',
                 f'  <bounds minlat="{min(lats):.7f}" minlon="{min(lngs):.7f}" '
                 f'maxlat="{max(lats):.7f}" maxlon="{max(lngs):.7f}"/>']
        for node_id in sorted(self.nodes):
            lat, lng = self.nodes[node_id]
            lines.append(f'  <node id="{node_id}" {common} lat="{lat:.7f}" lon="{lng:.7f}"/>')

        def tag_lines(tags):
            return [f"    <tag k={quoteattr(k)} v={quoteattr(str(v))}/>" for k, v in sorted(tags.items())]

        for way_id, refs, tags in self.ways:
            lines.append(f'  <way id="{way_id}" {common}>')
            lines += [f'    <nd ref="{r}"/>' for r in refs]
            lines += tag_lines(tags)
            lines.append("  </way>")
        for relation_id, members, tags in self.relations:
            lines.append(f'  <relation id="{relation_id}" {common}>')
            lines += [f'    <member type="{t}" ref="{r}" role="{role}"/>' for t, r, role in members]
            lines += tag_lines(tags)
            lines.append("  </relation>")
        lines.append("</osm>")
        with open(path, "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")


def ellipse(cx, cz, rx, rz, count, wobble, rng):
    points = []
    for i in range(count):
        a = 2 * math.pi * i / count
        f = 1 + rng.uniform(-wobble, wobble)
        points.append((cx + rx * f * math.cos(a), cz + rz * f * math.sin(a)))
    return points


def rectangle(x0, z0, x1, z1):
    return [(x0, z0), (x1, z0), (x1, z1), (x0, z1)]


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "content", "maps", "OldTown.osm")
    rng = random.Random(1871)
    town = Extract()

    # The trail: S, and N(r, c) as 1000 + 10 r + c.
    S = town.fixed(1000, 49.9985, 10.0000)
    N = {(r, c): town.fixed(1000 + 10 * r + c, ROW_LAT[r], COL_LNG[c]) for r in ROW_LAT for c in COL_LNG}
    X = {c: to_metres(ROW_LAT[1], COL_LNG[c])[0] for c in COL_LNG}
    Z = {r: to_metres(ROW_LAT[r], COL_LNG[0])[1] for r in ROW_LAT}

    def street(refs, name, highway):
        tags = {"highway": highway}
        if name:
            tags["name"] = name
        return town.way(refs, tags)

    street([S, N[1, 0]], "Station Approach", "residential")
    for r, name in ((1, "Crypt Lane"), (2, "Bell Street"), (3, "Harbour Walk"), (4, "Gallows Row")):
        street([N[r, 0], N[r, 1], N[r, 2]], name, "tertiary" if r == 2 else "residential")
    for c, name, highway in ((0, "Church Way", "tertiary"), (1, "Market Street", "secondary"),
                             (2, "Mill Lane", "residential")):
        street([N[r, c] for r in (1, 2, 3, 4)], name, highway)

    # The ring road around the old town, where the old walls stood, and the streets out to it.
    west, east, south, north = -150.0, 520.0, -90.0, 820.0
    chamfer = 25.0
    ring = [(west + chamfer, south), (X[0], south), (X[1], south), (X[2], south), (east - chamfer, south),
            (east, south + chamfer), (east, Z[2]), (east, Z[3]), (east, north - chamfer),
            (east - chamfer, north), (X[1], north), (west + chamfer, north),
            (west, north - chamfer), (west, Z[4]), (west, Z[3]), (west, Z[2]), (west, south + chamfer)]
    ring_refs = [town.node(x, z) for x, z in ring]
    street(ring_refs + [ring_refs[0]], "Rampart Road", "primary")
    street([S, town.node(X[0], south)], "Station Road", "secondary")
    street([N[2, 0], town.node(west, Z[2])], "West Gate", "secondary")
    street([N[2, 2], town.node(east, Z[2])], "East Gate", "secondary")
    street([N[4, 1], town.node(X[1], north)], "North Gate", "secondary")
    street([N[1, 1], town.node(X[1], (Z[1] + south) / 2), town.node(X[1], south)], "Low Street", "residential")
    street([N[1, 2], town.node(X[2], south)], "Quay Lane", "residential")
    street([N[3, 0], town.node(west, Z[3])], "Tanners Row", "residential")
    street([N[3, 2], town.node(east, Z[3])], "Kiln Lane", "residential")
    street([N[4, 0], town.node(west, Z[4])], "Orchard Row", "service")
    street([N[4, 2], town.node(400, 700), town.node(430, 722)], None, "service")

    # The park between Bell Street and Harbour Walk, with the pond and its island; paths through it.
    inset = 8.0
    town.ring(rectangle(X[1] + inset, Z[2] + inset, X[2] - inset, Z[3] - inset),
              {"leisure": "park", "name": "Bell Gardens"})
    pond_x, pond_z = 268.0, 417.0
    town.multipolygon(ellipse(pond_x, pond_z, 45, 30, 28, 0.06, rng),
                      [ellipse(pond_x + 4, pond_z - 2, 10, 7, 10, 0.1, rng)],
                      {"natural": "water", "name": "Raven Pond"})
    walk = [N[2, 1]] + [town.node(x, z) for x, z in ((230, 360), (290, 370), (330, 410), (345, 470))] + [N[3, 2]]
    street(walk, "Park Walk", "footway")
    street([town.node(x, z) for x, z in ((230, 360), (210, 400), (225, 450), (270, 462), (320, 468), (345, 470))],
           "Pond Path", "path")

    # The churchyard between Harbour Walk and Gallows Row, the church and its tower.
    town.ring(rectangle(X[0] + inset, Z[3] + inset, X[1] - inset, Z[4] - inset),
              {"amenity": "grave_yard", "name": "Old Churchyard"})
    town.ring(rectangle(60, 570, 120, 592), {"building": "church", "name": "Church of the Lantern",
                                             "building:levels": "2", "height": "12"})
    town.ring(rectangle(46, 574, 60, 588), {"building": "yes", "building:levels": "6", "height": "24"})
    street([N[3, 0]] + [town.node(x, z) for x, z in ((40, 540), (95, 556), (135, 600))] + [N[4, 1]],
           "Lych Path", "footway")

    # The cemetery north of Gallows Row, with its chapel; the green and the station at the start.
    town.ring(rectangle(X[1] + 9, Z[4] + 9, X[2] - 9, north - 12), {"landuse": "cemetery", "name": "North Cemetery"})
    town.ring(rectangle(255, 735, 275, 750), {"building": "yes", "building:levels": "1"})
    town.ring(rectangle(-42, -10, -12, 14), {"building": "train_station", "name": "Old Town Station",
                                             "building:levels": "2"})
    town.ring(rectangle(-42, 22, -12, 62), {"landuse": "grass", "name": "Station Green"})
    town.ring(rectangle(440, 712, 472, 746), {"building": "yes", "name": "Old Mill", "building:levels": "3"})

    # Rows of houses along the streets of every other block, facing the street.
    blocks = [
        (X[0], Z[1], X[1], Z[2]), (X[1], Z[1], X[2], Z[2]), (X[0], Z[2], X[1], Z[3]), (X[1], Z[3], X[2], Z[4]),
        (west, south, X[0], Z[2]), (X[0], south, X[1], Z[1]), (X[1], south, X[2], Z[1]),
        (X[2], south, east, Z[2]), (west, Z[2], X[0], Z[3]), (west, Z[3], X[0], Z[4]),
        (west, Z[4], X[1], north), (X[2], Z[3], east, north), (X[2], Z[2], east, Z[3]),
    ]
    corner = chamfer + 16
    keep_clear = [(-75, -40, 0, 80), (355, 660, 485, 760), (west, south, west + corner, south + corner),
                  (east - corner, south, east, south + corner), (west, north - corner, west + corner, north),
                  (east - corner, north - corner, east, north)]
    houses = []
    for x0, z0, x1, z1 in blocks:
        edge = {"w": 14.0 if x0 == west else 9.0, "e": 14.0 if x1 == east else 9.0,
                "s": 14.0 if z0 == south else 9.0, "n": 14.0 if z1 == north else 9.0}
        bx0, bx1, bz0, bz1 = x0 + edge["w"], x1 - edge["e"], z0 + edge["s"], z1 - edge["n"]
        depth = 14.0
        rows = [("s", bx0, bx1), ("n", bx0, bx1), ("w", bz0 + depth + 2, bz1 - depth - 2),
                ("e", bz0 + depth + 2, bz1 - depth - 2)]
        for side, start, end in rows:
            at = start
            while True:
                width = rng.uniform(9, 18)
                if at + width > end:
                    break
                d = depth - rng.uniform(0, 4)
                if side == "s":
                    box = (at, bz0, at + width, bz0 + d)
                elif side == "n":
                    box = (at, bz1 - d, at + width, bz1)
                elif side == "w":
                    box = (bx0, at, bx0 + d, at + width)
                else:
                    box = (bx1 - d, at, bx1, at + width)
                if rng.random() < 0.88 and not any(overlaps(box, k) for k in keep_clear):
                    houses.append(box)
                at += width + rng.choice((0.0, 0.0, 1.5, 3.0))
    for box in houses:
        tags = {"building": "yes"}
        if rng.random() < 0.7:
            tags["building:levels"] = str(rng.choice((1, 2, 2, 2, 3, 3, 4)))
        town.ring(rectangle(*box), tags)

    town.write(out)
    print(f"make_town: {len(town.nodes)} nodes, {len(town.ways)} ways, {len(town.relations)} relations -> {out}")


if __name__ == "__main__":
    main()
