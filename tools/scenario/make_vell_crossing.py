#!/usr/bin/env python3
"""Writes our first scenario, "The Crossing of the Vell", on the Vell valley map
and the Vesne order of battle (data/Scenarios/VellCrossing.scn).

The battle is invented. The Armee de la Vesne (side 0) comes over Harrow Ridge
from the west to force the river Vell; the Kestrel Coast Army (side 1) holds
Ostry on the near bank, the bridge, the Dunmere ford and the heights behind,
and waits for a Prussian brigade marching in from the east.

The generator reads a plain (version 1 or 2) copy of the map, so that units
are set down on ground that suits them. Run from the repository root:
    build/bin/garvessa-tool map convert data/Maps/VellValley.map /tmp/vell.map --version 2
    python3 tools/scenario/make_vell_crossing.py /tmp/vell.map data/OOBs/Vesne.oob \
        > data/Scenarios/VellCrossing.scn
"""
import sys

# --- The map -------------------------------------------------------------------
UP, UR, DR, DOWN, DL, UL = 1, 2, 4, 8, 16, 32
DIRS = [UP, UR, DR, DOWN, DL, UL]
PIKE, ROAD = 2, 1


class Map:
    def __init__(self, path):
        with open(path, encoding="latin-1") as f:
            lines = [line.rstrip("\r\n") for line in f]
        if not lines[0].startswith("GARVESSA MAP ") or lines[0].split()[2] not in ("1", "2"):
            raise SystemExit(f"{path}: give a plain (version 1 or 2) map")
        self.w, self.h = (int(v) for v in lines[1].split()[:2])
        rows = lines[2:]

        def layer(n):
            block = rows[n * self.h:(n + 1) * self.h]
            return [[(block[y] + " " * self.w)[x] for y in range(self.h)] for x in range(self.w)]

        self.terrain = layer(0)
        self.features = [[[ord(c) - 32 for c in col] for col in layer(2 + k)] for k in range(12)]

    def on_map(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def neighbour(self, x, y, d):
        even = x % 2 == 0
        dx, dy = {UP: (0, -1), DOWN: (0, 1),
                  UR: (1, 0) if even else (1, -1), DR: (1, 1) if even else (1, 0),
                  DL: (-1, 1) if even else (-1, 0), UL: (-1, 0) if even else (-1, -1)}[d]
        n = (x + dx, y + dy)
        return n if self.on_map(*n) else None

    def river(self):
        """The water hexes joined to the river where it leaves the top edge."""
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


def cube(x, y):
    return x, y - (x + (x & 1)) // 2


def distance(a, b):
    ax, az = cube(*a)
    bx, bz = cube(*b)
    return max(abs(ax - bx), abs(az - bz), abs((ax + az) - (bx + bz)))


# --- The order of battle ------------------------------------------------------------
class Record:
    def __init__(self, code, fields, name, parent):
        self.code, self.fields, self.name, self.parent = code, fields, name, parent
        self.children = []
        self.path = ""

    def kind(self):
        return {"A": 0, "W": 1, "C": 2, "D": 3, "B": 4, "L": 5, "U": 6, "S": 7, "G": 8}[self.code]

    def strength(self):
        return int(self.fields[0]) if self.code in "LUSG" else 0

    def unit_type(self):
        if self.code != "U":
            return -1
        t = self.fields[2]
        if t in "ABE":
            return 1
        if t == "C":
            return 3
        if t in "HLKD":
            return 2
        return 0

    def walk(self):
        yield self
        for c in self.children:
            yield from c.walk()


FIELDS = {"A": 0, "W": 0, "C": 0, "D": 0, "B": 0, "L": 3, "S": 2, "G": 5, "U": 6}


def read_oob(path):
    with open(path, encoding="latin-1") as f:
        words = [line.strip("\r\n").lstrip("\t ") for line in f]
    top, stack = [], []
    for line in words[1:]:
        if not line:
            continue
        if line == "Begin":
            stack.append(last)
            continue
        if line == "End":
            stack.pop()
            continue
        parts = line.split(" ")
        if not stack:
            parts = parts[1:]  # the nation word
        code = parts[0]
        n = FIELDS[code]
        parent = stack[-1] if stack else None
        last = Record(code, parts[1:1 + n], " ".join(parts[1 + n:]), parent)
        (parent.children if parent else top).append(last)
    for i, record in enumerate(top, 1):
        record.path = str(i)
        for r in record.walk():
            for j, c in enumerate(r.children, 1):
                c.path = f"{r.path}.{j}"
    return top


def find(top, *names):
    """The record reached by names, each found below the one before."""
    pool = [r for t in top for r in t.walk()]
    found = None
    for name in names:
        found = next((r for r in pool if r.name == name), None)
        if found is None:
            raise SystemExit(f"no record named {name!r} in {names}")
        pool = list(found.walk())[1:]
    return found


# --- The battle ---------------------------------------------------------------------
DATE = (1811, 6, 17, 7, 0)
LAST_TURN = 27
FRENCH, BRITISH, PRUSSIAN = 1, 0, 2  # force indices: the first nation in the file is 1
MOUNTED = 0x40000
FIXED = 0x200


def at(hour, minute=0):
    return f"{DATE[0]} {DATE[1]} {DATE[2]} {hour} {minute}"


class Scenario:
    def __init__(self, m, top):
        self.m, self.top = m, top
        self.river = m.river()
        self.placed = {}      # hex -> list of unit lines
        self.units = []       # (x, y, text)

    def record(self, *names):
        return find(self.top, *names)

    def west(self, p):
        row = [x for x, y in self.river if y == p[1]]
        return p[0] < min(row) if row else True

    def suits(self, record, p):
        t = self.m.terrain[p[0]][p[1]]
        if t in "wx" or p in self.placed and len(self.placed[p]) >= 1 and record.kind() != 5:
            return False
        if record.unit_type() in (1, 2, 3) or record.kind() == 7:
            return t not in "bcs"
        return True

    def unit_text(self, record, facing, flags=0):
        if record.kind() in (5, 7) or record.unit_type() == 2:
            flags |= MOUNTED
        return f"{record.path} {facing} {facing} {record.strength()} 0 0 {flags} 0"

    def put(self, record, p, facing, flags=0):
        self.placed.setdefault(p, []).append(record)
        self.units.append((p, self.unit_text(record, facing, flags)))

    def deploy(self, formation, anchor, facing, bank, flags=0, spread=()):
        """The formation's units on the nearest free hexes round the anchor on one
        bank of the Vell; leaders join the first unit of their own formation."""
        hexes = sorted(((x, y) for x in range(self.m.w) for y in range(self.m.h)
                        if self.west((x, y)) == (bank == "west")),
                       key=lambda p: (distance(p, anchor), p))
        first = {}
        for r in formation.walk():
            if r.kind() < 5:
                continue
            if r.kind() == 5:
                continue
            p = next(h for h in hexes if self.suits(r, h))
            self.put(r, p, facing, flags)
            first.setdefault(r.parent, p)
        for r in formation.walk():
            if r.kind() == 5:
                owner = r.parent
                p = first.get(owner) or next(v for k, v in first.items() if owner in ancestors(k))
                self.put(r, p, facing, flags)

    def on_map_text(self):
        return "".join(f"1 {text} {p[0]} {p[1]}\n"
                       for p, text in sorted(self.units, key=lambda u: (u[0][0], u[0][1])))


def ancestors(record):
    while record is not None:
        yield record
        record = record.parent


def group(records, facing):
    lines = []
    for formation in records:
        for r in formation.walk():
            if r.kind() >= 5:
                flags = MOUNTED if r.kind() in (5, 7) or r.unit_type() == 2 else 0
                lines.append(f"    {r.path} {facing} {facing} {r.strength()} 0 0 {flags} 0\n")
    return lines


def reinforcement(date, chance, records, hex_, facing, others=()):
    units = group(records, facing)
    text = f"2 {date} {chance} 0 0 {hex_[0]} {hex_[1]} {len(units)}\n" + "".join(units)
    text += f"    {len(others)}\n"
    text += "".join(f"    {x} {y} {pct}\n" for (x, y), pct in others)
    return text


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    m = Map(sys.argv[1])
    top = read_oob(sys.argv[2])
    s = Scenario(m, top)
    r = s.record

    # Places of the valley.
    ostry, aldmoor, dunmere, kettlebrook = (27, 19), (40, 17), (20, 6), (15, 27)
    signal_hill, chateau = (44, 8), (54, 21)
    bridge = next(p for p in sorted(s.river) if m.features[PIKE][p[0]][p[1]])
    bridge_sides = [d for d in DIRS if m.features[PIKE][bridge[0]][bridge[1]] & d]
    bridgehead = next(n for d in bridge_sides if (n := m.neighbour(*bridge, d)) and not s.west(n))
    ford = min((p for p in s.river if m.features[0][p[0]][p[1]]), key=lambda p: distance(p, dunmere))

    # French, side 0: I Corps west of Ostry, a battalion holding Dunmere.
    i_corps = r("Right Wing", "I Corps")
    s.put(i_corps.children[0], (14, 21), UR)
    s.deploy(r("I Corps", "1er Division", "Brigade Castrel"), (19, 19), UR, "west")
    s.deploy(r("I Corps", "1er Division", "Brigade Peyrac"), (18, 24), UR, "west")
    s.put(r("I Corps", "1er Division").children[0], (18, 21), UR)
    s.deploy(r("I Corps", "1er Division", "1er Foot Battery"), (18, 21), UR, "west", MOUNTED)
    s.deploy(r("I Corps", "2e Division", "Brigade Tessard"), (16, 15), UR, "west")
    s.deploy(r("I Corps", "2e Division", "Brigade Ravelin"), (19, 9), UR, "west")
    s.put(r("I Corps", "2e Division").children[0], (16, 14), UR)
    s.deploy(r("I Corps", "2e Division", "2e Foot Battery"), (16, 17), UR, "west", MOUNTED)
    s.deploy(r("I Corps", "Light Cavalry Brigade Quillenet"), (17, 30), UR, "west")
    s.deploy(r("I Corps", "I Corps Artillery"), (14, 19), UR, "west", MOUNTED)
    s.deploy(r("I Corps", "I Corps Train"), (7, 21), UR, "west")

    # Allies, side 1: the 1st Division at Ostry and the bridge, Inglesby's brigade at
    # the ford, the Guards held at Aldmoor, cavalry by the chateau and to the south.
    s.deploy(r("1st Division", "Carrow's Brigade"), ostry, UL, "west")
    s.put(r("Coast Corps", "1st Division").children[0], bridgehead, DL)
    s.deploy(r("1st Division", "Elsworth's Brigade"), (bridgehead[0] + 2, bridgehead[1]), DL, "east")
    s.deploy(r("1st Division", "Garside Foot Battery"), (bridgehead[0] + 1, bridgehead[1] - 1), DL, "east")
    s.deploy(r("2nd Division", "Inglesby's Brigade"), (ford[0] + 4, ford[1] + 1), DL, "east")
    s.put(r("Coast Corps", "2nd Division").children[0], (ford[0] + 5, ford[1]), DL)
    s.deploy(r("2nd Division", "Norcastle Foot Battery"), signal_hill, DL, "east")
    s.put(r("Kestrel Coast Army", "Coast Corps").children[0], aldmoor, DL)
    s.deploy(r("Kestrel Coast Army", "Guards Division"), (aldmoor[0] + 2, aldmoor[1]), DL, "east", FIXED)
    s.put(r("Kestrel Coast Army", "Cavalry Division").children[0], (chateau[0] - 3, chateau[1] - 1), DL)
    s.deploy(r("Cavalry Division", "Household Cavalry Brigade"), (chateau[0] - 3, chateau[1] - 2), DL, "east")
    s.deploy(r("Cavalry Division", "Ashcombe Light Brigade"), (38, 27), UL, "east")
    s.deploy(r("Cavalry Division", "Elsworth Troop, Horse Artillery"), (39, 25), UL, "east", MOUNTED)
    s.deploy(r("Kestrel Coast Army", "Reserve Artillery"), (signal_hill[0] - 1, signal_hill[1] + 2), DL, "east")
    s.deploy(r("Commissariat Train"), (55, 15), DL, "east")

    out = []
    out.append("14\n")
    out.append("The Crossing of the Vell\n")
    out.append(f"{at(*DATE[3:])} 0 0 1 {LAST_TURN}\n")
    out.append("1 2 4 1\n1 2 4 1\n")                  # points rates of both sides
    out.append("30 70 110 160\n")                    # victory thresholds
    out.append("VellValley.map\nVesne.oob\nstandard.par\n")
    # A/I stance per force (1 Defend, 3 Attack), flags, advantage, rules, season, weather.
    out.append("1 3 3 0 0 91363722 0 1\n")
    out.append("300 300 300\n")                      # ammunition per force
    out.append("0 0 0 0 0 0 0 0\n1 1 1 1\n")
    out.append(s.on_map_text())

    french_ii = r("Right Wing", "II Corps")
    west_entry, south_west_entry, north_entry = (0, 21), (0, 34), (19, 0)
    east_entry, south_east_entry = (59, 15), (59, 24)
    out.append(reinforcement(at(8, 20), 70, [french_ii.children[0], r("II Corps", "3e Division")],
                             west_entry, UR, [(south_west_entry, 25)]))
    out.append(reinforcement(at(9, 0), 80, [r("II Corps", "Light Cavalry Brigade Brissonet"),
                                            r("II Corps", "II Corps Artillery")],
                             south_west_entry, UR))
    out.append(reinforcement(at(9, 40), 60, [r("II Corps", "4e Division")], west_entry, UR,
                             [(north_entry, 30)]))
    out.append(reinforcement(at(10, 20), 50, [r("II Corps", "II Corps Train")], west_entry, UR))
    out.append(reinforcement(at(9, 0), 80, [r("2nd Division", "Lanyon's Brigade")], east_entry, DL))
    prussians = r("Grauwald Corps", "Advance Division")
    out.append(reinforcement(at(12, 0), 60, [prussians.children[0], prussians.children[1]],
                             south_east_entry, DL, [(east_entry, 40)]))

    # The Guards wait at Aldmoor for the order to go in; the French train is held
    # on the pike until the road ahead is clear; the Household Cavalry is called
    # away to the coast in the afternoon.
    guards = r("Kestrel Coast Army", "Guards Division")
    train = r("I Corps", "I Corps Train")
    out.append(f"4 {at(10)} 50 {guards.path} 0\n")
    out.append(f"4 {at(7)} 100 {train.path} 1\n")
    out.append(f"4 {at(11)} 100 {train.path} 0\n")

    objectives = [(ostry, 30, BRITISH), (bridgehead, 20, BRITISH), (aldmoor, 40, BRITISH),
                  (signal_hill, 20, BRITISH), (chateau, 25, BRITISH), (dunmere, 15, FRENCH),
                  (kettlebrook, 15, FRENCH),
                  (east_entry, -1, FRENCH), (south_east_entry, -1, FRENCH),
                  (west_entry, -1, BRITISH), (south_west_entry, -1, BRITISH)]
    for (x, y), value, owner in sorted(objectives):
        out.append(f"7 {x} {y} {value} {owner}\n")
    # Breastworks along the west face of Ostry.
    held = sorted(p for p in s.placed if distance(p, ostry) <= 1 and p[0] <= ostry[0])
    for x, y in held[:3]:
        out.append(f"10 {x} {y} {DL | UL}\n")
    out.append(f"11 {bridge[0]} {bridge[1]} {bridge_sides[0]} 200\n")
    for (x, y), force in sorted([(west_entry, FRENCH), (east_entry, BRITISH),
                                 (south_east_entry, PRUSSIAN)]):
        out.append(f"15 {x} {y} {force}\n")
    out.append(f"14 {bridgehead[0]} {bridgehead[1]} 1\n")
    out.append(f"14 {signal_hill[0]} {signal_hill[1]} 2\n")
    household = r("Cavalry Division", "Household Cavalry Brigade")
    out.append(f"17 {at(13)} 50 {household.path}\n")
    out.append("0\n")

    scripts = [
        ("Storm the Vell Bridge", [
            (r("I Corps", "1er Division"), at(7), ostry, 4),
            (r("I Corps", "2e Division"), at(7), dunmere, 1),
            (r("I Corps", "2e Division"), at(9), bridgehead, 3),
            (r("II Corps", "3e Division"), at(8, 20), bridgehead, 3),
            (r("II Corps", "4e Division"), at(9, 40), aldmoor, 4),
            (r("II Corps", "Light Cavalry Brigade Brissonet"), at(9), kettlebrook, 1),
            (r("Coast Corps", "1st Division"), at(7), ostry, 0),
            (r("Coast Corps", "2nd Division"), at(7), signal_hill, 1),
            (guards, at(10), aldmoor, 1),
            (prussians, at(12), bridgehead, 3),
        ]),
        ("Through Dunmere Ford", [
            (r("I Corps", "2e Division"), at(7), signal_hill, 4),
            (r("I Corps", "1er Division"), at(8), ostry, 3),
            (r("II Corps", "3e Division"), at(8, 20), signal_hill, 3),
            (r("II Corps", "4e Division"), at(9, 40), ostry, 4),
            (r("Coast Corps", "1st Division"), at(7), bridgehead, 1),
            (r("Coast Corps", "2nd Division"), at(7), signal_hill, 0),
            (guards, at(11), signal_hill, 3),
            (prussians, at(12), aldmoor, 3),
        ]),
        ("Hold the Heights", [
            (r("I Corps", "1er Division"), at(7), ostry, 3),
            (r("I Corps", "2e Division"), at(7), dunmere, 1),
            (r("II Corps", "3e Division"), at(8, 20), ostry, 3),
            (r("II Corps", "4e Division"), at(9, 40), kettlebrook, 1),
            (r("Coast Corps", "1st Division"), at(7), bridgehead, 0),
            (r("Coast Corps", "2nd Division"), at(9), dunmere, 3),
            (guards, at(12), ostry, 4),
            (prussians, at(12), kettlebrook, 4),
        ]),
    ]
    out.append(f"{len(scripts)} 0\n")
    for name, orders in scripts:
        out.append(f"{len(orders)} {name}\n")
        for record, date, (x, y), kind in orders:
            out.append(f"{record.path} {date} {x} {y} {kind}\n")

    out.append("The Garvessa scenario team\n")
    out.append("17 June 1811. The Armee de la Vesne comes down from Harrow Ridge to force the "
               "crossing of the Vell before the Prussians arrive.\\\n")
    out.append("The Coast Army holds Ostry on the near bank, the bridge and the Dunmere ford, "
               "with the Guards in reserve at Aldmoor.\\\n")
    out.append("French reinforcements of II Corps come in along the pike from 8:20; Lanyon's "
               "brigade from 9:00 and a Prussian brigade from noon reach the Allies from the "
               "east.\\\n")
    out.append("Objectives: Ostry, the bridgehead, Aldmoor, Signal Hill and Chateau Rell for the "
               "French; Dunmere and Kettlebrook for the Allies. 27 turns.\n")
    sys.stdout.write("".join(out))


if __name__ == "__main__":
    main()
