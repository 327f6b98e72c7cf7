/*
 * Answers questions about the units stacked in a hex, clears their flags, and carries out supply
 * draws, the scenario advantage and the step from phase to phase. The queries walk a stack from
 * its first unit and stop at the first match. StepPhase ties the rest together: it asks whether
 * the battle goes on, advances the phase, then clears flags according to the new phase and side.
 * The virtual operations have fixed default answers here, which a derived class can override.
 */
#include "src/Units/Units.h"

#include <algorithm>
#include <cstdint>

#include "common/addons/lib/ProcessState.h"

#include "src/Units/Item.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"
#include "src/util/Dice.h"

Units::Units() = default;

Units::~Units() = default;

bool Units::IsAIFogOfWar(int) const {
    return false;
}

void Units::RecomputeMaps() {}

int Units::EnemyDistance(int, int) const {
    return 0;
}

int Units::EnemyCavalryDistance(int, int) const {
    return 0;
}

int Units::EnemyFootDistance(int, int) const {
    return 0;
}

int Units::EnemyArtilleryDistance(int, int) const {
    return 0;
}

int Units::EnemyFormedDistance(int, int) const {
    return 0;
}

bool Units::IsInLineOfSight(const Hex&, const Hex&) {
    return true;
}

bool Units::IsShortenedTwoRankLine(const UnitState&) const {
    return false;
}

// Casting const away is allowed because this overload is called on a non-const object, so the unit
// found is not const either.
UnitState* Units::FindUnitOfKind(int x, int y, int kind) {
    return const_cast<UnitState*>(static_cast<const Units*>(this)->FindUnitOfKind(x, y, kind));
}

const UnitState* Units::FindUnitOfKind(int x, int y, int kind) const {
    for (const UnitState& unit : stacks(x, y)) {
        if (unit.item != nullptr && unit.item->Kind() == kind) {
            return &unit;
        }
    }
    return nullptr;
}

bool Units::HexHasInfantry(int x, int y) const {
    for (const UnitState& unit : stacks(x, y)) {
        if (unit.item != nullptr && unit.item->UnitType() == kInfantry) {
            return true;
        }
    }
    return false;
}

bool Units::HexHasLeader(int x, int y) const {
    return FindUnitOfKind(x, y, kLeaderKind) != nullptr;
}

bool Units::HexHasSupplyUnit(int x, int y) const {
    return FindUnitOfKind(x, y, kSupplyKind) != nullptr;
}

// A unit without a record counts as a non-leader. In a stack of leader, infantry, supply, n = 2
// gives the supply unit; an n below 1 gives null.
UnitState* Units::NthNonLeader(int x, int y, int n) {
    int seen = 0;
    for (UnitState& unit : stacks(x, y)) {
        if (unit.item != nullptr && unit.item->Kind() == kLeaderKind) {
            continue;
        }
        if (++seen == n) {
            return &unit;
        }
    }
    return nullptr;
}

bool Units::HexHasBridge(int x, int y) const {
    return bridges(x, y).direction.IsValid();
}

void Units::ClearHexFlags(int x, int y, std::uint32_t bits) {
    for (UnitState& unit : stacks(x, y)) {
        unit.flags &= ~bits;
    }
}

void Units::ClearAllUnitFlags(std::uint32_t bits) {
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            ClearHexFlags(x, y, bits);
        }
    }
}

// A unit without a record has side -1, so it keeps its flags when side 0 or 1 is cleared.
void Units::ClearSideUnitFlags(std::uint32_t bits, int side) {
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            for (UnitState& unit : stacks(x, y)) {
                if (UnitRole::SideOf(unit) == side) {
                    unit.flags &= ~bits;
                }
            }
        }
    }
}

// Only the first supply unit pays, even if it has less than the amount; the rest is not taken from
// the next one.
void Units::DrawSupply(int amount, const Hex& source, const Hex& drawing) {
    List<UnitState>& stack = stacks(source.x, source.y);
    ListIterator<UnitState> it(stack);
    while (ListNode<UnitState>* node = ListNext(it)) {
        UnitState& unit = node->value;
        if (unit.item == nullptr || unit.item->Kind() != kSupplyKind) {
            continue;
        }
        unit.strength -= amount;
        if (unit.strength < 1 && source != drawing) {
            // The node is gone after this, and the unit reference with it, so neither may be used
            // before the return.
            ListRemove(stack, node);
        }
        return;
    }
}

// The size of the advantage is a percentage and its sign picks the side whose values go down: 25
// gives a chance of 0.25 per step, lowering for side 0 and raising for side 1, while -25 swaps the
// two.
int Units::ApplyAdvantage(int value, int maximum, int side) {
    if (advantage == 0) {
        return value;
    }
    const double chance = (advantage < 0 ? -advantage : advantage) / 100.0;
    const bool lower = (advantage > 0 && side == 0) || (advantage < 0 && side == 1);
    if (chance >= 1.0) {
        // Every draw passes: the value goes to its bound, and the stream
        // moves on by one draw per step and the draw that ends the run.
        const long long steps =
            lower ? std::max(value, 0) : std::max(0LL, static_cast<long long>(maximum) - value);
        // Lowering 3 takes three steps to 0 and one more draw, so 4 draws are skipped, just as the
        // loop below would use. Later random results depend on this count. The wide type keeps
        // maximum minus a negative value from overflowing.
        GetProcessState().randomSC.Skip(static_cast<std::uint64_t>(steps) + 1);
        return lower ? std::min(value, 0) : std::max(value, maximum);
    }
    // The draw stands before the bound in both conditions, so a draw is used even when the value
    // is already at its bound. Swapping the operands would shift the random stream.
    if (lower) {
        while (RandomUniform(false) < chance && value >= 1) {
            --value;
        }
    } else {
        while (RandomUniform(false) < chance && value < maximum) {
            ++value;
        }
    }
    return value;
}

// The battle continues while one side has both something to fight with, on the map or among the
// reinforcements, and a goal left. A positive objective is a goal for a side that does not own it,
// a negative one for its owner. Without objectives there is nothing to decide it, so the battle
// goes on.
bool Units::BattleGoesOn() const {
    bool present[2] = {false, false};
    bool goal[2] = {false, false};
    bool anyObjective = false;
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            const int holder = SideOfHex(x, y);
            if (holder >= 0) {
                present[holder] = true;
            }
            const ObjectiveRecord& objective = objectives(x, y);
            if (objective.value == 0) {
                continue;
            }
            anyObjective = true;
            const int owner = SideOfForce(objective.owner);
            for (int s = 0; s < 2; ++s) {
                // An objective still to take, or an exit of one's own.
                if ((objective.value > 0 && owner != s) || (objective.value < 0 && owner == s)) {
                    goal[s] = true;
                }
            }
        }
    }
    if (!anyObjective) {
        return true;
    }
    for (const ReinforcementEntry& entry : reinforcements) {
        const int s = UnitListSide(entry.stack.units);
        if (s >= 0) {
            present[s] = true;
        }
    }
    return (present[0] && goal[0]) || (present[1] && goal[1]);
}

bool Units::StepPhase(int firstSide, int minutes) {
    // Tested before the phase advances, so a battle that ends here keeps its current phase and
    // side.
    if (!BattleGoesOn()) {
        return false;
    }
    if (!AdvancePhase(firstSide, minutes, (rules & OptionalRule::Phases) != 0,
                      (rules & OptionalRule::SeparateMelee) != 0)) {
        return false;
    }
    if (phase == 0 || phase == 2) {
        ClearAllUnitFlags(UnitFlag::Meleed);
    }
    // Phase 3 ends the reset early, so Fired and Acted flags last through it.
    if (phase == 3) {
        return true;
    }
    // Runs after AdvancePhase, so the side here is the one of the new phase: it loses its Fired
    // flags and the other side its Acted flags.
    ClearSideUnitFlags(UnitFlag::Fired, side);
    ClearSideUnitFlags(UnitFlag::Acted, OtherSide(side));
    if (phase != 0) {
        return true;
    }
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            for (UnitState& unit : stacks(x, y)) {
                // Spent movement is the only sign of activity used here, so it must be tested
                // before it is zeroed.
                if (unit.value20 != 0) {
                    unit.flags |= UnitFlag::ActiveLastTurn;
                    unit.value20 = 0;
                }
                unit.flags2 &=
                    ~(UnitFlag::PushedBack2 | UnitFlag::MovingMark2 | UnitFlag::AIPassedOver2);
            }
        }
    }
    return true;
}
