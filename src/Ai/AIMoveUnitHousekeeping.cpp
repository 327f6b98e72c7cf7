// The housekeeping of the whole-map sweep: squares against cavalry, deploying
// from column near the enemy, and skirmishers to the front of their stack.
#include "src/Ai/AIMove.h"
#include "src/Units/UnitRole.h"

namespace {

// The side's bit of the scenario flag word that holds its infantry in column.
std::uint32_t ColumnHoldBit(int side) {
    return side == 1 ? 0x4u : 0x2u;
}

} // namespace

bool AIMove::FormationChangesHeld() const {
    return (headerFlags & ColumnHoldBit(side)) != 0;
}

// The cavalry distance gives three cases: under threat, break up extended lines or form square;
// well clear, leave square; in between, change nothing, so that units do not switch back and forth
// at a single limit.
bool AIMove::SquareOrExtendedLineTest(const Hex& hex, List<Hex>& hexes) {
    const List<UnitState>& units = *HexView(hex).units;
    bool infantry = false;
    for (const UnitState& unit : units) {
        infantry = infantry || UnitRole::IsInfantry(unit);
    }
    if (!infantry) {
        return false;
    }
    if (IsThreatenedByCavalry(hex)) {
        int position = 0;
        for (const UnitState& unit : units) {
            ++position;
            if (!UnitRole::IsInfantry(unit) || !unit.Has(UnitFlag::ExtendedLine)) {
                continue;
            }
            UnitSelection one(hex);
            one.Add(position);
            CharString report;
            // One unit is changed per call, the first that can be. Units that cannot are passed
            // by, and if none can, the hex tries to form square instead.
            if (CanChangeExtendedLine(one) && ChangeExtendedLine(one, Hex(), report)) {
                WriteCommandMessage("Changing extended line of units", one, report);
                ListAppend(hexes, hex);
                return true;
            }
        }
        return SquareChange(hex, true, hexes);
    }
    // Multiplied before dividing, so the half is cut only at the end: a reach of 5 gives 15 / 2 =
    // 7, and squares are left from distance 8 on.
    const int far = aiParameters[AIParameters::CavalryThreatReach] * 3 / 2;
    if (HexView(hex).distance[kCavalryMap] > far) {
        return SquareChange(hex, false, hexes);
    }
    return false;
}

// Serves both directions. On failure neither the message nor the hex list has been touched.
bool AIMove::SquareChange(const Hex& hex, bool into, List<Hex>& hexes) {
    UnitSelection selection(hex);
    int position = 0;
    for (const UnitState& unit : *HexView(hex).units) {
        ++position;
        if (UnitRole::IsInfantry(unit) && !UnitRole::IsSkirmisher(unit) &&
            !unit.Has(UnitFlag::Routed | UnitFlag::Uncrewed) &&
            unit.Has(UnitFlag::Square) != into) {
            selection.Add(position);
        }
    }
    if (selection.Size() == 0) {
        return false;
    }
    CharString report;
    if (!ChangeSquare(selection, report)) {
        return false;
    }
    WriteCommandMessage(into ? "Changing into square" : "Changing out of square", selection,
                        report);
    ListAppend(hexes, hex);
    AfterFormationChange(selection);
    return true;
}

// True as soon as one hex of the order's area, edges included, is held by this side and has an
// enemy spot level of exactly 1.
bool AIMove::OrderSeesEnemy(const AIOrder& order) const {
    const HexRect& area = order.area;
    for (int x = area.minX; x <= area.maxX; ++x) {
        for (int y = area.minY; y <= area.maxY; ++y) {
            // The bounds test comes first, so that hexes of an area reaching past the map are
            // never looked up.
            if (InBounds(x, y) && SideOfHex(x, y) == side && EnemySpotLevel(x, y) == 1) {
                return true;
            }
        }
    }
    return false;
}

bool AIMove::FormationChangeTest(const Hex& hex, List<Hex>& hexes) {
    if (FormationChangesHeld() || SideOfHex(hex.x, hex.y) != side ||
        HexHasMountedCavalry(hex.x, hex.y) || IsThreatenedByCavalry(hex)) {
        return false;
    }
    const AIHexView view = HexView(hex);
    // A hex with an active unit skips these distance checks. Otherwise it must be free of disorder
    // terrain, and either the artillery or the foot distance must be within its limit; one of the
    // two is enough.
    if (!HasActiveUnitOf(hex, nullptr)) {
        const int reach = aiParameters.ForSide(AIParameters::FormationReachFirstSide, side);
        if (IsDisorderTerrain(hex.x, hex.y, true) ||
            (view.distance[kArtilleryMap] > reach &&
             view.distance[kFootMap] > aiParameters[AIParameters::SkirmisherRange])) {
            return false;
        }
    }
    UnitSelection selection(hex);
    int position = 0;
    for (const UnitState& unit : *view.units) {
        ++position;
        if (!IsFormedInfantryColumn(unit)) {
            continue;
        }
        const AIOrder* order = OrderForUnit(unit);
        // A unit without an order may deploy. One with an order does so only if the order's area
        // sees the enemy and the order is not a march.
        if (order != nullptr && (!OrderSeesEnemy(*order) || IsMarching(*order))) {
            continue;
        }
        // Each unit is checked alone, so that one that may not change drops out by itself; those
        // that passed then change together in a single action.
        UnitSelection one(hex);
        one.Add(position);
        if (CheckFormationChange(one)) {
            selection.Add(position);
        }
    }
    CharString report;
    if (selection.Size() == 0 || !ChangeFormation(selection, report)) {
        return false;
    }
    WriteCommandMessage("Changing formation of units", selection, report);
    ListAppend(hexes, hex);
    AfterFormationChange(selection);
    return true;
}

bool AIMove::SkirmishersToFrontTest(const Hex& hex, List<Hex>& hexes) {
    // Integer division: a stacking limit of 1000 gives 125, so a hex with 126 skirmishers is left
    // alone. A hex of skirmishers only has nobody to move in front of.
    if (SkirmisherStrength(hex) > parameters.values.maxStacking / 8 ||
        HexOnlySkirmishers(hex.x, hex.y)) {
        return false;
    }
    bool otherAbove = false;
    int position = 0;
    for (const UnitState& unit : *HexView(hex).units) {
        ++position;
        if (!UnitRole::IsSkirmisher(unit)) {
            otherAbove = true;
            continue;
        }
        // Skirmishers ahead of the first other unit are already in front and stay there. The first
        // one behind it that can be moved ends the call, as the move makes the counted positions
        // stale.
        if (otherAbove && position > 1 && !unit.Has(UnitFlag::Routed) &&
            StackOrderCommand(hex, position, true, hexes)) {
            return true;
        }
    }
    return false;
}
