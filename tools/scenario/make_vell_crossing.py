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
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from content.battle import (FIXED, MOUNTED, Day, Placement, description, header,  # noqa: E402
                            objectives_text, reinforcement, scripts_text)
from content.hexmap import DIRS, DL, PIKE, UL, UR, Map, distance  # noqa: E402
from content.oob import read_oob  # noqa: E402

DATE = (1811, 6, 17, 7, 0)
LAST_TURN = 27
FRENCH, BRITISH, PRUSSIAN = 1, 0, 2  # force indices: the first nation in the file is 1
at = Day(*DATE[:3]).at


class Scenario(Placement):
    """Units set down on one bank of the Vell or the other."""

    def __init__(self, m, top):
        self.river = m.river()
        super().__init__(m, top, lambda p: "west" if self.west(p) else "east")

    def west(self, p):
        row = [x for x, y in self.river if y == p[1]]
        return p[0] < min(row) if row else True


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

    out = header("The Crossing of the Vell", at(*DATE[3:]), LAST_TURN, (30, 70, 110, 160),
                 ("VellValley.map", "Vesne.oob", "standard.par"), (1, 3, 3), (300, 300, 300),
                 91363722)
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
    out += objectives_text(objectives)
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
    out += scripts_text(scripts)
    out += description("The Garvessa scenario team", [
        "17 June 1811. The Armee de la Vesne comes down from Harrow Ridge to force the "
        "crossing of the Vell before the Prussians arrive.",
        "The Coast Army holds Ostry on the near bank, the bridge and the Dunmere ford, "
        "with the Guards in reserve at Aldmoor.",
        "French reinforcements of II Corps come in along the pike from 8:20; Lanyon's "
        "brigade from 9:00 and a Prussian brigade from noon reach the Allies from the east.",
        "Objectives: Ostry, the bridgehead, Aldmoor, Signal Hill and Chateau Rell for the "
        "French; Dunmere and Kettlebrook for the Allies. 27 turns."])
    sys.stdout.write("".join(out))


if __name__ == "__main__":
    main()
