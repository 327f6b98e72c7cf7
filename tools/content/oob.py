"""Orders of battle: the writer our order-of-battle generator uses, and the
reader that gives the scenario generators each record with its path."""
import itertools


class Names:
    """Hands out the names of a pool in turn, each once per call site."""

    def __init__(self, pool):
        self.cycle = itertools.cycle(pool)

    def next(self):
        return next(self.cycle)


class Writer:
    def __init__(self, out):
        self.out = out
        self.depth = 0
        self.units = 0

    def line(self, text):
        self.out.write("\t" * self.depth + text + "\n")

    def formation(self, nation_word, code, name):
        prefix = nation_word + " " if self.depth == 0 else ""
        self.line(prefix + code + " " + name)
        self.depth += 1
        self.line("Begin")
        self.units += 1
        return self

    def end(self):
        self.line("End")
        self.depth -= 1

    def leader(self, rating, leadership, name):
        self.line("L %d %d %d %s" % (rating, leadership, rating, name))
        self.units += 1

    def unit(self, strength, quality, code, weapon, name):
        self.line("U %d %d %s %s 0 0 %s" % (strength, quality, code, weapon, name))
        self.units += 1

    def supply(self, amount, name, nation_word=None):
        prefix = nation_word + " " if nation_word else ""
        self.line(prefix + "S %d 0 %s" % (amount, name))
        self.units += 1

    def ship(self, guns, quality, weapon, name, nation_word=None):
        prefix = nation_word + " " if nation_word else ""
        self.line(prefix + "G %d %d %s 0 0 %s" % (guns, quality, weapon, name))
        self.units += 1


def ordinal(n, style):
    if style == "west":
        return "%de" % n if n > 1 else "1er"
    suffix = "th"
    if n % 100 not in (11, 12, 13):
        suffix = {1: "st", 2: "nd", 3: "rd"}.get(n % 10, "th")
    return "%d%s" % (n, suffix)


LEADER, UNIT, SUPPLY = 5, 6, 7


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
        """0 foot, 1 artillery, 2 cavalry, 3 horse artillery; -1 for no unit."""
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

    def pieces(self):
        """The leaders, units and trains at or below this record."""
        return [r for r in self.walk() if r.kind() >= LEADER]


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


def ancestors(record):
    while record is not None:
        yield record
        record = record.parent
