#!/usr/bin/env python3
"""Generates our small battlefield, the Lisk Water (30 x 24 hexes), as a plain
(version 2) map file: one stream with a bridge and a ford, the village of
Tolbury, two woods and the low Penner Rise. Turn it into the shipped version
with
    garvessa-tool map convert lisk-water-v2.map data/Maps/LiskWater.map"""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from content.hexmap import (DIRS, HEDGE, PATH, RAIL, ROAD, PIKE, STREAM, CREEK,  # noqa: E402
                            WALL, EMBANK, HIGH, GATE, FORT, MapBuilder,
                            bump, centre, distance, nearest)

W, H = 30, 24
m = MapBuilder(W, H, random.Random(1812))
terrain, level = m.terrain, m.level

# The Lisk, a narrow stream from the north edge to the south edge.
lisk = m.meander([(12, 0), (14, 7), (13, 14), (15, 19), (16, 23)], wobble=0.6)
WATER = set(lisk)
for x, y in lisk:
    terrain[x][y] = "water"


def stream_distance(p):
    return nearest(p, lisk)


for x, y in m.hexes():
    if (x, y) in WATER:
        continue
    h = 1 + 0.2 * stream_distance((x, y))
    h += bump(x, y, 24, 12, 2.5, 7, 3)        # Penner Rise, east of the village
    h += bump(x, y, 4, 14, 3, 5, 1.5)         # the gentle slope of Cotter's Hill, west
    level[x][y] = max(1, min(9, int(h + m.rng.random() * 0.4)))

m.draw_waves()
m.blob(5, 4, 3, 2.5, "forest")        # Hartwell Copse
m.blob(23, 20, 3, 2, "forest")        # Brack Wood
m.blob(27, 3, 1.5, 1.5, "forest")
for x, y in m.hexes():                # the wet meadow where the Lisk bends
    if terrain[x][y] == "clear" and 16 <= y <= 20 and 12 <= x <= 17 and stream_distance((x, y)) == 1:
        terrain[x][y] = "marsh"
m.rough_slopes(drop=2, chance=0.5)
terrain[3][20] = "rough"
terrain[8][21] = "blocked"            # the old lime kiln

TOLBURY = (19, 11)
m.village(TOLBURY, 1, 0.4, 0.3, WATER)
MANOR = (21, 6)
terrain[MANOR[0]][MANOR[1]] = "chateau"
terrain[22][6] = "orchard"
for farm in [(6, 9), (9, 17), (25, 16)]:
    terrain[farm[0]][farm[1]] = "building"
m.fields([(7, 12, 2.5, 2), (18, 16, 2.5, 1.6), (25, 8, 2, 1.6)])

# The bridge carries the road from the west over the Lisk to Tolbury; the
# ford takes a track across it further south.
BRIDGE = min(WATER, key=lambda r: distance(r, (13, 11)))
FORD = min(WATER, key=lambda r: distance(r, (14, 17)))
WEST_ROAD, EAST_ROAD, TRACK = (0, 10), (29, 9), (0, 18)
m.road([WEST_ROAD, BRIDGE, TOLBURY, EAST_ROAD], ROAD, allow_water={BRIDGE})
m.road([TOLBURY, MANOR, (22, 0)], ROAD)
m.road([TRACK, FORD, TOLBURY], PATH, allow_water={FORD})
m.road([TOLBURY, (29, 19)], PATH)
m.clear_hedges_from_roads()
# A brook off Penner Rise into the Lisk, and the manor's wall and gate.
brook = m.meander([(27, 14), (22, 15), (FORD[0] + 1, FORD[1] - 1)], wobble=0.3)
for a, b in zip(brook, brook[1:]):
    m.set_feature(a, m.direction_between(a, b), CREEK)
for d in DIRS:
    n = m.neighbour(*MANOR, d)
    if n and n != (22, 6):
        m.set_feature(MANOR, d, GATE if m.features[MANOR[0]][MANOR[1]][ROAD] & d else WALL)

for at, kind, text in [
        (centre(TOLBURY), 0, "Tolbury"),
        (centre(MANOR), 0, "Tolbury Manor"),
        (centre(BRIDGE), 0, "Tolbury Bridge"),
        (centre(FORD), 1, "Cress Ford"),
        ((12.0, 3.5), 1, "Lisk Water"),
        ((24.5, 12.5), 2, "Penner Rise"),
        ((4.5, 14.5), 2, "Cotter's Hill"),
        ((5.5, 4.5), 2, "Hartwell Copse"),
        ((23.5, 20.5), 2, "Brack Wood")]:
    m.label(at, kind, text)

m.check(optional=(RAIL, PIKE, STREAM, EMBANK, HIGH, FORT, HEDGE),
        kinds=("clear", "water", "forest", "village", "marsh", "field"))
m.save(sys.argv[1] if len(sys.argv) > 1 else "lisk-water-v2.map")
