"""Setting a scenario's units down on the map and writing the scenario file
(the layout of docs/battle-format.md, in the form a save writes)."""
from content.hexmap import distance
from content.oob import LEADER, SUPPLY, ancestors, find

MOUNTED = 0x40000
FIXED = 0x200


def banks(water):
    """Which side of a north-south water course a hex lies: "west" of the
    westmost water hex of its row (every row when the row has none), else "east"."""
    rows = {}
    for x, y in water:
        rows[y] = min(x, rows.get(y, x))
    return lambda p: "west" if p[0] < rows.get(p[1], p[0] + 1) else "east"


def flags_of(record, flags=0):
    if record.kind() in (LEADER, SUPPLY) or record.unit_type() == 2:
        flags |= MOUNTED
    return flags


def unit_text(record, facing, flags=0):
    return f"{record.path} {facing} {facing} {record.strength()} 0 0 {flags_of(record, flags)} 0"


class Placement:
    """Units on the map: each on the nearest free hex that suits it, on the
    side of a dividing line given by `bank(p)`; one unit a hex, leaders
    stacking with their own formation's first unit."""

    def __init__(self, m, top, bank=lambda p: "any"):
        self.m, self.top, self.bank = m, top, bank
        self.placed = {}      # hex -> list of records
        self.units = []       # (hex, text)
        self.side_of = {}     # hex -> side, when given

    def record(self, *names):
        return find(self.top, *names)

    def suits(self, record, p):
        t = self.m.terrain[p[0]][p[1]]
        if t in "wx" or p in self.placed and len(self.placed[p]) >= 1 and record.kind() != LEADER:
            return False
        if record.unit_type() in (1, 2, 3) or record.kind() == SUPPLY:
            return t not in "bcs"
        return True

    def put(self, record, p, facing, flags=0, side=None):
        if side is not None and self.side_of.setdefault(p, side) != side:
            raise SystemExit(f"{p} is held by the other side")
        self.placed.setdefault(p, []).append(record)
        self.units.append((p, unit_text(record, facing, flags)))

    def deploy(self, formation, anchor, facing, bank="any", flags=0, side=None, free=None):
        """The formation's units on the nearest free hexes round the anchor on one
        bank; leaders join the first unit of their own formation."""
        hexes = sorted(((x, y) for x in range(self.m.w) for y in range(self.m.h)
                        if self.bank((x, y)) == bank and (free is None or free((x, y)))),
                       key=lambda p: (distance(p, anchor), p))
        first = {}
        for r in formation.walk():
            if r.kind() <= LEADER:
                continue
            p = next(h for h in hexes if self.suits(r, h))
            self.put(r, p, facing, flags, side)
            first.setdefault(r.parent, p)
        for r in formation.walk():
            if r.kind() == LEADER:
                owner = r.parent
                p = first.get(owner) or next(v for k, v in first.items() if owner in ancestors(k))
                self.put(r, p, facing, flags, side)

    def on_map_text(self):
        return "".join(f"1 {text} {p[0]} {p[1]}\n"
                       for p, text in sorted(self.units, key=lambda u: (u[0][0], u[0][1])))


def group(records, facing):
    lines = []
    for formation in records:
        for r in formation.walk():
            if r.kind() >= LEADER:
                lines.append(f"    {r.path} {facing} {facing} {r.strength()} 0 0 {flags_of(r)} 0\n")
    return lines


def reinforcement(date, chance, records, hex_, facing, others=()):
    units = group(records, facing)
    text = f"2 {date} {chance} 0 0 {hex_[0]} {hex_[1]} {len(units)}\n" + "".join(units)
    text += f"    {len(others)}\n"
    text += "".join(f"    {x} {y} {pct}\n" for (x, y), pct in others)
    return text


class Day:
    """Dates of the battle's day as the file writes them."""

    def __init__(self, year, month, day):
        self.year, self.month, self.day = year, month, day

    def at(self, hour, minute=0):
        return f"{self.year} {self.month} {self.day} {hour} {minute}"


def header(title, start, last_turn, thresholds, files, stances, ammunition, rules,
           weather=1, season=0, flags=0, advantage=0):
    """The battle up to its records: version, title, clock, points rates,
    victory thresholds, files, A/I stances, ammunition, losses and the
    automatic-fire settings."""
    out = ["14\n", f"{title}\n", f"{start} 0 0 1 {last_turn}\n"]
    out.append("1 2 4 1\n1 2 4 1\n")                  # points rates of both sides
    out.append(" ".join(str(t) for t in thresholds) + "\n")
    out.append("".join(f"{name}\n" for name in files))
    out.append(" ".join(str(s) for s in stances) +
               f" {flags} {advantage} {rules} {season} {weather}\n")
    out.append(" ".join(str(a) for a in ammunition) + "\n")
    out.append("0 0 0 0 0 0 0 0\n1 1 1 1\n")
    return out


def objectives_text(objectives):
    return [f"7 {x} {y} {value} {owner}\n" for (x, y), value, owner in sorted(objectives)]


def scripts_text(scripts):
    """The A/I scripts, the first selected; an order is (formation, date, hex, kind)."""
    out = [f"{len(scripts)} 0\n"]
    for name, orders in scripts:
        out.append(f"{len(orders)} {name}\n")
        for record, date, (x, y), kind in orders:
            out.append(f"{record.path} {date} {x} {y} {kind}\n")
    return out


def description(designer, lines):
    """The designer line, then the description lines, each `\\` a line break."""
    return [f"{designer}\n", "\\\n".join(lines) + "\n"]
