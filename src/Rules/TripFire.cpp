// Opportunity fire: finding the firing hex after a step, and resolving the
// pending fire.
#include "src/Rules/TripFire.h"

#include <algorithm>
#include <random>
#include <vector>

#include "common/addons/lib/RandomMTW.h"
#include "common/addons/lib/RandomSC.h"
#include "common/addons/lib/RandomSource.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

// Both the search for firers and the clearing of their marks use this reach, so the marks of units
// found by the search are covered.
constexpr int kReach = 20;
// The divisor runs 1, 3, 5 and so on through a row of fires.
constexpr int kDivisorStep = 2;

} // namespace

TripFire::TripFire() : tripFiringHex(-1, -1), tripTargetHex(-1, -1) {}

TripFire::~TripFire() = default;

// The pending fire and the divisor are reset even when the loading fails.
bool TripFire::LoadMapAndOrderOfBattle() {
    const bool loaded = Melee::LoadMapAndOrderOfBattle();
    ClearPendingTripFire();
    tripDivisor = 1;
    return loaded;
}

// The divisor is left alone, since it has to last from one fire of a row to the next.
void TripFire::ClearPendingTripFire() {
    tripFiringHex = Hex(-1, -1);
    tripTargetHex = Hex(-1, -1);
    tripFiringPosition = 0;
    tripTargetNumber = 0;
}

// A hex of leaders only never draws fire, nor (under the rule that spares
// them) one of skirmishers no stronger than an eighth of the stacking limit.
bool TripFire::DrawsTripFire(const Hex& target) const {
    if ((rules & OptionalRule::Phases) != 0) {
        return false;
    }
    // With the sparing rule on, skirmishers do not end the loop and count only through their
    // strength at the end: with a maximum stacking of 1000, 125 are spared and 126 draw fire.
    const bool spareSkirmishers = (rules & OptionalRule::NoOpportunityFireAtSkirmishers) != 0;
    for (const UnitState& unit : stacks(target.x, target.y)) {
        if (!UnitRole::IsLeader(unit) && (!UnitRole::IsSkirmisher(unit) || !spareSkirmishers)) {
            return true;
        }
    }
    return SkirmisherStrength(target) > parameters.values.maxStacking / 8;
}

// At 3 hexes the chance is 1/4, against a target in melee 1/3, and at skirmishers alone 1/8.
// Distance 0 has its own case in a melee to avoid dividing by zero.
double TripFire::TripFireChance(const Hex& hex, const Hex& target) const {
    const int d = HexDistance(hex, target);
    bool inMelee = false;
    bool anySkirmisher = false;
    bool anyOther = false;
    // The whole stack: a unit in the melee may stand below a line battalion.
    for (const UnitState& unit : stacks(target.x, target.y)) {
        inMelee = inMelee || unit.Has(UnitFlag::DeclaredMelee);
        if (!UnitRole::IsLeader(unit)) {
            (UnitRole::IsSkirmisher(unit) ? anySkirmisher : anyOther) = true;
        }
    }
    const bool skirmishersOnly = anySkirmisher && !anyOther;
    double chance = inMelee ? (d == 0 ? 1.0 : 1.0 / d) : 1.0 / (d + 1);
    if (skirmishersOnly && d > 2) {
        chance /= 2;
    }
    return chance;
}

// The tests on the whole hex come first; the units are tried one by one only when an enemy stack
// sees the target. One able unit is enough.
bool TripFire::CanHexTripFire(const Hex& hex, const Hex& target) {
    const int targetSide = SideOfHex(target.x, target.y);
    if (stacks(hex.x, hex.y).IsEmpty() || SideOfHex(hex.x, hex.y) != OtherSide(targetSide) ||
        !IsInLineOfSight(hex, target)) {
        return false;
    }
    for (const UnitState& unit : stacks(hex.x, hex.y)) {
        if (CanUnitTripFire(unit, hex, target)) {
            return true;
        }
    }
    return false;
}

bool TripFire::FindTripFire(const Hex& target) {
    if (!stacks.Contains(target.x, target.y) || !DrawsTripFire(target)) {
        return false;
    }
    ClearPendingTripFire();
    tripTargetHex = target;
    if (!IsHexSpotted(target, -1)) {
        return false;
    }
    std::vector<Hex> candidates = HexesWithin(target, kReach);
    // One generator of the call's own, seeded through the clock, shuffles
    // the candidates and draws each one's chance afresh; nothing kept or
    // sent depends on its draws.
    std::seed_seq seeds{ClockSeed(), static_cast<std::uint32_t>(target.x),
                        static_cast<std::uint32_t>(target.y)};
    std::mt19937 generator(seeds);
    // A uniform shuffle (Fisher-Yates) on our own draws.
    for (std::size_t i = candidates.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(TwisterDraw(generator) * static_cast<double>(i));
        // The product could round up to i itself; the minimum keeps the index inside the part
        // still to be shuffled.
        std::swap(candidates[i - 1], candidates[std::min(j, i - 1)]);
    }
    RandomSource pick;
    Hex chosen(-1, -1);
    for (const Hex& hex : candidates) {
        if (!CanHexTripFire(hex, target)) {
            continue;
        }
        // At 3 hexes the chance falls from 1/4 to 1/12 after one fire and 1/20 after two. Pick is
        // asked only for hexes that passed their own draw, and a later pick replaces an earlier
        // one.
        if (TwisterDraw(generator) < TripFireChance(hex, target) / tripDivisor && pick.Pick()) {
            chosen = hex;
        }
    }
    // No hex fires, so the row ends: the divisor goes back to 1 and the marked units may fire
    // again at a later step.
    if (chosen.x < 0) {
        EndTripFires(target);
        return false;
    }
    tripDivisor += kDivisorStep;
    // The firing hex is stored before the unit is chosen, because ChooseFiringUnit does not set it
    // and only takes it back on failure.
    tripFiringHex = chosen;
    if (!ChooseFiringUnit(chosen, target)) {
        EndTripFires(target);
        return false;
    }
    return true;
}

void TripFire::EndTripFires(const Hex& target) {
    tripDivisor = 1;
    ClearTripFireMarks(target);
}

// No chance is drawn here and the divisor does not change. Clearing first means that a hex without
// a stack leaves nothing pending.
bool TripFire::SetTripFire(const Hex& firing, const Hex& target) {
    ClearPendingTripFire();
    if (!stacks.Contains(firing.x, firing.y) || !stacks.Contains(target.x, target.y)) {
        return false;
    }
    tripTargetHex = target;
    tripFiringHex = firing;
    return ChooseFiringUnit(firing, target);
}

// The loops run over a square cut to the map, and the distance test then drops its corners.
std::vector<Hex> TripFire::HexesWithin(const Hex& centre, int reach) const {
    std::vector<Hex> hexes;
    for (int x = std::max(0, centre.x - reach); x <= std::min(Width() - 1, centre.x + reach); ++x) {
        for (int y = std::max(0, centre.y - reach); y <= std::min(Height() - 1, centre.y + reach);
             ++y) {
            if (HexDistance(x, y, centre.x, centre.y) <= reach) {
                hexes.emplace_back(x, y);
            }
        }
    }
    return hexes;
}

void TripFire::ClearTripFireMarks(const Hex& target) {
    for (const Hex& hex : HexesWithin(target, kReach)) {
        ClearHexFlags(hex.x, hex.y, UnitFlag::TripFired);
    }
}

// The fire is used up whether or not a unit is still found at the stored position; without one the
// report is empty.
CharString TripFire::ResolveTripFire() {
    if (!HasTripFire() || tripTargetHex.x < 0) {
        return CharString();
    }
    // Copies, so that the fire works on fixed hexes whatever happens to the pending ones
    // meanwhile.
    const Hex firing = tripFiringHex;
    const Hex target = tripTargetHex;
    UnitSelection selection(firing);
    selection.Add(tripFiringPosition);
    CharString report;
    UnitState* unit = StackUnit(stacks(firing.x, firing.y), tripFiringPosition);
    if (unit != nullptr) {
        // The mark is set before the fire, and CanUnitTripFire refuses a marked unit, so the next
        // search of the row passes it over.
        unit->flags |= UnitFlag::TripFired;
        if (!ShortReports()) {
            report += "Firing unit: ";
            report += CommanderName(*unit);
            report += "\n";
        }
        CharString ammunition;
        // Fire fills the ammunition text separately, and it goes after the report of the fire.
        report += Fire(firing, selection, target, tripTargetNumber, ammunition);
        report += ammunition;
        AfterTripFire(target);
    }
    // HasTripFire reads this hex alone, so this ends the pending fire.
    tripFiringHex = Hex(-1, -1);
    return report;
}

void TripFire::AfterTripFire(const Hex& target) {
    int n = 0;
    for (UnitState& unit : stacks(target.x, target.y)) {
        if (!unit.Has(UnitFlag::MoraleCheck)) {
            continue;
        }
        // The mark is taken off before the test, so that one fire leads to one test. The number
        // passed on counts the marked units from 1, not stack positions.
        unit.flags &= ~UnitFlag::MoraleCheck;
        DisorderTest(unit, target, ++n);
    }
}
