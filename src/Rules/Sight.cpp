/*
 * Decides whether one hex can see another, by range and then by what stands between them. CanSee
 * picks a walk from the direction of the target: a column, a row, a 60-degree line or any other
 * line. Each walk puts the hexes between the two ends through the same height test and leaves the
 * ends themselves untested. The blocking hex, the reason and the skirmisher mark are members
 * shared by all these steps, so they describe the latest call only and have to be read before the
 * next one.
 */
#include "src/Rules/Sight.h"

#include "src/util/HeightUnits.h"
#include "src/util/HexGeometry.h"

namespace {

constexpr int DaylightVisibility = 180;
const Hex NoHex(-1, -1);

bool IsPair(Direction first, Direction second, int a, int b) {
    return (first == a && second == b) || (first == b && second == a);
}

} // namespace

Sight::Sight() : blockingHex(NoHex) {}

Sight::~Sight() = default;

// A yes-or-no query that records no reason. Clearing the hex on failure means that blockingHex is
// unset after this call whatever the answer.
bool Sight::IsInLineOfSight(const Hex& from, const Hex& to) {
    const bool seen = CanSee(from, to, false);
    if (!seen) {
        blockingHex = NoHex;
    }
    return seen;
}

int Sight::MaximumVisibility() const {
    int base = DaylightVisibility;
    if (IsDawn() || IsDusk()) {
        base = parameters.values.twilightVisibility;
    } else if (IsNight()) {
        base = 1;
    }
    // Weather can only shorten the range, and 0 sets no limit: 20 by day gives 20, while 5 at
    // night leaves 1.
    const int weatherVisibility = parameters.WeatherVisibility(weather);
    return weatherVisibility != 0 && weatherVisibility < base ? weatherVisibility : base;
}

// The marks of the previous call are cleared here, but sightReason is not: it keeps its old text
// until a new reason is reported.
bool Sight::CanSee(const Hex& viewer, const Hex& target, bool report) {
    sightReport = report;
    blockingHex = NoHex;
    passedOverSkirmishers = false;
    const int distance = HexDistance(viewer, target);
    if (distance > MaximumVisibility()) {
        Report("Range exceeds maximum visibility");
        return false;
    }
    const int rise = ElevationAt(target.x, target.y) - ElevationAt(viewer.x, viewer.y);
    // Also takes the case of a hex looking at itself, and keeps vertical lines, which have no
    // finite slope, away from GeneralWalk.
    if (viewer.x == target.x) {
        return ColumnWalk(viewer, target, distance, rise);
    }
    Direction first, second;
    DirectionsToward(viewer, target, first, second);
    // The target lies midway between two hex directions, so the line partly follows hexsides,
    // where it is not inside a single hex. Such lines need the walks that test hexes in pairs.
    if (IsPair(first, second, Direction::UpRight, Direction::DownRight) ||
        IsPair(first, second, Direction::DownLeft, Direction::UpLeft)) {
        return HorizontalWalk(viewer, target, distance, rise);
    }
    if (IsPair(first, second, Direction::Up, Direction::UpRight) ||
        IsPair(first, second, Direction::UpLeft, Direction::Up)) {
        return SteepWalk(viewer, target, distance, rise, false);
    }
    if (IsPair(first, second, Direction::DownRight, Direction::Down) ||
        IsPair(first, second, Direction::Down, Direction::DownLeft)) {
        return SteepWalk(viewer, target, distance, rise, true);
    }
    return GeneralWalk(viewer, target, distance, rise);
}

// Returns true when the line passes and false when the hex blocks it; Stops turns the answer round
// for the walks. The sight line stands rise * dh / distance above the viewer at this hex, and both
// sides are multiplied by distance to avoid the division. With distance 4, rise 2 and a level hex
// at dh 2, line is 4: a scaled height of 1.5 gives 6 and blocks, while 1 gives 4 and passes, since
// touching the line is not enough.
bool Sight::HexBlocksSight(const Hex& viewer, const Hex& hex, int distance, int rise) {
    const double k = HeightFactor();
    const int dh = HexDistance(viewer, hex);
    const int eh = ElevationAt(hex.x, hex.y) - ElevationAt(viewer.x, viewer.y);
    const double line = static_cast<double>(dh) * static_cast<double>(rise);
    const int terrain = TerrainAt(hex.x, hex.y);
    // A terrain number outside the table adds no height, but the ground of the hex can still
    // block.
    const int height = terrain >= 0 && terrain < kTerrainCount
                           ? parameters.values.terrainHeight[static_cast<std::size_t>(terrain)]
                           : 0;
    if ((height * k + eh) * distance > line) {
        blockingHex = hex;
        Report("Line-Of-Sight is blocked by terrain" + LocationText(hex.x, hex.y));
        return false;
    }
    // With countAllUnits set, the stack is tested even where HexHasUnits finds none.
    if (!HexHasUnits(hex.x, hex.y) && !countAllUnits) {
        return true;
    }
    // Men are measured from the ground of the hex, not from the top of its terrain.
    const bool overMen = (parameters.values.manHeight * k + eh) * distance > line;
    const bool onlySkirmishers = HexOnlySkirmishers(hex.x, hex.y);
    if (HexStackPoints(hex) != 0 && !onlySkirmishers && overMen) {
        blockingHex = hex;
        Report("Line-Of-Sight is blocked by units" + LocationText(hex.x, hex.y));
        return false;
    }
    // Only skirmishers count as passed over: a hex of leaders alone is
    // "skirmishers only" as well, but nothing there would block if formed.
    if (onlySkirmishers && overMen && HexHasSkirmishers(hex.x, hex.y)) {
        // Never blocks by itself, and stays set even if a later hex stops the line.
        passedOverSkirmishers = true;
    }
    return true;
}

bool Sight::Stops(const Hex& viewer, int x, int y, int distance, int rise) {
    return !HexBlocksSight(viewer, Hex(x, y), distance, rise);
}

// A hex of a pair can write a reason although the line then gets through, so the text is
// meaningful only when CanSee was asked to report and returned false.
void Sight::Report(const CharString& reason) {
    if (sightReport) {
        sightReason = reason;
    }
}

bool Sight::ColumnWalk(const Hex& viewer, const Hex& target, int distance, int rise) {
    const int step = viewer.y < target.y ? 1 : -1;
    // The check that the rows differ is needed for a hex looking at itself: y would start one step
    // past the target and never meet it.
    for (int y = viewer.y + step; viewer.y != target.y && y != target.y; y += step) {
        if (Stops(viewer, viewer.x, y, distance, rise)) {
            return false;
        }
    }
    return true;
}

// Straight right or left along a row: every other column has its centre on
// the line; in the columns between, the line runs along the hexside of two
// hexes, which block only together.
bool Sight::HorizontalWalk(const Hex& viewer, const Hex& target, int distance, int rise) {
    const int step = target.x > viewer.x ? 1 : -1;
    const int y = viewer.y;
    for (int i = 1, c = viewer.x + step; c != target.x; ++i, c += step) {
        if (i % 2 == 0) {
            if (Stops(viewer, c, y, distance, rise)) {
                return false;
            }
            continue;
        }
        // The second hex of the pair lies one row further down in odd columns and one row up in
        // even ones. From (2,5) to (6,5) the tests are (3,5) with (3,6), then (4,5) alone, then
        // (5,5) with (5,6). Where the partner is off the map, the remaining hex does not block
        // alone.
        const int partner = y + (c % 2 != 0 ? 1 : -1);
        if (Stops(viewer, c, y, distance, rise) && partner >= 0 && partner < Height() &&
            Stops(viewer, c, partner, distance, rise)) {
            return false;
        }
    }
    // One hex of a pair may have been noted as blocking although its partner let the line through.
    blockingHex = NoHex;
    return true;
}

// Along a 60-degree line: one hex centre in every column, and between two
// centres a hexside whose two hexes block only together.
bool Sight::SteepWalk(const Hex& viewer, const Hex& target, int distance, int rise, bool down) {
    const int step = target.x > viewer.x ? 1 : -1;
    const int away = down ? 1 : -1; // from the on-line hex toward the target's rows
    // Carries the first half of a pair over to the next column: whether the hex just beyond the
    // on-line hex blocks. If the line runs down through (2,5) and (3,7), the pair between them is
    // (2,6) and (3,6).
    bool pending = false;
    for (int c = viewer.x;; c += step) {
        const int r = down ? viewer.y + LowerDiagonalRows(viewer.x, c)
                           : viewer.y - UpperDiagonalRows(viewer.x, c);
        const int before = r - away;
        if (c != viewer.x && pending && before >= 0 && before < Height() &&
            Stops(viewer, c, before, distance, rise)) {
            return false;
        }
        // The end hexes are skipped, but the pair before the target has already been tested above,
        // so the loop may break only after that.
        if (c != viewer.x && c != target.x && Stops(viewer, c, r, distance, rise)) {
            return false;
        }
        if (c == target.x) {
            break;
        }
        const int after = r + away;
        pending = after >= 0 && after < Height() && Stops(viewer, c, after, distance, rise);
    }
    blockingHex = NoHex;
    return true;
}

// Follows the line hex by hex, leaving each through the side it crosses.
bool Sight::GeneralWalk(const Hex& viewer, const Hex& target, int distance, int rise) {
    double slope = 0;
    double intercept = 0;
    LineThroughHexes(viewer.x, viewer.y, target.x, target.y, slope, intercept);
    Direction m, unused;
    DirectionsToward(viewer, target, m, unused);
    // The line crosses the side it came in by as well, so only the side toward the target and its
    // two neighbours are tried. That keeps the walk from turning back; the main direction wins if
    // more than one matches.
    const Direction exits[3] = {m, RotateClockwise(m), RotateCounterClockwise(m)};
    Hex current = viewer;
    for (bool stepped = false;; stepped = true) {
        // Tested before the blocking check, so the target's own terrain and units never hide it;
        // `stepped` does the same for the viewer's hex.
        if (current == target) {
            return true;
        }
        if (stepped && Stops(viewer, current.x, current.y, distance, rise)) {
            return false;
        }
        const Direction* exit = nullptr;
        for (const Direction& d : exits) {
            if (LineCrossesHexside(d, current.x, current.y, slope, intercept)) {
                exit = &d;
                break;
            }
        }
        Hex next;
        // Without an exit, or with one that leads off the map, the target counts as unseen and no
        // blocking hex is set.
        if (exit == nullptr || !Neighbour(*exit, current.x, current.y, next)) {
            Report("Failure of general LOS algorithm");
            return false;
        }
        current = next;
    }
}
