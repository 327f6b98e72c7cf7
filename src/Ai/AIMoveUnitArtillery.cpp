// Artillery: limbering to move up, unlimbering in reach, taking the back of
// the stack, and the foot and horse that support the guns.
#include "src/Ai/AIMove.h"
#include "src/Base/MapCell.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

constexpr int kPathLimit = 250;
constexpr int kRelatedRadius = 15;
// Half the side of the square searched by SupportWalk, around the unit's hex.
constexpr int kSupportRadius = 3;
// Candidates whose short path comes out above this are skipped, even if they lie inside the
// square.
constexpr int kSupportSteps = 3;
constexpr int kMountedClass = 3;
constexpr int kLineClass = 1;
constexpr int kColumnClass = 0;
constexpr int kSupportMode = 6;

} // namespace

// Moves a gun that has not yet spent movement closer to its formation, limbering it first if
// needed. Guns already deployed with the enemy in reach, and guns under an order other than
// attack, stay where they are.
bool AIMove::ArtilleryMoveTest(const Hex& hex, int position, List<Hex>& hexes) {
    UnitState* gun = StackUnitAt(hex, position);
    if (gun == nullptr || !UnitRole::IsArtillery(*gun) || gun->value20 != 0 ||
        gun->Has(UnitFlag::Fixed)) {
        return false;
    }
    const int range = EngagementRange(*gun);
    const int enemy = EnemyDistanceAt(hex);
    const bool spotted = EnemySpotLevel(hex.x, hex.y) == 1;
    if (!gun->Has(UnitFlag::Column) && spotted && range >= enemy) {
        return false;
    }
    const AIOrder* order = OrderForUnit(*gun);
    // A gun without an order passes this test; it is an order that is not an attack that holds it.
    if ((order != nullptr && !order->IsAttack()) ||
        enemy <= aiParameters[AIParameters::ObjectiveRadius] || MustHold(*gun, hex)) {
        return false;
    }
    UnitSelection selection(hex);
    selection.Add(position);
    bool limbered = false;
    if (!gun->Has(UnitFlag::Column)) {
        // An unspotted gun limbers once the enemy is beyond skirmisher range, a spotted one when
        // the enemy is out of its own reach.
        if ((!spotted && enemy > aiParameters[AIParameters::SkirmisherRange]) ||
            (spotted && enemy > range)) {
            CharString report;
            limbered = ChangeFormation(selection, report);
        }
        // Read again through the selection, since the formation change may have altered the stack.
        // A gun still not in column cannot go on.
        gun = StackUnitAt(selection.hex, selection.Size() > 0 ? selection.positions[0] : 0);
        if (gun == nullptr || !gun->Has(UnitFlag::Column)) {
            return false;
        }
    }
    // A limbering stands even when no move follows: the next list shows the hex.
    const auto limberedOnly = [&] {
        if (limbered) {
            ListAppend(unreportedHexes, hex);
        }
        return false;
    };
    // Looks for related troops of the division, then of the brigade, then for the centre of
    // related units within 15 hexes. The first that is found becomes the goal.
    Hex goal = NearestRelatedHex(hex, *gun, kDivision);
    if (goal == Hex()) {
        goal = NearestRelatedHex(hex, *gun, kBrigade);
    }
    if (goal == Hex()) {
        goal = CentreOfRelatedUnits(hex, kRelatedRadius, gun->Formation(), 0);
    }
    // No march is needed when the goal is within the gun's engagement range, and that range is
    // also handed to PathMove.
    if (goal == Hex() || HexDistance(hex, goal) <= range ||
        !PathMove(hex, goal, selection, range, false, hexes)) {
        return limberedOnly();
    }
    return true;
}

// Unlimbers together all guns in column in the hex that can reach the enemy. A gun with a maximum
// range of 12 has an engagement range of 7, so it deploys with the enemy at 7 but not at 8.
bool AIMove::UnlimberTest(const Hex& hex, List<Hex>& hexes) {
    if (TerrainAt(hex.x, hex.y) == kWater || HasCrossingHazard(hex, false) ||
        EnemySpotLevel(hex.x, hex.y) != 1) {
        return false;
    }
    const int enemy = EnemyDistanceAt(hex);
    UnitSelection selection(hex);
    int position = 0;
    for (const UnitState& unit : *HexView(hex).units) {
        ++position;
        if (UnitRole::IsArtillery(unit) && unit.Has(UnitFlag::Column) &&
            EngagementRange(unit) >= enemy) {
            selection.Add(position);
        }
    }
    CharString report;
    if (selection.Size() == 0 || !ChangeFormation(selection, report)) {
        return false;
    }
    WriteCommandMessage("Unlimbering artillery", selection, report);
    ListAppend(hexes, hex);
    // Turning is skipped when AfterFormationChange reports false, but the change has been made and
    // still counts as the action.
    if (AfterFormationChange(selection)) {
        TurnToFaceEnemy(selection, hexes);
    }
    return true;
}

// The guns come forward because the infantry above them is sent to the back, one unit per action.
// With two infantry units over a gun, two such actions bring the gun to the top.
bool AIMove::ArtilleryToBackTest(const Hex& hex, List<Hex>& hexes) {
    const UnitState* top = StackUnitAt(hex, 1);
    if (top == nullptr || !HexHasArtilleryOfSide(hex.x, hex.y, side, true) ||
        !UnitRole::IsInfantry(*top) || UnitRole::IsSkirmisher(*top) || top->Has(UnitFlag::Routed)) {
        return false;
    }
    return StackOrderCommand(hex, 1, false, hexes);
}

// The message and the hex are written only after the order of the stack has really changed, so a
// refusal leaves no trace in the report.
bool AIMove::StackOrderCommand(const Hex& hex, int position, bool toTop, List<Hex>& hexes) {
    UnitSelection selection(hex);
    selection.Add(position);
    if (!ChangeStackOrder(selection, toTop)) {
        return false;
    }
    WriteCommandMessage(toTop ? "Unit moves to front" : "Unit moves to back", selection,
                        CharString());
    ListAppend(hexes, hex);
    return true;
}

// Accepts an own hex whose guns have no infantry or mounted cavalry with them, with the enemy
// within skirmisher range and room left for this unit. Once a supporter of either kind arrives,
// the hex no longer qualifies for another.
bool AIMove::IsSupportDestination(const Hex& hex, const UnitState& unit) const {
    if (!InBounds(hex.x, hex.y) || SideOfHex(hex.x, hex.y) != side ||
        !HexHasArtilleryOfSide(hex.x, hex.y, side, true) || HexHasMountedCavalry(hex.x, hex.y) ||
        EnemyDistanceAt(hex) > aiParameters[AIParameters::SkirmisherRange]) {
        return false;
    }
    for (const UnitState& other : *HexView(hex).units) {
        if (UnitRole::IsInfantry(other)) {
            return false;
        }
    }
    return HexStackPoints(hex) + UnitStackPoints(unit) <= parameters.values.maxStacking;
}

// Tries the cheapest help first: stepping behind guns in the same hex, then one of two
// neighbouring hexes, then a short walk.
bool AIMove::ArtillerySupportMove(const Hex& hex, int position, List<Hex>& hexes) {
    const UnitState* unit = StackUnitAt(hex, position);
    if (unit == nullptr || UnitRole::IsDetachment(*unit) ||
        unit->Has(UnitFlag::Disordered | UnitFlag::Fixed | UnitFlag::Routed) ||
        !(UnitRole::IsMountedCavalry(*unit) || UnitRole::IsInfantry(*unit))) {
        return false;
    }
    const bool withGuns = HexHasArtilleryOfSide(hex.x, hex.y, side, true);
    if (withGuns && position == 1 && StackOrderCommand(hex, position, false, hexes)) {
        return true;
    }
    // A unit that makes up more than half of the strength beside the guns stays. With 500 foot and
    // 300 mounted the half is 400, so 450 stays while 400 may leave. Pioneers are exempt.
    if (withGuns && !unit->item->IsPioneer() &&
        (MountedCavalryStrength(hex, true) + FootStrength(hex)) / 2 < unit->strength) {
        return false;
    }
    UnitSelection selection(hex);
    selection.Add(position);
    if (!unit->Has(UnitFlag::Column)) {
        // A unit not in column first tries the hexes two turns one way and one turn the other way
        // from its facing.
        for (int turn : {2, -1}) {
            Hex next;
            if (!Neighbour(unit->facing.Rotate(turn), hex.x, hex.y, next) ||
                !IsSupportDestination(next, *unit)) {
                continue;
            }
            if (OneHexMove(hex, next, selection, hexes)) {
                return true;
            }
        }
    }
    return SupportWalk(hex, position, hexes);
}

// Takes the first candidate in scan order that can be entered, not the nearest. The caller must
// already have checked that the unit exists, because it is dereferenced at once.
bool AIMove::SupportWalk(const Hex& hex, int position, List<Hex>& hexes) {
    const UnitState* unit = StackUnitAt(hex, position);
    // A copy, as the class, facing and stacking tests must keep describing the unit at its start
    // while the steps move it.
    const UnitState mover = *unit;
    const bool mounted = UnitRole::IsMountedCavalry(mover);
    const int moverClass =
        mounted ? kMountedClass : (mover.Has(UnitFlag::Column) ? kColumnClass : kLineClass);
    UnitSelection selection(hex);
    selection.Add(position);
    WriteMoveMessage(selection);
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
    ClipSquare(hex.x, hex.y, kSupportRadius, x0, x1, y0, y1);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            const Hex to(x, y);
            if (to == hex || !IsSupportDestination(to, mover) || !HexInArc(hex, mover.facing, to) ||
                (mounted && IsObstructedHex(to, false))) {
                continue;
            }
            // The mover is set up before the short path search is run for it.
            SetMoverFromUnit(mover, hex);
            List<Hex> route;
            int cost = 0;
            if (FindShortPath(hex, to, route, cost, 1, moverClass, kSupportMode, kPathLimit) >
                kSupportSteps) {
                continue;
            }
            List<Hex> path;
            if (FindFastPath(hex, to, selection.positions, 1, path, false, kPathLimit) < 1) {
                continue;
            }
            Hex current = hex;
            bool eliminated = false;
            for (const Hex& next : path) {
                if (next == hex) {
                    continue;
                }
                if (!ExecuteMove(current, selection, next)) {
                    break;
                }
                // The start hex is listed with the first successful step only. If no step succeeds
                // the list stays untouched and the next candidate is tried.
                if (current == hex) {
                    ListAppend(hexes, hex);
                }
                ListAppend(hexes, next);
                current = next;
                if (!OpportunityFireOn(next, selection)) {
                    eliminated = true;
                    break;
                }
            }
            // A partial walk also counts as the action; the area and the message then use the last
            // hex entered.
            if (current != hex) {
                WidenHex(current);
                AppendDestinationSuffix(current, eliminated);
                return true;
            }
        }
    }
    return false;
}
