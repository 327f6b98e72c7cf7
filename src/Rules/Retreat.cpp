// Where a stack giving ground goes: the candidate neighbours of each way of
// retreating, and the best of them by the strength around it.
#include "src/Rules/Retreat.h"

#include "common/addons/lib/RandomSource.h"
#include "src/Base/Phase.h"
#include "src/Units/Item.h"
#include "src/Units/UnitRole.h"
#include "src/util/Helpers.h"
#include "src/util/HexGeometry.h"

using namespace UnitRole;

namespace {

// Artillery counts its guns as this many men in the strength around a hex.
constexpr int kMenPerGunScore = 25;
constexpr int kRelatedMode = 0;
constexpr int kSuperiorMode = 1;

} // namespace

Retreat::Retreat() = default;

Retreat::~Retreat() = default;

// Picks the set of candidate hexsides in stages and then scores it. A pushed-back stack tries its
// parents or formation, otherwise towardRelated tries the formation; an empty set falls through to
// GeneralSet and then to FallbackSet. pushedBack wins when both flags are set. If every stage
// comes up empty, the result is an invalid hex.
Hex Retreat::ChooseRetreatHex(const Hex& hex, const int* positions, int count, bool towardRelated,
                              bool pushedBack) {
    if (!InBounds(hex.x, hex.y) || positions == nullptr) {
        return Hex();
    }
    UnitSelection selection(hex);
    // Positions beyond the selection's capacity are ignored.
    for (int i = 0; i < count && i < UnitSelection::Capacity; ++i) {
        selection.Add(positions[i]);
    }
    DropMissingSelected(selection);
    if (selection.Size() == 0) {
        return Hex();
    }
    const int side = SideOfHex(hex.x, hex.y);
    const int enemy = OtherSide(side);
    const int n = EnemyDistance(hex, enemy);
    // EnemyDistance gives 7 both for an enemy exactly 7 hexes away and for none in range, so a
    // retreat hex is sought only while the enemy is nearer than that.
    if (n >= kRetreatRadius) {
        return Hex();
    }
    const DirectionSet enterable = EnterableNeighbours(hex, selection, side);
    DirectionSet set;
    if (pushedBack) {
        set = PushedBackSet(hex, selection, enterable, n, enemy);
    } else if (towardRelated) {
        set = RelatedSet(hex, selection, enterable, n, enemy);
    }
    if (set.IsEmpty()) {
        set = GeneralSet(hex, enterable, n, side);
    }
    if (set.IsEmpty()) {
        set = FallbackSet(hex, selection, enterable, n, enemy);
    }
    return BestScoredNeighbour(hex, side, set);
}

// The search reports 0 for nothing found. Turning that into the radius lets callers compare
// distances directly: a neighbour with no enemy in range counts as farther than any n below 7.
int Retreat::EnemyDistance(const Hex& hex, int enemySide) const {
    const int d = NearestSideHexDistance(hex, enemySide, kRetreatRadius, Hex());
    return d == 0 ? kRetreatRadius : d;
}

// No own unit within the radius counts as farther than any that is.
int Retreat::OwnDistance(const Hex& hex, int side, const Hex& excluded) const {
    const int d = NearestSideHexDistance(hex, side, kRetreatRadius, excluded);
    return d == 0 ? kRetreatRadius + 1 : d;
}

// The set holds directions and not hexes, so the later stages call Neighbour again to get the
// coordinates.
DirectionSet Retreat::EnterableNeighbours(const Hex& hex, const UnitSelection& selection,
                                          int side) const {
    DirectionSet set;
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex to;
        if (Neighbour(d, hex.x, hex.y, to) && CanRetreatInto(hex, to, selection, side)) {
            set.Add(d);
        }
    }
    return set;
}

// Keeps the ways that bring the stack strictly nearer to the target: from distance 4 a neighbour
// at 3 qualifies and one at 4 does not. Without secondChoice the result may be empty although such
// ways exist, and the caller then moves on to its next stage.
DirectionSet Retreat::TowardTarget(const Hex& hex, const Hex& target, DirectionSet enterable, int n,
                                   int enemySide, bool emptyOnly, bool secondChoice) const {
    DirectionSet preferred;
    DirectionSet others;
    const int distance = HexDistance(hex, target);
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex to;
        if (!enterable.Contains(d) || !Neighbour(d, hex.x, hex.y, to) ||
            HexDistance(to, target) >= distance || (emptyOnly && !stacks(to.x, to.y).IsEmpty())) {
            continue;
        }
        if (EnemyDistance(to, enemySide) > n) {
            preferred.Add(d);
        } else {
            others.Add(d);
        }
    }
    if (!preferred.IsEmpty() || !secondChoice) {
        return preferred;
    }
    return others;
}

DirectionSet Retreat::PushedBackSet(const Hex& hex, const UnitSelection& selection,
                                    DirectionSet enterable, int n, int enemySide) const {
    Hex target = NearestDetachmentParent(hex, selection);
    if (!InBounds(target.x, target.y)) {
        target =
            CentreOfRelatedUnits(hex, kRetreatRadius, CommandingFormation(selection), kRelatedMode);
    }
    if (!InBounds(target.x, target.y)) {
        return DirectionSet();
    }
    // Next to the enemy (n of 1), ways toward the target that gain no distance from the enemy are
    // accepted as a second choice. At a greater distance they are left to the later stages.
    return TowardTarget(hex, target, enterable, n, enemySide, false, n == 1);
}

DirectionSet Retreat::RelatedSet(const Hex& hex, const UnitSelection& selection,
                                 DirectionSet enterable, int n, int enemySide) const {
    // Next to the enemy, only when some way leads out of its reach.
    if (n == 1) {
        bool clear = false;
        for (Direction d = Direction::Up; d.IsValid() && !clear; d.Next()) {
            Hex to;
            // Only a distance of exactly 1 matters, so a search radius of 2 is enough; an enemy 2
            // hexes away or none found both count as clear.
            clear = enterable.Contains(d) && Neighbour(d, hex.x, hex.y, to) &&
                    NearestSideHexDistance(to, enemySide, 2, Hex()) != 1;
        }
        if (!clear) {
            return DirectionSet();
        }
    }
    const Item* formation = CommandingFormation(selection);
    // Units of the formation itself or its superiors are tried as the target first, and its own
    // and subordinate units only when none of those are in range.
    Hex target = CentreOfRelatedUnits(hex, kRetreatRadius, formation, kSuperiorMode);
    if (!InBounds(target.x, target.y)) {
        target = CentreOfRelatedUnits(hex, kRetreatRadius, formation, kRelatedMode);
    }
    if (!InBounds(target.x, target.y)) {
        return DirectionSet();
    }
    // Stricter than the pushed-back case: the hex entered must be empty and must gain distance
    // from the enemy, with no second choice.
    return TowardTarget(hex, target, enterable, n, enemySide, true, false);
}

DirectionSet Retreat::GeneralSet(const Hex& hex, DirectionSet enterable, int n, int side) const {
    const int enemy = OtherSide(side);
    // The stack's own hex is left out here and for the neighbours below. Otherwise the stack
    // itself would put every neighbour at distance 1 from an own unit.
    const int ownHere = OwnDistance(hex, side, hex);
    DirectionSet preferred;
    DirectionSet others;
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex to;
        if (!enterable.Contains(d) || !Neighbour(d, hex.x, hex.y, to) ||
            EnemyDistance(to, enemy) <= n) {
            continue;
        }
        // Empty hexes that lead no farther from other own units come first. If the nearest is 3
        // away now, an empty neighbour at 3 is preferred, while one at 4 or an occupied one is
        // used only when no preferred way exists.
        if (stacks(to.x, to.y).IsEmpty() && OwnDistance(to, side, hex) <= ownHere) {
            preferred.Add(d);
        } else {
            others.Add(d);
        }
    }
    return preferred.IsEmpty() ? others : preferred;
}

// The second choice takes every enterable hexside of the stack's rear.
DirectionSet Retreat::FallbackSet(const Hex& hex, const UnitSelection& selection,
                                  DirectionSet enterable, int n, int enemySide) const {
    const DirectionSet allowed = AllowedRetreatDirections(selection);
    DirectionSet preferred;
    DirectionSet others;
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex to;
        if (!enterable.Contains(d) || !allowed.Contains(d) || !Neighbour(d, hex.x, hex.y, to)) {
            continue;
        }
        // ChooseRetreatHex gets here only when no enterable neighbour is farther from the enemy
        // than n, so in that call the preferred ways are those that keep the distance. With n at
        // 2, a neighbour at 2 is preferred to one at 1.
        if (EnemyDistance(to, enemySide) >= n) {
            preferred.Add(d);
        } else {
            others.Add(d);
        }
    }
    return preferred.IsEmpty() ? others : preferred;
}

// The result is the union over the units, so a stack whose units face different ways has more
// hexsides to choose from.
DirectionSet Retreat::AllowedRetreatDirections(const UnitSelection& selection) const {
    DirectionSet allowed;
    for (const UnitState* unit : SelectedUnits(selection)) {
        if (!IsCombatUnit(*unit) || unit->Has(UnitFlag::Square | UnitFlag::Skirmisher)) {
            continue;
        }
        // A routed unit has already turned its back to the enemy.
        const Direction rear =
            unit->Has(UnitFlag::Routed) ? unit->facing : OppositeDirection(unit->facing);
        // A unit without a valid facing adds nothing. If no unit adds a hexside, the mask 0x3F
        // below allows all six.
        if (!rear.IsValid()) {
            continue;
        }
        allowed.Add(rear);
        allowed.Add(RotateClockwise(rear));
    }
    return allowed.IsEmpty() ? DirectionSet(0x3F) : allowed;
}

Hex Retreat::BestScoredNeighbour(const Hex& hex, int side, DirectionSet set) const {
    Hex best;
    if (!InBounds(hex.x, hex.y)) {
        return best;
    }
    RandomSource source;
    int bestScore = 0;
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex to;
        if (!set.Contains(d) || !Neighbour(d, hex.x, hex.y, to)) {
            continue;
        }
        const int score = NeighbourhoodScore(to, side);
        // The first candidate is taken whatever its score, because scores can be negative and
        // would lose to the initial bestScore of 0. Each strictly better score also resets the
        // counter used for ties, so Pick decides only among hexes that share the current best
        // score.
        if (!InBounds(best.x, best.y) || score > bestScore) {
            best = to;
            bestScore = score;
            source.SetCounter(2);
        } else if (score == bestScore && source.Pick()) {
            best = to;
        }
    }
    return best;
}

// Summed in 64 bits: strengths from a file may be as large as an int.
int Retreat::NeighbourhoodScore(const Hex& hex, int side) const {
    // Own strength counts for the hex and enemy strength against it: 500 own infantry, 4 own guns
    // and 450 enemy infantry give 500 + 100 - 450 = 150. The retreating stack stands next to every
    // candidate, so it adds the same amount to each and does not sway the choice.
    long long score = 0;
    int x0, x1, y0, y1;
    ClipSquare(hex.x, hex.y, kRetreatRadius, x0, x1, y0, y1);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            // ClipSquare bounds a square of the map, whose corners can lie beyond the radius.
            if (HexDistance(hex.x, hex.y, x, y) > kRetreatRadius) {
                continue;
            }
            for (const UnitState& unit : stacks(x, y)) {
                if (!IsCombatUnit(unit)) {
                    continue;
                }
                // The cast comes before the multiplication so that a very large gun count does not
                // overflow an int.
                const long long men = IsArtillery(unit)
                                          ? static_cast<long long>(unit.strength) * kMenPerGunScore
                                          : unit.strength;
                if (SideOf(unit) == side) {
                    score += men;
                } else if (SideOf(unit) == OtherSide(side)) {
                    score -= men;
                }
            }
        }
    }
    return SaturatedInt(score);
}

// Averages hexes and not units, so a crowded hex weighs no more than one with a single related
// unit. The mean is truncated: (3, 4), (4, 4) and (4, 6) give (3, 4). It may be a hex without
// related units or even `hex` itself, and in that case TowardTarget finds no way nearer and
// returns an empty set.
Hex Retreat::CentreOfRelatedUnits(const Hex& hex, int radius, const Item* record, int mode) const {
    if (record == nullptr || !InBounds(hex.x, hex.y)) {
        return Hex();
    }
    const auto related = [&](const UnitState& unit) {
        if (unit.item == nullptr) {
            return false;
        }
        if (mode == kSuperiorMode) {
            const Item* formation = unit.Formation();
            // The ancestor test runs in opposite directions in the two modes: here the unit's
            // formation must stand above the record, while below the record must stand above the
            // unit's item.
            return formation != nullptr && formation->IsAncestorOf(record);
        }
        return record->IsAncestorOf(unit.item);
    };
    long long sumX = 0;
    long long sumY = 0;
    int hexes = 0;
    int x0, x1, y0, y1;
    ClipSquare(hex.x, hex.y, radius, x0, x1, y0, y1);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            const int d = HexDistance(hex.x, hex.y, x, y);
            if (d < 1 || d > radius) {
                continue;
            }
            for (const UnitState& unit : stacks(x, y)) {
                if (related(unit)) {
                    sumX += x;
                    sumY += y;
                    ++hexes;
                    break;
                }
            }
        }
    }
    if (hexes == 0) {
        return Hex();
    }
    return Hex(static_cast<int>(sumX / hexes), static_cast<int>(sumY / hexes));
}

Hex Retreat::NearestDetachmentParent(const Hex& hex, const UnitSelection& selection) const {
    const std::vector<const UnitState*> units = SelectedUnits(selection);
    const auto isParent = [&](const UnitState& candidate) {
        if (!candidate.Has(UnitFlag::DetachmentParent)) {
            return false;
        }
        for (const UnitState* unit : units) {
            // A detachment and its parent refer to the same item, which is how they are matched.
            if (IsDetachment(*unit) && unit->item == candidate.item) {
                return true;
            }
        }
        return false;
    };
    Hex nearest;
    // Starting one past the radius lets a parent at distance 7 count. Only a strictly nearer hex
    // replaces the one found, so of equally near hexes the first in scan order stays.
    int best = kRetreatRadius + 1;
    int x0, x1, y0, y1;
    ClipSquare(hex.x, hex.y, kRetreatRadius, x0, x1, y0, y1);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            const int d = HexDistance(hex.x, hex.y, x, y);
            if (d < 1 || d >= best) {
                continue;
            }
            for (const UnitState& unit : stacks(x, y)) {
                if (isParent(unit)) {
                    nearest = Hex(x, y);
                    best = d;
                    break;
                }
            }
        }
    }
    return nearest;
}

// The formation of the selected unit of the highest echelon.
const Item* Retreat::CommandingFormation(const UnitSelection& selection) const {
    const UnitState* unit = HighestEchelonSelected(selection);
    // Null for a selection without units, which CentreOfRelatedUnits answers with an invalid hex.
    return unit == nullptr ? nullptr : unit->Formation();
}
