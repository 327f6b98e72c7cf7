/*
 * Checks a battle for broken stacking and movement limits. A test wraps fire in NoteFireDisorders,
 * which appends the units it disordered to a list, and later hands that list to LimitBreaches,
 * which scans the map and excuses them. Entries identify units by address, so they apply only
 * while a unit keeps its place in memory.
 */
#include "tests/support/PlayLimits.h"

#include <algorithm>

#include "src/Ai/Control.h"

namespace testing_support {

namespace {

template <typename Visit> void ForEachUnit(const Control& engine, Visit visit) {
    for (int x = 0; x < engine.Width(); ++x) {
        for (int y = 0; y < engine.Height(); ++y) {
            for (const UnitState& unit : engine.stacks(x, y)) {
                visit(unit);
            }
        }
    }
}

// The amount spent must still match: a unit noted at 6 that has since spent 8 moved again while
// disordered, and is held to the reduced allowance.
bool DisorderedByFire(const UnitState& unit, const std::vector<FireDisorder>& noted) {
    return std::any_of(noted.begin(), noted.end(), [&unit](const FireDisorder& entry) {
        return entry.unit == &unit && entry.spent == unit.value20;
    });
}

} // namespace

void NoteFireDisorders(const Control& engine, const std::function<void()>& fire,
                       std::vector<FireDisorder>& noted) {
    // These addresses are only compared after the fire, not followed, so a unit that the fire
    // removed is simply not met in the second walk.
    std::vector<const UnitState*> steady;
    ForEachUnit(engine, [&steady](const UnitState& unit) {
        if (!unit.Has(UnitFlag::Disordered)) {
            steady.push_back(&unit);
        }
    });
    fire();
    ForEachUnit(engine, [&](const UnitState& unit) {
        if (unit.Has(UnitFlag::Disordered) &&
            std::find(steady.begin(), steady.end(), &unit) != steady.end()) {
            // Appends without clearing, so one list can gather the results of several fires.
            noted.push_back({&unit, unit.value20});
        }
    });
}

std::vector<std::string> LimitBreaches(const Control& engine,
                                       const std::vector<FireDisorder>& disorderedByFire) {
    std::vector<std::string> breaches;
    const int maxStacking = engine.parameters.values.maxStacking;
    for (int x = 0; x < engine.Width(); ++x) {
        for (int y = 0; y < engine.Height(); ++y) {
            const Hex hex(x, y);
            const std::string at = std::to_string(x) + " " + std::to_string(y);
            const int points = engine.HexStackPoints(hex);
            // Reaching the limit is allowed: with a limit of 1200, a hex of 1200 points passes and
            // one of 1201 is reported.
            if (!engine.IsExitHex(hex) && points > maxStacking) {
                breaches.push_back("stacking " + at + ": " + std::to_string(points) + " points");
            }
            for (const UnitState& unit : engine.stacks(x, y)) {
                // The allowance is worked out from the record, so a unit without one is passed
                // over.
                if (unit.item == nullptr) {
                    continue;
                }
                // A step that disorders a unit (a skirmisher joining mounted cavalry, a
                // line into rough ground) cuts its allowance after it paid, and so does
                // the disorder of a melee it fought after its move, or of the fire its
                // step drew: it is held to the allowance it moved under.
                const bool disorderedAfterMoving = (unit.flags2 & UnitFlag::NewDisorder2) != 0 ||
                                                   unit.Has(UnitFlag::Meleed) ||
                                                   DisorderedByFire(unit, disorderedByFire);
                // Clears the flag in a copy only. If a unit may spend 12 in good order and 8
                // disordered, one that spent 10 and was then disordered is judged against 12 and
                // passes.
                const std::uint32_t movedUnder =
                    disorderedAfterMoving ? unit.flags & ~UnitFlag::Disordered : unit.flags;
                const int allowance =
                    engine.parameters.MoveAllowance(*unit.item, movedUnder, unit.value20, false);
                if (unit.value20 > allowance) {
                    breaches.push_back("allowance " + at + ": " +
                                       std::string(CommanderName(unit).View()) + " spent " +
                                       std::to_string(unit.value20));
                }
            }
        }
    }
    return breaches;
}

} // namespace testing_support
