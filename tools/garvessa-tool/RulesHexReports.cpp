// garvessa-tool rules costs and stack: what the rules make of one hex.
#include <cstdio>
#include <iostream>

#include "RulesCommand.h"
#include "src/Ai/Control.h"
#include "src/Units/UnitRole.h"

namespace rules_tool {

namespace {

// Each unit moving alone, in the six directions Up .. Up-Left.
void Costs(const Control& engine, const Hex& hex) {
    int position = 0;
    for (const UnitState& unit : engine.stacks(hex.x, hex.y)) {
        UnitSelection alone(hex);
        alone.Add(++position);
        const int movers = UnitRole::IsLeader(unit) ? 0 : 1;
        const bool boat = engine.IsBoatBorne(alone);
        std::cout << position;
        for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
            std::cout << ' '
                      << engine.MoveCost(unit, hex, d, movers, boat, Count::UnitBridgeLoad(unit));
        }
        std::cout << '\n';
    }
}

// Density, fire multiplier, stack points and counter weight of each unit.
void Stack(const Control& engine, const Hex& hex) {
    const std::vector<StackShare> shares = engine.StackDensity(hex);
    int position = 0;
    for (const UnitState& unit : engine.stacks(hex.x, hex.y)) {
        const StackShare& share = shares[static_cast<std::size_t>(position)];
        char multiplier[32];
        std::snprintf(multiplier, sizeof multiplier, "%.3f", share.multiplier);
        std::cout << ++position << ' ' << share.density << ' ' << multiplier << ' '
                  << engine.UnitStackPoints(unit) << ' ' << engine.CounterWeight(unit) << '\n';
    }
}

const RegisterSubcommand stack("stack", "X Y",
                               "per unit of the hex: POS DENSITY MULTIPLIER POINTS WEIGHT",
                               HexReport("stack", Stack));
const RegisterSubcommand costs("costs", "X Y",
                               "per unit of the hex: POS and its step cost moving alone, Up .. "
                               "Up-Left (0 = impossible)",
                               HexReport("costs", Costs));

} // namespace

} // namespace rules_tool
