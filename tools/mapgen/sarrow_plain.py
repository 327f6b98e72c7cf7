#!/usr/bin/env python3
"""Generates our large battlefield, the Sarrow plain (80 x 60 hexes), as a plain
(version 2) map file: the river Sarrow with three bridges and three fords, the
town of Halvering and five villages, a pike and its roads, the Caddon Heights,
Morrow Ridge and the Tor, woods and the marshes of the river bend. Turn it
into the shipped version with
    garvessa-tool map convert sarrow-plain-v2.map data/Maps/SarrowPlain.map"""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from content.hexmap import (DIRS, CREEK, FORT, GATE, PATH, PIKE, RAIL, ROAD, STREAM,  # noqa: E402
                            UL, UP, UR, WALL, MapBuilder,
                            bump, centre, distance, nearest)

W, H = 80, 60
m = MapBuilder(W, H, random.Random(1813))
terrain, level, rng = m.terrain, m.level, m.rng

river = m.meander([(44, 0), (40, 12), (43, 24), (38, 34), (41, 46), (36, 59)])
RIVER = set(river)
for x, y in river:
    terrain[x][y] = "water"


def river_distance(p):
    return nearest(p, river)


for x, y in m.hexes():
    if (x, y) in RIVER:
        continue
    h = 1 + 0.18 * river_distance((x, y))
    h += bump(x, y, 14, 20, 5, 11, 6)       # Caddon Heights, west
    h += bump(x, y, 63, 30, 4, 14, 6)       # Morrow Ridge, east
    h += bump(x, y, 56, 8, 3, 3, 7)         # the Tor
    h += bump(x, y, 21, 49, 3.5, 3, 4)      # Bellow Hill
    level[x][y] = max(1, min(15, int(h + rng.random() * 0.4)))

m.draw_waves()
WOODS = [(8, 6, 5, 4, "Wendle Forest"), (26, 28, 3, 2.5, None), (6, 38, 4, 3, "Ambry Wood"),
         (30, 52, 4, 3, None), (52, 36, 3.5, 3, "Hollin Wood"), (70, 18, 4, 3, None),
         (72, 50, 4, 3.5, "Fenny Chase"), (50, 54, 3, 2, None), (60, 4, 2.5, 2, None),
         (18, 12, 2, 1.6, None)]
for cx, cy, rx, ry, _ in WOODS:
    m.blob(cx, cy, rx, ry, "forest")
for x, y in m.hexes():                # lone copses
    if terrain[x][y] == "clear" and river_distance((x, y)) > 2 and rng.random() < 0.01:
        terrain[x][y] = "forest"
for x, y in m.hexes():                # the marshes of the river bend and of the Dray
    if terrain[x][y] == "clear" and ((33 <= x <= 43 and 35 <= y <= 43 and river_distance((x, y)) <= 2)
                                     or (66 <= x <= 71 and 38 <= y <= 42)):
        if rng.random() < 0.8:
            terrain[x][y] = "marsh"
m.rough_slopes()
terrain[56][8] = terrain[57][8] = "rough"       # the bare top of the Tor
terrain[10][29] = terrain[11][29] = "blocked"   # Caddon quarry

TOWNS = {"Halvering": (37, 25), "Quenby": (51, 23), "Marrick": (30, 10), "Colwen": (65, 12),
         "Stoke Wenlow": (22, 38), "Eddery": (57, 46)}
m.village(TOWNS["Halvering"], 2, 0.5, 0.3, RIVER)
for name in ("Quenby", "Marrick", "Colwen", "Stoke Wenlow", "Eddery"):
    m.village(TOWNS[name], 1, 0.4, 0.3, RIVER)
for farm in [(8, 24), (26, 18), (16, 44), (47, 12), (58, 24), (70, 30), (48, 40), (66, 56),
             (28, 45), (12, 52)]:
    terrain[farm[0]][farm[1]] = "building"
HOUSE = (60, 33)                  # Vaudrec House on Morrow Ridge
GROUNDS = [HOUSE, (60, 34), (61, 33), (61, 34)]
terrain[HOUSE[0]][HOUSE[1]] = "chateau"
for g in GROUNDS[1:]:
    terrain[g[0]][g[1]] = "orchard"
m.fields([(24, 22, 3, 2), (33, 16, 2.5, 2), (46, 18, 3, 2), (44, 30, 2.5, 2), (16, 32, 3, 2),
          (28, 40, 3, 2), (54, 16, 2.5, 2), (66, 24, 3, 2), (60, 42, 3, 2), (10, 16, 2, 2),
          (74, 36, 2.5, 2), (48, 48, 2.5, 1.6)])


def crossing(near):
    return min(RIVER, key=lambda r: distance(r, near))


BRIDGES = {"Halvering Bridge": crossing((42, 24)), "Marrick Bridge": crossing((40, 11)),
           "Wenlow Bridge": crossing((40, 44))}
FORDS = {"Quarry Ford": crossing((42, 18)), "Mill Ford": crossing((40, 31)),
         "Heron Ford": crossing((37, 54))}
road = m.road
hb, mb, wb = BRIDGES["Halvering Bridge"], BRIDGES["Marrick Bridge"], BRIDGES["Wenlow Bridge"]
road([(0, 26), TOWNS["Halvering"], hb, TOWNS["Quenby"], (79, 25)], PIKE, allow_water={hb})
road([(32, 0), TOWNS["Marrick"], TOWNS["Halvering"], TOWNS["Stoke Wenlow"], (18, 59)], ROAD)
road([(0, 11), TOWNS["Marrick"], mb, TOWNS["Colwen"], (79, 10)], ROAD, allow_water={mb})
road([(0, 43), TOWNS["Stoke Wenlow"], wb, TOWNS["Eddery"], (79, 47)], ROAD, allow_water={wb})
road([(60, 0), TOWNS["Colwen"], TOWNS["Quenby"], HOUSE, TOWNS["Eddery"], (62, 59)], ROAD)
qf, mf, hf = FORDS["Quarry Ford"], FORDS["Mill Ford"], FORDS["Heron Ford"]
road([TOWNS["Marrick"], qf, TOWNS["Quenby"]], PATH, allow_water={qf})
road([TOWNS["Halvering"], mf, (52, 34)], PATH, allow_water={mf})
road([(30, 52), hf, TOWNS["Eddery"]], PATH, allow_water={hf})
m.clear_hedges_from_roads()

# Brooks: the Ebb from Ambry Wood to the river, the Dray through its marsh.
for points, k in ([(2, 44), (14, 40), (28, 35), (river[33][0] - 1, river[33][1])], STREAM), \
                 ([(79, 38), (68, 40), (55, 31), (45, 27)], CREEK):
    chain = m.meander(points, wobble=0.4)
    chain = chain[:next((i for i, p in enumerate(chain) if p in RIVER), len(chain))]
    for a, b in zip(chain, chain[1:]):
        m.set_feature(a, m.direction_between(a, b), k)
# Walls round Vaudrec House, with a gate for the road; a redoubt on the Tor.
grounds = set(GROUNDS)
for g in GROUNDS:
    for d in DIRS:
        n = m.neighbour(g[0], g[1], d)
        if n is not None and n not in grounds:
            m.set_feature(g, d, GATE if m.features[g[0]][g[1]][ROAD] & d else WALL)
for d in (UL, UP, UR):
    m.set_feature((56, 8), d, FORT)

for name, p in TOWNS.items():
    m.label(centre(p), 0, name)
for name, p in list(BRIDGES.items()) + list(FORDS.items()):
    m.label(centre(p), 0 if name in BRIDGES else 1, name)
for at, kind, text in [
        (centre(HOUSE), 0, "Vaudrec House"), ((44.5, 4.0), 1, "River Sarrow"),
        ((40.0, 50.5), 1, "River Sarrow"), ((16.5, 40.5), 1, "Ebb Brook"),
        ((66.5, 39.0), 1, "Dray Marsh"), ((14.5, 20.5), 2, "Caddon Heights"),
        ((63.5, 28.5), 2, "Morrow Ridge"), ((56.5, 6.5), 2, "The Tor"),
        ((21.5, 49.5), 2, "Bellow Hill")]:
    m.label(at, kind, text)
for cx, cy, _, _, name in WOODS:
    if name:
        m.label((cx + 0.5, cy + 0.5), 2, name)

m.check(optional=(RAIL, 8, 9))
m.save(sys.argv[1] if len(sys.argv) > 1 else "sarrow-plain-v2.map")
