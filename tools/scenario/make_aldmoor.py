#!/usr/bin/env python3
"""Writes our second scenario, "The Fight for Aldmoor", on the Vell valley map
and the Vesne order of battle (data/Scenarios/Aldmoor.scn).

The battle is invented: the evening of the crossing. A French division has
come over the Vell bridge and stands against the walls of Aldmoor, where an
Allied brigade holds the village with another behind the hedges to the east
and a battery on Cold Ridge. French light cavalry probes round Signal Hill,
where Allied light dragoons wait out of sight. The fight goes on into dusk.

Both sides begin in contact: French battalions stand next to the village,
others within musket range of it, and the batteries within cannon range of
each other; the village, the hedged fields, the woods below the ridge and
Signal Hill lie between them.

The generator reads a plain (version 1 or 2) copy of the map. Run from the
repository root:
    build/bin/garvessa-tool map convert data/Maps/VellValley.map /tmp/vell.map --version 2
    python3 tools/scenario/make_aldmoor.py /tmp/vell.map data/OOBs/Vesne.oob \
        > data/Scenarios/Aldmoor.scn
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from content.battle import (FIXED, Day, Placement, description, header,  # noqa: E402
                            objectives_text, reinforcement, scripts_text)
from content.hexmap import DIRS, DL, PIKE, UL, UR, Map, distance  # noqa: E402
from content.oob import LEADER, read_oob  # noqa: E402

DATE = (1811, 6, 17, 16, 20)
LAST_TURN = 12
BRITISH, FRENCH = 0, 1  # force indices
at = Day(*DATE[:3]).at


class Battle(Placement):
    """Units set down by hand, each on a hex that suits it; a hex holds one side only."""

    def put(self, record, p, facing, side, flags=0):
        t = self.m.terrain[p[0]][p[1]]
        if t in "wx" or (record.kind() != LEADER and record.unit_type() in (1, 2, 3) and t in "bcs"):
            raise SystemExit(f"{record.name} cannot stand on {p} ({t!r})")
        super().put(record, p, facing, flags, side)

    def line(self, formation, hexes, facing, side, flags=0):
        """The formation's units one to a hex; its leader with the first."""
        leader = [r for r in formation.children if r.kind() == LEADER]
        units = [r for r in formation.children if r.kind() != LEADER]
        if len(units) != len(hexes):
            raise SystemExit(f"{formation.name}: {len(units)} units for {len(hexes)} hexes")
        for r, p in zip(units, hexes):
            self.put(r, p, facing, side, flags)
        for r in leader:
            self.put(r, hexes[0], facing, side, flags)


def check_contact(b):
    """Both sides in contact: some enemy hexes adjacent, more within musket range."""
    french = [p for p, s in b.side_of.items() if s == 1]
    allied = [p for p, s in b.side_of.items() if s == 0]
    nearest = sorted(min(distance(f, a) for a in allied) for f in french)
    if nearest[0] != 1 or sum(1 for d in nearest if d <= 3) < 4:
        raise SystemExit(f"the sides are not in contact: {nearest}")


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    m = Map(sys.argv[1])
    top = read_oob(sys.argv[2])
    b = Battle(m, top)
    r = b.record

    aldmoor, signal_hill, cold_ridge = (40, 17), (44, 8), (50, 21)
    bridge = next(p for p in sorted(m.river()) if m.features[PIKE][p[0]][p[1]])
    bridgehead = (bridge[0] + 1, bridge[1] - 1)
    east_entry, west_entry = (59, 15), (0, 21)

    # French, side 1 of the order of battle's forces but side 0 to move: the
    # 2e Division against the village, the light cavalry north of Signal Hill.
    division = r("I Corps", "2e Division")
    b.line(r("2e Division", "Brigade Tessard"), [(37, 17), (37, 16), (37, 18), (36, 15)], UR, 1)
    b.line(r("2e Division", "Brigade Ravelin"), [(35, 17), (35, 18), (34, 17)], UR, 1)
    # The battery on the rise north of the pike: from the dip at (34, 17) the
    # ground in front hides the village.
    battery = r("2e Division", "2e Foot Battery")
    b.put(battery, (34, 16), UR, 1)
    b.put(division.children[0], (34, 16), UR, 1)
    b.line(r("I Corps", "Light Cavalry Brigade Quillenet"), [(40, 9), (40, 10), (39, 10)], UR, 1)

    # Allies: Elsworth's brigade in Aldmoor, Carrow's behind the hedges to the
    # east, the battery on Cold Ridge, the light dragoons hidden behind Signal
    # Hill and held there until the French find them.
    first = r("Coast Corps", "1st Division")
    b.line(r("1st Division", "Elsworth's Brigade"), [(38, 17), (38, 16), (38, 18)], DL, 0)
    b.line(r("1st Division", "Carrow's Brigade"), [(40, 17), (41, 18), (44, 17), (40, 19), (42, 17)],
           DL, 0)
    b.put(r("1st Division", "Garside Foot Battery"), cold_ridge, UL, 0)
    b.put(first.children[0], cold_ridge, UL, 0)
    ashcombe = r("Cavalry Division", "Ashcombe Light Brigade")
    b.line(ashcombe, [(47, 8), (48, 8), (47, 9)], UL, 0, FIXED)
    check_contact(b)

    out = header("The Fight for Aldmoor", at(*DATE[3:]), LAST_TURN, (10, 25, 40, 60),
                 ("VellValley.map", "Vesne.oob", "standard.par"), (1, 3, 1), (300, 300, 300),
                 91363722)
    out.append(b.on_map_text())

    # Peyrac's brigade follows over the bridge along the pike from 16:40; the
    # Guards come up the pike from the east at 17:40.
    peyrac = r("1er Division", "Brigade Peyrac")
    out.append(reinforcement(at(16, 40), 90, [peyrac], west_entry, UR))
    guards = r("Guards Division", "Household Foot")
    out.append(reinforcement(at(17, 40), 80, [guards], east_entry, DL))
    # Ashcombe's brigade is let go at 18:20 if the French have not found it first.
    out.append(f"4 {at(18, 20)} 100 {ashcombe.path} 0\n")

    objectives = [(aldmoor, 30, BRITISH), (signal_hill, 15, BRITISH), (cold_ridge, 15, BRITISH),
                  (bridgehead, 20, FRENCH), (east_entry, -1, FRENCH)]
    out += objectives_text(objectives)
    # Breastworks along the west face of the village.
    for x, y in [(38, 16), (38, 17), (38, 18)]:
        out.append(f"10 {x} {y} {DL | UL}\n")
    bridge_sides = [d for d in DIRS if m.features[PIKE][bridge[0]][bridge[1]] & d]
    out.append(f"11 {bridge[0]} {bridge[1]} {bridge_sides[0]} 200\n")
    for (x, y), force in sorted([(east_entry, BRITISH), ((bridge[0] - 3, bridge[1]), FRENCH)]):
        out.append(f"15 {x} {y} {force}\n")
    out.append("0\n")

    coast = r("Kestrel Coast Army", "Coast Corps")
    scripts = [
        ("Take the Village", [
            (division, at(16, 20), aldmoor, 4),
            (peyrac, at(16, 40), aldmoor, 3),
            (r("I Corps", "Light Cavalry Brigade Quillenet"), at(16, 20), signal_hill, 3),
            (first, at(16, 20), aldmoor, 0),
            (guards, at(17, 40), aldmoor, 1),
        ]),
        ("Turn the Hill", [
            (division, at(16, 20), signal_hill, 3),
            (peyrac, at(16, 40), aldmoor, 4),
            (r("I Corps", "Light Cavalry Brigade Quillenet"), at(16, 20), cold_ridge, 4),
            (coast, at(16, 20), aldmoor, 1),
            (guards, at(17, 40), signal_hill, 1),
        ]),
    ]
    out += scripts_text(scripts)
    out += description("The Garvessa scenario team", [
        "17 June 1811, evening. Over the Vell at last, a French division stands "
        "against the walls of Aldmoor.",
        "Elsworth's brigade holds the village, Carrow's the hedges behind it and a "
        "battery on Cold Ridge; light dragoons wait unseen behind Signal Hill.",
        "Peyrac's brigade follows over the bridge from 16:40, the Allied Guards march "
        "up the pike from the east from 17:40. Objectives: Aldmoor, Signal Hill and "
        "Cold Ridge for the French, the bridgehead for the Allies. 12 turns, into dusk."])
    sys.stdout.write("".join(out))


if __name__ == "__main__":
    main()
