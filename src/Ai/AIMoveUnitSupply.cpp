// The supply wagon: away from the enemy, toward the cavalry that needs
// ammunition or the leaders it serves, and off roads where it blocks them.
#include "src/Ai/AIMove.h"
#include "src/Ai/SeededTie.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

constexpr int kCavalrySearchRadius = 15;

bool NeedsAmmunition(const UnitState& unit) {
    return UnitRole::IsMountedCavalry(unit) &&
           unit.Has(UnitFlag::AmmunitionMark | UnitFlag::OutOfAmmunition) &&
           !UnitRole::IsDetachment(unit) && !unit.Has(UnitFlag::Routed);
}

} // namespace

// Keeps the closest hex of the side with a mounted unit that NeedsAmmunition accepts, leaving
// equal distances to the seeded tie. Returns Hex() when no such hex lies within the search radius.
Hex AIMove::NearestCavalryShortOfAmmunition(const Hex& hex) {
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
    ClipSquare(hex.x, hex.y, kCavalrySearchRadius, x0, x1, y0, y1);
    SeededTie tie(RandomSeed());
    Hex best;
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            const int d = HexDistance(hex.x, hex.y, x, y);
            if (d > kCavalrySearchRadius || SideOfHex(x, y) != side) {
                continue;
            }
            for (const UnitState& unit : *HexView(x, y).units) {
                if (NeedsAmmunition(unit)) {
                    if (tie.Offer(d)) {
                        best = Hex(x, y);
                    }
                    // One offer per hex: a stack with three such units must not get three chances
                    // in the tie.
                    break;
                }
            }
        }
    }
    return best;
}

// Tries its choices in order and stops at the first that succeeds: withdraw from a near enemy,
// close up to a goal, step off the road. Wagons that are fixed or have a non-zero value20 do not
// move.
bool AIMove::SupplyWagonMove(const Hex& hex, int position, List<Hex>& hexes) {
    const UnitState* wagon = StackUnitAt(hex, position);
    if (wagon == nullptr || !UnitRole::IsSupply(*wagon) || wagon->value20 != 0 ||
        wagon->Has(UnitFlag::Fixed)) {
        return false;
    }
    UnitSelection selection(hex);
    selection.Add(position);
    // With SkirmisherRange 2, a wagon that has acted reacts to enemies within 5 hexes and asks for
    // a withdrawal distance of 8; otherwise the numbers are 2 and 5.
    const int near =
        aiParameters[AIParameters::SkirmisherRange] + (wagon->Has(UnitFlag::Acted) ? 3 : 0);
    if (EnemyDistanceAt(hex) <= near && WithdrawalMove(selection, near + 3, false, hexes)) {
        return true;
    }
    Hex goal = NearestCavalryShortOfAmmunition(hex);
    if (goal == Hex()) {
        goal = NearestRelatedHex(hex, *wagon, kDivision);
    }
    if (goal == Hex()) {
        goal = NearestRelatedHex(hex, *wagon, kBrigade);
    }
    const int far = aiParameters[AIParameters::SupplyWagonDistance];
    // A wagon already within this distance of its goal makes no path move.
    if (goal != Hex() && HexDistance(hex, goal) > far) {
        // WithdrawalMove takes the selection by reference and may have changed it, so it is built
        // again.
        selection = UnitSelection(hex);
        selection.Add(position);
        if (PathMove(hex, goal, selection, far, false, hexes)) {
            return true;
        }
    }
    return StepOffRoad(hex, position, hexes);
}

// Acts only on a road hex with disorder terrain or a crossing hazard. The step must end off the
// road and no closer to the enemy than now.
bool AIMove::StepOffRoad(const Hex& hex, int position, List<Hex>& hexes) {
    if (!HasRoad(hex) ||
        (!IsDisorderTerrain(hex.x, hex.y, false) && !HasCrossingHazard(hex, false))) {
        return false;
    }
    UnitSelection selection(hex);
    selection.Add(position);
    const int here = EnemyDistanceAt(hex);
    SeededTie tie(RandomSeed());
    Hex chosen;
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        // The draw stands last so that only neighbours passing every other test take part in it.
        if (Neighbour(d, hex.x, hex.y, n) && !HasRoad(n) && EnemyDistanceAt(n) >= here &&
            MoveToAdjacentHex(hex, n, selection) && tie.OfferEqual()) {
            chosen = n;
        }
    }
    if (chosen == Hex()) {
        return false;
    }
    return OneHexMove(hex, chosen, selection, hexes);
}
