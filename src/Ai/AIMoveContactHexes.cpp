// The hexes of an order's line: where the next unit goes, and whether a hex
// can take it.
#include <array>

#include "src/Ai/AIMove.h"
#include "src/Base/MapCell.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"

namespace {

// One table row for each scanCode from 0 to 7; FindLineHex checks that range before it indexes.
constexpr int kScanCodes = 8;
constexpr unsigned kAbatis = 0x1;
constexpr int kPercent = 100;
using Row = std::array<Direction, 3>;

// From the second end of a line built out of the commander hex the search
// runs the mirror of the screen's directions.
constexpr std::array<Row, kScanCodes> kMirroredLineDirections{{
    {Direction::UpLeft, Direction::Up, Direction::UpRight},
    {Direction::UpRight, Direction::Up, Direction::UpLeft},
    {Direction::DownLeft, Direction::Down, Direction::DownRight},
    {Direction::DownRight, Direction::Down, Direction::DownLeft},
    {Direction::UpLeft, Direction::DownLeft, Direction::Down},
    {Direction::UpRight, Direction::DownRight, Direction::Down},
    {Direction::DownLeft, Direction::UpLeft, Direction::Up},
    {Direction::DownRight, Direction::UpRight, Direction::Up},
}};

// Widened before the multiplication, so a large stacking value can't overflow int. The division
// rounds down: 50 percent of 333 is 166.
long long Share(int stacking, int percent) {
    return static_cast<long long>(stacking) * percent / kPercent;
}

} // namespace

// Returns the starting hex if it can take the unit, otherwise the first of three neighbours that
// can. If none fits, the starting hex comes back all the same, so the result is no proof of room.
Hex AIMove::FindLineHex(const Hex& hex, const UnitState& unit) {
    Hex from = hex;
    // A commander line grows at two ends in turn. commanderHex holds the end to extend now and is
    // then replaced by the latest place. From C with A placed last, this call extends C and stores
    // A; the next call extends A.
    if (commanderHexMode != kNoCommanderLine) {
        from = commanderHex;
        commanderHex = wayPoint;
    }
    Hex found = from;
    if (!IsLineHex(from, unit) && scanCode >= 0 && scanCode < kScanCodes &&
        InBounds(from.x, from.y)) {
        const bool mirrored = commanderHexMode == kLastCommanderHexMode;
        const int formed = HexView(from).distance[kFormedMap];
        for (int i = 0; i < static_cast<int>(Row().size()); ++i) {
            const Direction d =
                mirrored ? kMirroredLineDirections[scanCode][i] : ScreenDirection(scanCode, i);
            Hex next;
            // The line may not bend toward a smaller formed-map distance: from 3, neighbours at 3
            // or 4 qualify and one at 2 does not.
            if (Neighbour(d, from.x, from.y, next) &&
                HexView(next).distance[kFormedMap] >= formed && IsLineHex(next, unit)) {
                found = next;
                break;
            }
        }
    }
    if (commanderHexMode != kNoCommanderLine) {
        // The mode flips on each call, whether or not a new hex was found, to keep step with the
        // swapped ends.
        commanderHexMode = commanderHexMode == 1 ? kLastCommanderHexMode : 1;
    }
    return found;
}

bool AIMove::LineHexHasRoom(const Hex& hex, const UnitState& unit) const {
    const int stacking = parameters.values.maxStacking;
    const AIHexView view = HexView(hex);
    const long long points = UnitStackPoints(unit);
    const long long foot = FootStrength(hex);
    // Near the enemy, infantry joining other foot is held to a share of the stacking limit; the
    // first foot unit in a hex only meets the full limit.
    if (foot > 0 && UnitRole::IsInfantry(unit) && view.distance[kEnemyMap] <= AIStackRange(side)) {
        long long load = foot;
        if (HexOnlySkirmishers(hex.x, hex.y) &&
            view.distance[kEnemyMap] <= aiParameters[AIParameters::SkirmisherRange]) {
            load -= SkirmisherStrength(hex);
        }
        const bool close = unit.Has(UnitFlag::Column) || view.terrain == kChateau;
        const long long limit =
            Share(stacking, aiParameters[close ? AIParameters::StrongpointStackPercent
                                               : AIParameters::StackPercent]);
        // An exact fit is allowed: with a limit of 600, 250 points join a load of 350 but not 351.
        return limit >= points + load;
    }
    if (stacking < points + foot) {
        return false;
    }
    return !UnitRole::IsArtillery(unit) ||
           parameters.values.extendedLineArtillery >=
               static_cast<long long>(unit.strength) + ArtilleryStrength(hex);
}

bool AIMove::IsLineHex(const Hex& hex, const UnitState& unit) {
    const AIHexView view = HexView(hex);
    if (!view.onMap || (view.terrain == kWater && !IsFrozen()) || HasCrossingHazard(hex, false)) {
        return false;
    }
    // Outside a commander line the unit already stands in the cursor hex, and the room test below
    // would count it twice.
    if (commanderHexMode == kNoCommanderLine && hex == cursor) {
        return true;
    }
    const int kind = OrderKindOf(unit.Formation());
    if ((kind == AIOrder::kDefend || kind == AIOrder::kDefendExtreme) &&
        HasFortification(hex.x, hex.y, kAbatis)) {
        return false;
    }
    if (IsDisorderTerrain(hex.x, hex.y, true) &&
        (UnitRole::IsCavalry(unit) || IsDeployedInfantryOrCavalry(unit, false))) {
        return false;
    }
    // Mixing and room are weighed only against units of the own side.
    if (view.side != side) {
        return true;
    }
    if (UnitWouldMixFormations(unit, hex.x, hex.y, parameters.values.maxStacking) ||
        ((rules & OptionalRule::MixedOrganization) != 0 && HasMixedCommandInHex(hex, unit))) {
        return false;
    }
    return LineHexHasRoom(hex, unit);
}
