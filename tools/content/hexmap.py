"""The hex map as our generators build it, written as a plain (version 2) map
file, and read back from one (version 1 or 2) by the scenario generators."""
import heapq
import math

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


def step(x, y, d):
    """The grid rule: even columns sit half a hex lower than odd ones."""
    even = x % 2 == 0
    dx, dy = {UP: (0, -1), DOWN: (0, 1),
              UR: (1, 0) if even else (1, -1), DR: (1, 1) if even else (1, 0),
              DL: (-1, 1) if even else (-1, 0), UL: (-1, 0) if even else (-1, -1)}[d]
    return x + dx, y + dy


def cube(x, y):
    return x, y - (x + (x & 1)) // 2


def distance(a, b):
    ax, az = cube(*a)
    bx, bz = cube(*b)
    return max(abs(ax - bx), abs(az - bz), abs((ax + az) - (bx + bz)))


def bump(x, y, cx, cy, rx, ry, height):
    """A smooth hill of the height at (cx, cy), falling off over rx and ry."""
    return height * math.exp(-(((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2))


def nearest(p, hexes):
    """The distance from p to the nearest of the hexes."""
    return min(distance(p, h) for h in hexes)


class Grid:
    """The size of a map and its neighbours."""

    def __init__(self, w, h):
        self.w, self.h = w, h

    def on_map(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def neighbour(self, x, y, d):
        n = step(x, y, d)
        return n if self.on_map(*n) else None

    def hexes(self):
        for x in range(self.w):
            for y in range(self.h):
                yield x, y

    def direction_between(self, a, b):
        for d in DIRS:
            if self.neighbour(a[0], a[1], d) == b:
                return d
        raise ValueError(f"{a} and {b} are not adjacent")

    def route(self, start, goal, cost):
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
                n = self.neighbour(here[0], here[1], d)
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


class MapBuilder(Grid):
    """Terrain, elevation levels, hexside features and labels, drawn with one
    seeded random stream so that a generator writes the same file every run."""

    def __init__(self, w, h, rng, base=200, step_=10):
        super().__init__(w, h)
        self.rng = rng
        self.base, self.step = base, step_
        self.terrain = [["clear"] * h for _ in range(w)]
        self.level = [[0] * h for _ in range(w)]
        self.features = [[[0] * 12 for _ in range(h)] for _ in range(w)]
        self.labels = []
        self.waves = []

    def set_feature(self, a, d, k):
        """On the hexside of a toward d; mirrored unless the feature is one-sided."""
        sides = [(a, d)]
        n = self.neighbour(a[0], a[1], d)
        if n is not None and k not in ONE_SIDED:
            sides.append((n, OPPOSITE[d]))
        for (x, y), side in sides:
            cell = self.features[x][y]
            for other in range(12):
                if GROUP[other] == GROUP[k]:
                    cell[other] &= ~side
            cell[k] |= side

    def lay(self, chain, k):
        for a, b in zip(chain, chain[1:]):
            self.set_feature(a, self.direction_between(a, b), k)

    def meander(self, points, wobble=0.8):
        """A chain of hexes through the points, roughened by the random stream."""
        chain = []
        for a, b in zip(points, points[1:]):
            leg = self.route(a, b, lambda p, q: 1 + self.rng.random() * wobble)
            chain += leg if not chain else leg[1:]
        return chain

    def neighbours(self, p):
        return [n for d in DIRS if (n := self.neighbour(p[0], p[1], d)) is not None]

    # --- Ground cover ---------------------------------------------------------
    def draw_waves(self, count=6):
        self.waves = [(self.rng.uniform(0.3, 0.9), self.rng.uniform(0, 2 * math.pi),
                       self.rng.uniform(0, 2 * math.pi)) for _ in range(count)]

    def noise(self, x, y):
        """Smooth, in -1..1: a few crossing waves."""
        return sum(math.sin(f * x + p) * math.cos(f * 0.8 * y + q) for f, p, q in self.waves) / 3

    def blob(self, cx, cy, rx, ry, kind, ragged=0.6):
        for x, y in self.hexes():
            if self.terrain[x][y] != "clear":
                continue
            inside = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
            if inside < 1 + ragged * self.noise(x, y) + (self.rng.random() - 0.5) * 0.3:
                self.terrain[x][y] = kind

    def village(self, centre, size, spread, orchards, water=()):
        """Houses within size hexes, some more out to size + 1, then orchards."""
        for x, y in self.hexes():
            d = distance((x, y), centre)
            if (x, y) in water or self.terrain[x][y] == "water":
                continue
            if d <= size or (d == size + 1 and self.rng.random() < spread):
                self.terrain[x][y] = "village"
            elif d <= size + 2 and self.rng.random() < orchards and self.terrain[x][y] == "clear":
                self.terrain[x][y] = "orchard"

    def fields(self, fields, hedge_chance=0.8):
        """Clear ground in each ellipse turned to field, hedged round."""
        for cx, cy, rx, ry in fields:
            cells = {(x, y) for x, y in self.hexes() if self.terrain[x][y] == "clear"
                     and ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 < 0.8 + self.rng.random() * 0.5}
            for x, y in cells:
                self.terrain[x][y] = "field"
            for x, y in cells:
                for d in DIRS:
                    n = self.neighbour(x, y, d)
                    if n is not None and n not in cells and self.rng.random() < hedge_chance:
                        self.set_feature((x, y), d, HEDGE)

    def rough_slopes(self, drop=3, chance=0.7):
        """Broken ground on steep slopes."""
        for x, y in self.hexes():
            if self.terrain[x][y] != "clear":
                continue
            steepest = max(abs(self.level[x][y] - self.level[n[0]][n[1]])
                           for d in DIRS if (n := self.neighbour(x, y, d)) is not None)
            if steepest >= drop and self.rng.random() < chance:
                self.terrain[x][y] = "rough"

    # --- Brooks and roads -------------------------------------------------------
    def brook(self, columns, line, k):
        """Feature k on every hexside between a hex above the line and one below it,
        for the columns given (both hexes in them)."""
        above = {(x, y) for x in columns for y in range(self.h) if y < line[x]}
        for x, y in above:
            for d in DIRS:
                n = self.neighbour(x, y, d)
                if n is not None and n[0] in columns and n not in above:
                    self.set_feature((x, y), d, k)

    def travel_cost(self, allow_water=()):
        def cost(a, b):
            c = 1.0
            if self.terrain[b[0]][b[1]] == "water" and b not in allow_water:
                c += 60
            if self.terrain[b[0]][b[1]] in ("forest", "marsh", "rough", "blocked"):
                c += 2.5
            c += 0.6 * abs(self.level[a[0]][a[1]] - self.level[b[0]][b[1]])
            return c + self.rng.random() * 0.05
        return cost

    def road(self, points, k, allow_water=()):
        chain = []
        for a, b in zip(points, points[1:]):
            leg = self.route(a, b, self.travel_cost(allow_water))
            chain += leg if not chain else leg[1:]
        self.lay(chain, k)
        return chain

    def clear_hedges_from_roads(self):
        """The field hedges stand back from the roads that pass through them."""
        for x, y in self.hexes():
            for k in (PATH, ROAD, PIKE):
                self.features[x][y][HEDGE] &= ~self.features[x][y][k]

    # --- The file -----------------------------------------------------------------
    def label(self, at, kind, text):
        self.labels.append((at, kind, text))

    def write(self, out):
        out.write(f"GARVESSA MAP 2\n{self.w} {self.h} {self.base} {self.step}\n")
        for y in range(self.h):
            out.write("".join(LETTER[self.terrain[x][y]] for x in range(self.w)) + "\n")
        for y in range(self.h):
            out.write("".join(elevation_char(self.level[x][y]) for x in range(self.w)) + "\n")
        for k in range(12):
            for y in range(self.h):
                out.write("".join(chr(32 + self.features[x][y][k]) for x in range(self.w)) + "\n")
        for (lx, ly), kind, text in self.labels:
            out.write(f"{lx:g} {ly:g} {kind} 0 0 {text}\n")

    def check(self, optional=(RAIL,), kinds=None):
        """Every shared feature mirrored; every terrain kind and feature used."""
        for x, y in self.hexes():
            for k in range(12):
                if k in ONE_SIDED:
                    continue
                for d in DIRS:
                    n = self.neighbour(x, y, d)
                    if self.features[x][y][k] & d and n and not self.features[n[0]][n[1]][k] & OPPOSITE[d]:
                        raise SystemExit(f"feature {k} at {(x, y)} side {d} not mirrored")
        used = {self.terrain[x][y] for x, y in self.hexes()}
        missing = set(LETTER if kinds is None else kinds) - used
        if missing:
            raise SystemExit(f"terrain kinds missing: {sorted(missing)}")
        for k in range(12):
            if k not in optional and not any(self.features[x][y][k] for x, y in self.hexes()):
                raise SystemExit(f"feature {k} missing")

    def save(self, path):
        with open(path, "w", newline="\n") as f:
            self.write(f)


def elevation_char(v):
    return str(v) if v < 10 else chr(87 + v)


def centre(p):
    return p[0] + 0.5, p[1] + 0.5


class Map(Grid):
    """A plain (version 1 or 2) map file as the scenario generators read it."""

    def __init__(self, path):
        with open(path, encoding="latin-1") as f:
            lines = [line.rstrip("\r\n") for line in f]
        if not lines[0].startswith("GARVESSA MAP ") or lines[0].split()[2] not in ("1", "2"):
            raise SystemExit(f"{path}: give a plain (version 1 or 2) map")
        w, h = (int(v) for v in lines[1].split()[:2])
        super().__init__(w, h)
        rows = lines[2:]

        def layer(n):
            block = rows[n * self.h:(n + 1) * self.h]
            return [[(block[y] + " " * self.w)[x] for y in range(self.h)] for x in range(self.w)]

        self.terrain = layer(0)
        self.level = [[int(c, 36) for c in col] for col in layer(1)]
        self.features = [[[ord(c) - 32 for c in col] for col in layer(2 + k)] for k in range(12)]

    def water_from_top(self):
        """The water hexes joined to a river where it leaves the top edge."""
        start = [(x, 0) for x in range(self.w) if self.terrain[x][0] == "w"]
        seen = set(start)
        todo = list(start)
        while todo:
            x, y = todo.pop()
            for d in DIRS:
                n = self.neighbour(x, y, d)
                if n and n not in seen and self.terrain[n[0]][n[1]] == "w":
                    seen.add(n)
                    todo.append(n)
        return seen

    river = water_from_top

    def any_road(self, p):
        return any(self.features[k][p[0]][p[1]] for k in (PATH, ROAD, PIKE, RAIL))
