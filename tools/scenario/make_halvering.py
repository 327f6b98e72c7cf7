#!/usr/bin/env python3
"""Writes our large scenario, "The Battle of Halvering", on the Sarrow plain map
and the Sarrow order of battle (data/Scenarios/Halvering.scn): two armies of
more than 250 pieces each over a day and into the night.

The battle is invented. The Army of Valdria (side 0) comes from the west to
force the Sarrow; the Army of the Kelm Marches (side 1) holds Halvering on the
west bank, the bridges and the ground behind them, with its Guard held back
at Vaudrec House. Corps of both armies march in over the day; the Marches'
third cavalry division is called away in the afternoon. Run from the
repository root:
    python3 tools/mapgen/sarrow_plain.py /tmp/sarrow.map
    python3 tools/scenario/make_halvering.py /tmp/sarrow.map data/OOBs/Sarrow.oob \\
        > data/Scenarios/Halvering.scn
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from content.battle import (FIXED, Day, Placement, banks, description, header,  # noqa: E402
                            objectives_text, reinforcement, scripts_text)
from content.hexmap import DIRS, DL, PIKE, ROAD, UL, UR, Map, distance  # noqa: E402
from content.oob import LEADER, read_oob  # noqa: E402

DATE = (1811, 6, 17, 10, 0)
LAST_TURN = 35      # the last three after dusk
VALDRIA, MARCHES = 1, 0  # force indices: the first nation in the file is 1
at = Day(*DATE[:3]).at

# Places of the plain.
HALVERING, QUENBY, MARRICK, COLWEN = (37, 25), (51, 23), (30, 10), (65, 12)
STOKE_WENLOW, EDDERY, TOR, HOUSE, CADDON = (22, 38), (57, 46), (56, 8), (60, 33), (14, 20)
WEST_PIKE, WEST_NORTH, WEST_SOUTH = (0, 26), (0, 11), (0, 43)
EAST_PIKE, EAST_NORTH, EAST_SOUTH = (79, 25), (79, 10), (79, 47)
NORTH_EAST, SOUTH_WEST = (60, 0), (18, 59)


def arrivals(parts, start, hexes, facing, chance=80):
    """A corps coming in part by part, twenty minutes apart, each part at the
    next entry hex in turn with the others as alternatives."""
    text = []
    for i, part in enumerate(parts):
        hour, minute = divmod(start[0] * 60 + start[1] + 20 * i, 60)
        first = hexes[i % len(hexes)]
        others = [(h, 30) for h in hexes if h != first]
        text.append(reinforcement(at(hour, minute), chance, part, first, facing, others))
    return text


def corps_parts(corps):
    """The corps leader with its first division, then each further formation
    or piece, the train last."""
    leader = [c for c in corps.children if c.kind() == LEADER]
    rest = [c for c in corps.children if c.kind() != LEADER]
    return [leader + rest[:1]] + [[c] for c in rest[1:-2]] + [rest[-2:]]


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    m = Map(sys.argv[1])
    top = read_oob(sys.argv[2])
    water = m.river()
    s = Placement(m, top, banks(water))
    r = s.record

    def deploy(formation, anchor, facing, bank, side, flags=0):
        s.deploy(formation, anchor, facing, bank, flags, side)

    # Valdria: I Corps before Halvering, II Corps by Stoke Wenlow, the army
    # train on the pike behind.
    deploy(r("I Corps"), (23, 25), UR, "west", 0)
    deploy(r("II Corps"), (20, 36), UR, "west", 0)
    deploy(r("Army of Valdria", "Army Reserve Artillery"), (16, 27), UR, "west", 0)
    s.put(top[0].children[0], (16, 27), UR, side=0)
    deploy(top[1], (3, 26), UR, "west", 0)

    # The Marches: I Corps in Halvering and Marrick, II Corps behind Quenby,
    # the Guard held at Vaudrec House, the cavalry by Colwen and the Tor.
    marches = top[2]
    first = r("I Corps of the Marches")
    s.put(first.children[0], HALVERING, DL, side=1)
    deploy(r("I Corps of the Marches", "1st Division"), (35, 25), DL, "west", 1)
    deploy(r("I Corps of the Marches", "2nd Division"), (31, 12), DL, "west", 1)
    for c in first.children[3:]:
        deploy(c, (39, 20), DL, "west", 1)
    deploy(r("II Corps of the Marches"), (50, 27), DL, "east", 1)
    guard = r("Army of the Kelm Marches", "Guard Corps")
    deploy(guard, (61, 31), DL, "east", 1, FIXED)
    s.put(marches.children[0], (58, 29), DL, side=1)
    cavalry = r("Army of the Kelm Marches", "Cavalry Corps of the Marches")
    deploy(cavalry, (60, 14), DL, "east", 1)
    deploy(r("Army of the Kelm Marches", "Reserve Artillery of the Marches"), (54, 10), DL, "east", 1)
    deploy(top[3], (76, 25), DL, "east", 1)

    out = header("The Battle of Halvering", at(*DATE[3:]), LAST_TURN, (60, 140, 220, 320),
                 ("SarrowPlain.map", "Sarrow.oob", "standard.par"), (1, 3), (300, 300),
                 91363722)
    out.append(s.on_map_text())

    corps = {name: r(name) for name in ("III Corps", "IV Corps", "III Corps of the Marches",
                                          "IV Corps of the Marches", "V Corps of the Marches")}
    valdria_cavalry = r("Army of Valdria", "Cavalry Corps")
    out += arrivals(corps_parts(corps["III Corps"]), (10, 40), [WEST_PIKE, WEST_NORTH], UR)
    out += arrivals([[valdria_cavalry]], (12, 0), [WEST_SOUTH, SOUTH_WEST], UR)
    out += arrivals(corps_parts(corps["IV Corps"]), (13, 0), [WEST_NORTH, WEST_PIKE], UR)
    out += arrivals(corps_parts(corps["III Corps of the Marches"]), (11, 0), [EAST_PIKE, EAST_NORTH], DL)
    out += arrivals(corps_parts(corps["IV Corps of the Marches"]), (13, 20), [EAST_NORTH, NORTH_EAST], DL)
    out += arrivals(corps_parts(corps["V Corps of the Marches"]), (15, 0), [EAST_SOUTH, EAST_PIKE], DL)

    # The Guard goes in when the army commander lets it; the third cavalry
    # division is called away to cover the road north (written after the
    # other records, where a save puts it).
    out.append(f"4 {at(14)} 50 {guard.path} 0\n")
    out.append(f"4 {at(16)} 100 {guard.path} 0\n")

    out += objectives_text([
        (HALVERING, 40, MARCHES), (QUENBY, 30, MARCHES), (MARRICK, 20, MARCHES),
        (COLWEN, 15, MARCHES), (EDDERY, 20, MARCHES), (TOR, 20, MARCHES), (HOUSE, 25, MARCHES),
        (STOKE_WENLOW, 15, VALDRIA), (CADDON, 15, VALDRIA),
        (EAST_PIKE, -1, VALDRIA), (EAST_NORTH, -1, VALDRIA),
        (WEST_PIKE, -1, MARCHES), (WEST_SOUTH, -1, MARCHES)])
    # Breastworks along Halvering's west face, a trench on the Tor, the bridges.
    held = sorted(p for p in s.placed if distance(p, HALVERING) <= 2 and p[0] <= HALVERING[0] - 1)
    for x, y in held[:4]:
        out.append(f"10 {x} {y} {DL | UL}\n")
    bridges = sorted(p for p in water if m.features[PIKE][p[0]][p[1]] or m.features[ROAD][p[0]][p[1]])
    for x, y in bridges:
        side = next(d for d in DIRS if (m.features[PIKE][x][y] | m.features[ROAD][x][y]) & d)
        out.append(f"11 {x} {y} {side} 200\n")
    for (x, y), force in sorted([(WEST_PIKE, VALDRIA), (WEST_NORTH, VALDRIA), (EAST_PIKE, MARCHES),
                                 (EAST_NORTH, MARCHES), (EAST_SOUTH, MARCHES)]):
        out.append(f"15 {x} {y} {force}\n")
    out.append(f"14 {TOR[0]} {TOR[1]} 2\n")
    third = r("Cavalry Corps of the Marches", "3rd Cavalry Division")
    out.append(f"17 {at(16)} 60 {third.path}\n")
    out.append("0\n")

    v = {n: r(n) for n in ("I Corps", "II Corps", "III Corps", "IV Corps")}
    k = {n: r(n) for n in ("I Corps of the Marches", "II Corps of the Marches")}
    k.update(corps)
    reserve = r("Army of Valdria", "Army Reserve Artillery")
    scripts = [
        ("Storm Halvering", [
            (v["I Corps"], at(10), HALVERING, 4), (v["II Corps"], at(10), EDDERY, 3),
            (v["III Corps"], at(10, 40), HALVERING, 3), (v["IV Corps"], at(13), MARRICK, 3),
            (valdria_cavalry, at(12), STOKE_WENLOW, 1), (reserve, at(10), HALVERING, 3),
            (k["I Corps of the Marches"], at(10), HALVERING, 0),
            (k["II Corps of the Marches"], at(10), QUENBY, 1),
            (k["III Corps of the Marches"], at(11), HALVERING, 3),
            (k["IV Corps of the Marches"], at(13, 20), MARRICK, 3),
            (k["V Corps of the Marches"], at(15), EDDERY, 1),
            (guard, at(14), HOUSE, 1), (cavalry, at(10), TOR, 1)]),
        ("Over the Northern Fords", [
            (v["I Corps"], at(10), MARRICK, 3), (v["II Corps"], at(10), HALVERING, 3),
            (v["III Corps"], at(10, 40), MARRICK, 4), (v["IV Corps"], at(13), COLWEN, 3),
            (valdria_cavalry, at(12), TOR, 3), (reserve, at(10), MARRICK, 3),
            (k["I Corps of the Marches"], at(10), MARRICK, 1),
            (k["II Corps of the Marches"], at(10), QUENBY, 0),
            (k["III Corps of the Marches"], at(11), COLWEN, 1),
            (k["IV Corps of the Marches"], at(13, 20), TOR, 1),
            (k["V Corps of the Marches"], at(15), STOKE_WENLOW, 3),
            (guard, at(14), QUENBY, 3), (cavalry, at(10), COLWEN, 1)]),
        ("Round by the South", [
            (v["I Corps"], at(10), HALVERING, 3), (v["II Corps"], at(10), EDDERY, 4),
            (v["III Corps"], at(10, 40), HOUSE, 3), (v["IV Corps"], at(13), HALVERING, 3),
            (valdria_cavalry, at(12), EDDERY, 3), (reserve, at(10), HALVERING, 3),
            (k["I Corps of the Marches"], at(10), HALVERING, 1),
            (k["II Corps of the Marches"], at(10), HOUSE, 1),
            (k["III Corps of the Marches"], at(11), CADDON, 3),
            (k["IV Corps of the Marches"], at(13, 20), QUENBY, 1),
            (k["V Corps of the Marches"], at(15), EDDERY, 0),
            (guard, at(14), EDDERY, 3), (cavalry, at(10), STOKE_WENLOW, 3)]),
    ]
    out += scripts_text(scripts)
    out += description("The Garvessa scenario team", [
        "17 June 1811. The Army of Valdria comes down to the Sarrow to force its crossings; "
        "the Army of the Kelm Marches holds Halvering on the near bank, Marrick, the three "
        "bridges and the ridges beyond.",
        "Valdria must take Halvering, Quenby, Marrick, Colwen, Eddery, the Tor and Vaudrec "
        "House, or break through to the east road; the Marches must hold them, keep Stoke "
        "Wenlow and the Caddon Heights in view, and strike back over the river.",
        "Valdria's III Corps comes up the pike from 10:40, its cavalry from noon and IV Corps "
        "from 13:00; the Marches' III, IV and V Corps march in from the east from 11:00, 13:20 "
        "and 15:00. The Guard waits at Vaudrec House for its release; the 3rd Cavalry Division "
        "may be called away at 16:00. Clouds and rain may come. 35 turns, the last after dark."])
    sys.stdout.write("".join(out))


if __name__ == "__main__":
    main()
