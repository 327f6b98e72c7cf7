#!/usr/bin/env python3
"""Generates our first battlefield, the Vell valley (60 x 40 hexes), as a plain
(version 2) map file. Turn it into the shipped, current version with
    garvessa-tool map convert vell-valley-v2.map data/Maps/VellValley.map
The layout is fixed; the random numbers only roughen edges and are seeded."""
import heapq
import math
import random
import sys

W, H = 60, 40
BASE, STEP = 200, 10

UP, UR, DR, DOWN, DL, UL = 1, 2, 4, 8, 16, 32
DIRS = [UP, UR, DR, DOWN, DL, UL]
OPPOSITE = {UP: DOWN, UR: DL, DR: UL, DOWN: UP, DL: UR, UL: DR}
# Features, in file order.
PATH, ROAD, PIKE, RAIL, STREAM, CREEK, HEDGE, WALL, EMBANK, HIGH, GATE, FORT = range(12)
GROUP = [0, 0, 0, 0, 1, 1, 1, 1, 2, 1, 1, 1]
ONE_SIDED = {EMBANK, FORT}
LETTER = {"blocked": "x", "clear": " ", "water": "w", "forest": "f", "orchard": "o",
          "marsh": "s", "building": "b", "chateau": "c", "village": "v", "rough": "r",
          "field": "e"}

rng = random.Random(1809)


def neighbour(x, y, d):
    """The grid rule: even columns sit half a hex lower than odd ones."""
    even = x % 2 == 0
    dx, dy = {UP: (0, -1), DOWN: (0, 1),
              UR: (1, 0) if even else (1, -1), DR: (1, 1) if even else (1, 0),
              DL: (-1, 1) if even else (-1, 0), UL: (-1, 0) if even else (-1, -1)}[d]
    nx, ny = x + dx, y + dy
    return (nx, ny) if 0 <= nx < W and 0 <= ny < H else None


def direction_between(a, b):
    for d in DIRS:
        if neighbour(a[0], a[1], d) == b:
            return d
    raise ValueError(f"{a} and {b} are not adjacent")


def cube(x, y):
    return x, y - (x + (x & 1)) // 2


def distance(a, b):
    ax, az = cube(*a)
    bx, bz = cube(*b)
    return max(abs(ax - bx), abs(az - bz), abs((ax + az) - (bx + bz)))


terrain = [["clear"] * H for _ in range(W)]
level = [[0] * H for _ in range(W)]
features = [[[0] * 12 for _ in range(H)] for _ in range(W)]


def hexes():
    for x in range(W):
        for y in range(H):
            yield x, y


def set_feature(a, d, k):
    """On the hexside of a toward d; mirrored unless the feature is one-sided."""
    sides = [(a, d)]
    n = neighbour(a[0], a[1], d)
    if n is not None and k not in ONE_SIDED:
        sides.append((n, OPPOSITE[d]))
    for (x, y), side in sides:
        cell = features[x][y]
        for other in range(12):
            if GROUP[other] == GROUP[k]:
                cell[other] &= ~side
        cell[k] |= side


def route(start, goal, cost):
    """Cheapest chain of adjacent hexes from start to goal."""
    best = {start: 0}
    came = {}
    queue = [(distance(start, goal), 0, start)]
    while queue:
        _, spent, here = heapq.heappop(queue)
        if here == goal:
            break
        if spent > best[here]:
            continue
        for d in DIRS:
            n = neighbour(here[0], here[1], d)
            if n is None:
                continue
            c = spent + cost(here, n)
            if c < best.get(n, math.inf):
                best[n] = c
                came[n] = here
                heapq.heappush(queue, (c + distance(n, goal), c, n))
    chain = [goal]
    while chain[-1] != start:
        chain.append(came[chain[-1]])
    return chain[::-1]


def lay(chain, k):
    for a, b in zip(chain, chain[1:]):
        set_feature(a, direction_between(a, b), k)


# --- The river Vell, from the north edge to the south edge -----------------
river = []
for a, b in zip([(25, 0), (23, 7), (27, 13), (31, 19), (32, 24), (36, 31), (41, 39)][:-1],
                [(23, 7), (27, 13), (31, 19), (32, 24), (36, 31), (41, 39)]):
    leg = route(a, b, lambda p, q: 1 + rng.random() * 0.8)
    river += leg if not river else leg[1:]
RIVER = set(river)
for x, y in river:
    terrain[x][y] = "water"

# --- Heights: a valley floor rising to two ridges and a hill ---------------
def river_distance(p):
    return min(distance(p, r) for r in river)


def bump(x, y, cx, cy, rx, ry, height):
    return height * math.exp(-(((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2))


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
WAVES = [(rng.uniform(0.3, 0.9), rng.uniform(0, 2 * math.pi), rng.uniform(0, 2 * math.pi))
         for _ in range(6)]


def noise(x, y):
    """Smooth, in -1..1: a few crossing waves."""
    return sum(math.sin(f * x + p) * math.cos(f * 0.8 * y + q) for f, p, q in WAVES) / 3


def blob(cx, cy, rx, ry, kind, ragged=0.6):
    for x, y in hexes():
        if terrain[x][y] != "clear":
            continue
        inside = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
        if inside < 1 + ragged * noise(x, y) + (rng.random() - 0.5) * 0.3:
            terrain[x][y] = kind


blob(9, 7, 5, 4.5, "forest")       # Ash Wood
blob(5, 12, 2.5, 2, "forest")
blob(51, 31, 5, 4, "forest")       # Gallow Wood
blob(56, 35, 3, 2.5, "forest")
blob(3, 36, 3, 2.5, "forest")
blob(57, 4, 2.5, 3, "forest")
blob(49, 15, 2, 2.5, "forest")     # on the shoulder of Cold Ridge
blob(36, 5, 2, 1.6, "forest")
blob(20, 33, 2.2, 1.6, "forest")
blob(29, 37, 1.6, 1.3, "forest")
for x, y in hexes():                # lone copses
    if terrain[x][y] == "clear" and river_distance((x, y)) > 2 and rng.random() < 0.012:
        terrain[x][y] = "forest"
for x, y in hexes():                # the marsh of the river bend
    if terrain[x][y] == "clear" and 20 <= y <= 27 and 31 <= x <= 35 and river_distance((x, y)) <= 1:
        terrain[x][y] = "marsh"
for x, y in hexes():                # broken ground on steep slopes
    if terrain[x][y] != "clear":
        continue
    drop = max(abs(level[x][y] - level[n[0]][n[1]])
               for d in DIRS if (n := neighbour(x, y, d)) is not None)
    if drop >= 3 and rng.random() < 0.7:
        terrain[x][y] = "rough"
terrain[45][8] = terrain[44][7] = "rough"      # the bare top of Signal Hill
terrain[9][30] = terrain[10][30] = "blocked"   # the old quarry's pit

# --- Villages, farms, the chateau ---------------------------------------------
VILLAGES = {"Ostry": (27, 19), "Aldmoor": (40, 17), "Dunmere": (20, 6), "Kettlebrook": (15, 27)}


def village(centre, size, spread, orchards):
    """Houses within size hexes, some more out to size + 1, then orchards."""
    for x, y in hexes():
        d = distance((x, y), centre)
        if (x, y) in RIVER or terrain[x][y] == "water":
            continue
        if d <= size or (d == size + 1 and rng.random() < spread):
            terrain[x][y] = "village"
        elif d <= size + 2 and rng.random() < orchards and terrain[x][y] == "clear":
            terrain[x][y] = "orchard"


village(VILLAGES["Ostry"], 1, 0.5, 0.3)
village(VILLAGES["Aldmoor"], 1, 0.6, 0.3)
village(VILLAGES["Dunmere"], 1, 0.3, 0.25)
village(VILLAGES["Kettlebrook"], 0, 0.3, 0.0)
terrain[16][27] = "building"    # Kettlebrook mill
for farm in [(12, 17), (47, 13), (36, 29), (5, 24), (23, 36), (56, 12)]:
    terrain[farm[0]][farm[1]] = "building"
CHATEAU = (54, 21)
GROUNDS = [CHATEAU, (54, 22), (55, 21), (55, 22), (53, 22)]
terrain[54][21] = "chateau"
for g in GROUNDS[1:]:
    terrain[g[0]][g[1]] = "orchard"

# --- Fields with hedges ----------------------------------------------------------
FIELDS = [(17, 12, 3, 2), (31, 13, 3, 2), (22, 24, 3.5, 2), (38, 24, 2.5, 2), (45, 18, 2.5, 2),
          (18, 18, 2.5, 2), (27, 33, 3, 2), (42, 34, 2.5, 1.6), (8, 14, 2, 2), (33, 8, 2, 1.5)]
for cx, cy, rx, ry in FIELDS:
    cells = {(x, y) for x, y in hexes() if terrain[x][y] == "clear"
             and ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 < 0.8 + rng.random() * 0.5}
    for x, y in cells:
        terrain[x][y] = "field"
    for x, y in cells:
        for d in DIRS:
            n = neighbour(x, y, d)
            if n is not None and n not in cells and rng.random() < 0.8:
                set_feature((x, y), d, HEDGE)

# --- Brooks: the boundary between the hexes above a line and those below ---------
def brook(columns, line, k):
    """Feature k on every hexside between a hex above the line and one below it,
    for the columns given (both hexes in them)."""
    above = {(x, y) for x in columns for y in range(H) if y < line[x]}
    for x, y in above:
        for d in DIRS:
            n = neighbour(x, y, d)
            if n is not None and n[0] in columns and n not in above:
                set_feature((x, y), d, k)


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
brook(kettle_cols, kettle_line, CREEK)
POOL = (19, kettle_line[19])      # where the brook spreads into a shallow pool
terrain[POOL[0]][POOL[1]] = "water"
# The Mere Rill: from under Signal Hill south-west to the Vell above Ostry.
rill_line = {x: 18 - round((x - 30) * 0.5) for x in range(0, 46)}
rill_cols = sorted(to_the_river(range(45, 0, -1), rill_line))
brook(rill_cols, rill_line, STREAM)

# --- Roads ---------------------------------------------------------------------
def travel_cost(allow_water=()):
    def cost(a, b):
        c = 1.0
        if terrain[b[0]][b[1]] == "water" and b not in allow_water:
            c += 60
        if terrain[b[0]][b[1]] in ("forest", "marsh", "rough", "blocked"):
            c += 2.5
        c += 0.6 * abs(level[a[0]][a[1]] - level[b[0]][b[1]])
        return c + rng.random() * 0.05
    return cost


def road(points, k, allow_water=()):
    chain = []
    for a, b in zip(points, points[1:]):
        leg = route(a, b, travel_cost(allow_water))
        chain += leg if not chain else leg[1:]
    lay(chain, k)
    return chain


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
# The field hedges stand back from the roads that pass through them.
for x, y in hexes():
    for k in (PATH, ROAD, PIKE):
        features[x][y][HEDGE] &= ~features[x][y][k]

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
def centre(p):
    return p[0] + 0.5, p[1] + 0.5


LABELS = [(centre(VILLAGES[n]), 0, n) for n in VILLAGES]
LABELS += [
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
    ((9.5, 31.5), 2, "Old Quarry"),
]


def elevation_char(v):
    return str(v) if v < 10 else chr(87 + v)


def write(out):
    out.write(f"GARVESSA MAP 2\n{W} {H} {BASE} {STEP}\n")
    for y in range(H):
        out.write("".join(LETTER[terrain[x][y]] for x in range(W)) + "\n")
    for y in range(H):
        out.write("".join(elevation_char(level[x][y]) for x in range(W)) + "\n")
    for k in range(12):
        for y in range(H):
            out.write("".join(chr(32 + features[x][y][k]) for x in range(W)) + "\n")
    for (lx, ly), kind, text in LABELS:
        out.write(f"{lx:g} {ly:g} {kind} 0 0 {text}\n")


def check():
    for x, y in hexes():
        for k in range(12):
            if k in ONE_SIDED:
                continue
            for d in DIRS:
                n = neighbour(x, y, d)
                if features[x][y][k] & d and n and not features[n[0]][n[1]][k] & OPPOSITE[d]:
                    raise SystemExit(f"feature {k} at {(x, y)} side {d} not mirrored")
    kinds = {terrain[x][y] for x, y in hexes()}
    missing = set(LETTER) - kinds
    if missing:
        raise SystemExit(f"terrain kinds missing: {sorted(missing)}")
    for k in range(12):
        if k != RAIL and not any(features[x][y][k] for x, y in hexes()):
            raise SystemExit(f"feature {k} missing")


check()
with open(sys.argv[1] if len(sys.argv) > 1 else "vell-valley-v2.map", "w", newline="\n") as f:
    write(f)
