#!/usr/bin/env python3
"""Generates our first battlefield, the Vell valley (60 x 40 hexes), as a plain
(version 2) map file. Turn it into the shipped, current version with
    garvessa-tool map convert vell-valley-v2.map data/Maps/VellValley.map
The layout is fixed; the random numbers only roughen edges and are seeded."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from content.hexmap import (DIRS, EMBANK, FORT, GATE, HIGH, PATH, PIKE, ROAD,  # noqa: E402
                            STREAM, CREEK, UL, UP, UR, DR, WALL, MapBuilder,
                            bump, centre, distance, nearest)

W, H = 60, 40
m = MapBuilder(W, H, random.Random(1809))
rng = m.rng
terrain, level, features = m.terrain, m.level, m.features
hexes, neighbour, set_feature = m.hexes, m.neighbour, m.set_feature

# --- The river Vell, from the north edge to the south edge -----------------
river = m.meander([(25, 0), (23, 7), (27, 13), (31, 19), (32, 24), (36, 31), (41, 39)])
RIVER = set(river)
for x, y in river:
    terrain[x][y] = "water"


# --- Heights: a valley floor rising to two ridges and a hill ---------------
def river_distance(p):
    return nearest(p, river)


for x, y in hexes():
    if (x, y) in RIVER:
        continue
    h = 1 + 0.28 * river_distance((x, y))
    h += bump(x, y, 9, 20, 3.5, 16, 5)        # Harrow Ridge, west
    if 11 <= x <= 13 and 12 <= y <= 26:       # its steep eastern scarp
        h += 2.5 * (13 - x) / 2
    h += bump(x, y, 51, 24, 3.5, 14, 5)       # Cold Ridge, east
    h += bump(x, y, 44, 8, 3, 3, 6)           # Signal Hill
    h += bump(x, y, 54, 21, 2, 2, 1.5)        # the rise of Chateau Rell
    level[x][y] = max(1, min(15, int(h + rng.random() * 0.4)))

# --- Woods, marsh, rough ground ----------------------------------------------
m.draw_waves()
m.blob(9, 7, 5, 4.5, "forest")       # Ash Wood
m.blob(5, 12, 2.5, 2, "forest")
m.blob(51, 31, 5, 4, "forest")       # Gallow Wood
m.blob(56, 35, 3, 2.5, "forest")
m.blob(3, 36, 3, 2.5, "forest")
m.blob(57, 4, 2.5, 3, "forest")
m.blob(49, 15, 2, 2.5, "forest")     # on the shoulder of Cold Ridge
m.blob(36, 5, 2, 1.6, "forest")
m.blob(20, 33, 2.2, 1.6, "forest")
m.blob(29, 37, 1.6, 1.3, "forest")
for x, y in hexes():                # lone copses
    if terrain[x][y] == "clear" and river_distance((x, y)) > 2 and rng.random() < 0.012:
        terrain[x][y] = "forest"
for x, y in hexes():                # the marsh of the river bend
    if terrain[x][y] == "clear" and 20 <= y <= 27 and 31 <= x <= 35 and river_distance((x, y)) <= 1:
        terrain[x][y] = "marsh"
m.rough_slopes()
terrain[45][8] = terrain[44][7] = "rough"      # the bare top of Signal Hill
terrain[9][30] = terrain[10][30] = "blocked"   # the old quarry's pit

# --- Villages, farms, the chateau ---------------------------------------------
VILLAGES = {"Ostry": (27, 19), "Aldmoor": (40, 17), "Dunmere": (20, 6), "Kettlebrook": (15, 27)}
m.village(VILLAGES["Ostry"], 1, 0.5, 0.3, RIVER)
m.village(VILLAGES["Aldmoor"], 1, 0.6, 0.3, RIVER)
m.village(VILLAGES["Dunmere"], 1, 0.3, 0.25, RIVER)
m.village(VILLAGES["Kettlebrook"], 0, 0.3, 0.0, RIVER)
terrain[16][27] = "building"    # Kettlebrook mill
for farm in [(12, 17), (47, 13), (36, 29), (5, 24), (23, 36), (56, 12)]:
    terrain[farm[0]][farm[1]] = "building"
CHATEAU = (54, 21)
GROUNDS = [CHATEAU, (54, 22), (55, 21), (55, 22), (53, 22)]
terrain[54][21] = "chateau"
for g in GROUNDS[1:]:
    terrain[g[0]][g[1]] = "orchard"

# --- Fields with hedges ----------------------------------------------------------
m.fields([(17, 12, 3, 2), (31, 13, 3, 2), (22, 24, 3.5, 2), (38, 24, 2.5, 2), (45, 18, 2.5, 2),
          (18, 18, 2.5, 2), (27, 33, 3, 2), (42, 34, 2.5, 1.6), (8, 14, 2, 2), (33, 8, 2, 1.5)])


# --- Brooks: the boundary between the hexes above a line and those below ---------
def to_the_river(columns, line):
    """The columns up to the first whose hexes by the line are river."""
    kept = []
    for x in columns:
        kept.append(x)
        if (x, line[x]) in RIVER or (x, line[x] - 1) in RIVER:
            break
    return kept


# Kettle Brook: from the foot of Harrow Ridge east past Kettlebrook to the Vell.
kettle_line = {x: 29 - round(2 * math.sin((x - 12) / 4.0)) for x in range(12, W)}
kettle_cols = to_the_river(range(12, W), kettle_line)
m.brook(kettle_cols, kettle_line, CREEK)
POOL = (19, kettle_line[19])      # where the brook spreads into a shallow pool
terrain[POOL[0]][POOL[1]] = "water"
# The Mere Rill: from under Signal Hill south-west to the Vell above Ostry.
rill_line = {x: 18 - round((x - 30) * 0.5) for x in range(0, 46)}
rill_cols = sorted(to_the_river(range(45, 0, -1), rill_line))
m.brook(rill_cols, rill_line, STREAM)

# --- Roads ---------------------------------------------------------------------
road = m.road
BRIDGE = (31, 19) if (31, 19) in RIVER else min(RIVER, key=lambda r: distance(r, (31, 19)))
west_bank = [n for d in DIRS if (n := neighbour(*BRIDGE, d)) and n not in RIVER and n[0] < BRIDGE[0]]
east_bank = [n for d in DIRS if (n := neighbour(*BRIDGE, d)) and n not in RIVER and n[0] > BRIDGE[0]]
pike = road([(0, 21), VILLAGES["Ostry"], west_bank[0], BRIDGE, east_bank[0], VILLAGES["Aldmoor"],
             (59, 15)], PIKE, allow_water={BRIDGE})
road([VILLAGES["Ostry"], VILLAGES["Dunmere"], (19, 0)], ROAD)
road([VILLAGES["Ostry"], VILLAGES["Kettlebrook"], (0, 34)], ROAD)
road([VILLAGES["Aldmoor"], (38, 30), (45, 39)], ROAD)
road([VILLAGES["Aldmoor"], (50, 20), (53, 21), CHATEAU, (59, 24)], ROAD)
# Paths: across the Dunmere ford to Signal Hill, over the brook's pool, into Gallow Wood.
FORD = min(RIVER, key=lambda r: distance(r, (23, 8)))
road([VILLAGES["Dunmere"], FORD, (44, 9)], PATH, allow_water={FORD})
road([VILLAGES["Kettlebrook"], POOL, (11, 21)], PATH, allow_water={POOL})
road([(38, 30), (50, 30)], PATH)
m.clear_hedges_from_roads()

# The pike's causeway east of the bridge: banked on its open sides.
for hx in pike[pike.index(BRIDGE) + 1: pike.index(BRIDGE) + 3]:
    for d in DIRS:
        if not features[hx[0]][hx[1]][PIKE] & d:
            set_feature(hx, d, EMBANK)
# Walls round the chateau grounds, with a gate where the road comes in.
grounds = set(GROUNDS)
for g in GROUNDS:
    for d in DIRS:
        n = neighbour(g[0], g[1], d)
        if n is not None and n not in grounds:
            set_feature(g, d, GATE if features[g[0]][g[1]][ROAD] & d else WALL)
# The scarp of Harrow Ridge: too steep to cross where it falls three levels.
for x, y in hexes():
    for d in (UR, DR):
        n = neighbour(x, y, d)
        if n and 10 <= x <= 14 and level[x][y] - level[n[0]][n[1]] >= 3 and not any(
                features[x][y][r] & d for r in (PATH, ROAD, PIKE)):
            set_feature((x, y), d, HIGH)
# A redoubt on Signal Hill facing north.
for d in (UL, UP, UR):
    set_feature((44, 8), d, FORT)

# --- Labels -----------------------------------------------------------------------
for n in VILLAGES:
    m.label(centre(VILLAGES[n]), 0, n)
for at, kind, text in [
        (centre(CHATEAU), 0, "Chateau Rell"),
        (centre(BRIDGE), 0, "Vell Bridge"),
        (centre(FORD), 1, "Dunmere Ford"),
        ((27.0, 3.0), 1, "River Vell"),
        ((38.0, 35.5), 1, "River Vell"),
        ((22.5, 30.5), 1, "Kettle Brook"),
        ((38.5, 13.5), 1, "Mere Rill"),
        ((8.5, 19.5), 2, "Harrow Ridge"),
        ((51.5, 25.5), 2, "Cold Ridge"),
        ((44.5, 6.5), 2, "Signal Hill"),
        ((9.5, 6.5), 2, "Ash Wood"),
        ((51.5, 31.5), 2, "Gallow Wood"),
        ((9.5, 31.5), 2, "Old Quarry")]:
    m.label(at, kind, text)

m.check()
m.save(sys.argv[1] if len(sys.argv) > 1 else "vell-valley-v2.map")
