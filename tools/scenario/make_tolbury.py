#!/usr/bin/env python3
"""Writes our small scenario, "The Bridge at Tolbury", on the Lisk Water map and
the Vesne order of battle (data/Scenarios/Tolbury.scn): a morning's fight of
about twenty units a side, to learn the game on.

The battle is invented. A French division (side 0) comes from the west to take
Tolbury and the low Penner Rise behind it; a brigade-sized Allied division
holds the bridge, the village and the rise. Each side has one reinforcement on
the road behind it, and a supply train. Run from the repository root:
    python3 tools/mapgen/lisk_water.py /tmp/lisk.map
    python3 tools/scenario/make_tolbury.py /tmp/lisk.map data/OOBs/Vesne.oob \\
        > data/Scenarios/Tolbury.scn
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from content.battle import (Day, Placement, banks, description, header,  # noqa: E402
                            objectives_text, reinforcement, scripts_text)
from content.hexmap import DIRS, DL, ROAD, UR, Map  # noqa: E402
from content.oob import read_oob  # noqa: E402

DATE = (1811, 6, 17, 6, 0)
LAST_TURN = 12
FRENCH, BRITISH = 1, 0  # force indices
at = Day(*DATE[:3]).at


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    m = Map(sys.argv[1])
    top = read_oob(sys.argv[2])
    water = m.river()
    s = Placement(m, top, banks(water))
    r = s.record

    tolbury, penner_rise = (19, 11), (24, 12)
    bridge = next(p for p in sorted(water) if m.features[ROAD][p[0]][p[1]])
    bridge_sides = [d for d in DIRS if m.features[ROAD][bridge[0]][bridge[1]] & d]
    west_road, east_road, track, east_track = (0, 10), (29, 9), (0, 18), (29, 19)

    # French: the 3e Division west of the bridge, its light cavalry towards the
    # ford, the corps train on the road behind.
    division = r("II Corps", "3e Division")
    cavalry = r("II Corps", "Light Cavalry Brigade Brissonet")
    brigades = [c for c in division.children if c.kind() == 4]
    s.put(division.children[0], (7, 11), UR)
    s.deploy(brigades[0], (8, 9), UR, "west")
    s.deploy(brigades[1], (7, 13), UR, "west")
    battery = next(c for c in division.children if c.kind() == 6)
    s.deploy(battery, (8, 11), UR, "west")
    s.deploy(cavalry, (5, 18), UR, "west")
    s.deploy(r("II Corps", "II Corps Train"), (2, 10), UR, "west")

    # Allies: Inglesby's brigade in Tolbury and at the bridge, Lanyon's on the
    # rise, the battery by the manor road, the train on the east road.
    allies = r("Coast Corps", "2nd Division")
    s.put(allies.children[0], tolbury, DL)
    s.deploy(r("2nd Division", "Inglesby's Brigade"), (17, 11), DL, "east")
    s.deploy(r("2nd Division", "Lanyon's Brigade"), (23, 12), DL, "east")
    s.deploy(r("2nd Division", "Norcastle Foot Battery"), (21, 10), DL, "east")
    s.deploy(r("Commissariat Train"), (28, 9), DL, "east")

    # Thresholds close about nothing gained: a morning of small losses is a
    # near thing either way; the rise (20) or the village (30) wins it.
    out = header("The Bridge at Tolbury", at(*DATE[3:]), LAST_TURN, (-6, -2, 3, 30),
                 ("LiskWater.map", "Vesne.oob", "standard.par"), (1, 3, 1), (300, 300, 300),
                 91363722)
    out.append(s.on_map_text())
    artillery = r("II Corps", "II Corps Artillery")
    hussars = r("Cavalry Division", "Carrow Hussar Brigade")
    out.append(reinforcement(at(6, 40), 80, [artillery], west_road, UR, [(track, 30)]))
    out.append(reinforcement(at(7, 20), 80, [hussars], east_road, DL, [(east_track, 40)]))
    out += objectives_text([(tolbury, 30, BRITISH), (penner_rise, 20, BRITISH)])
    out.append(f"11 {bridge[0]} {bridge[1]} {bridge_sides[0]} 200\n")
    for (x, y), force in sorted([(west_road, FRENCH), (east_road, BRITISH)]):
        out.append(f"15 {x} {y} {force}\n")
    out.append("0\n")

    out += scripts_text([
        ("Over the Bridge", [
            (division, at(6), tolbury, 4),
            (cavalry, at(6), penner_rise, 3),
            (artillery, at(6, 40), tolbury, 3),
            (allies, at(6), tolbury, 0),
            (hussars, at(7, 20), penner_rise, 1),
        ]),
        ("By Cress Ford", [
            (division, at(6), penner_rise, 3),
            (cavalry, at(6), penner_rise, 4),
            (artillery, at(6, 40), tolbury, 3),
            (allies, at(6), penner_rise, 1),
            (hussars, at(7, 20), tolbury, 1),
        ]),
    ])
    out += description("The Garvessa scenario team", [
        "17 June 1811, dawn. A French division of II Corps comes down the road to the "
        "Lisk Water, where an Allied division holds the bridge at Tolbury.",
        "The French must take Tolbury or Penner Rise behind it; the Allies must hold both "
        "until the morning is out, and where neither changes hands the losses decide. The "
        "stream can be crossed at the bridge and at Cress Ford.",
        "II Corps artillery follows the French from 6:40, the Carrow hussars reach the Allies "
        "from the east from 7:20. 12 turns: a battle to learn the game on."])
    sys.stdout.write("".join(out))


if __name__ == "__main__":
    main()
