// garvessa-tool rules costs and stack: what the rules make of one hex.
#include <iostream>

#include "RulesCommand.h"
#include "src/Ai/Control.h"
#include "src/Units/UnitRole.h"

namespace rules_tool {

namespace {

// The hex of the operands X Y; throws Malformed.
Hex OperandHex(Session& session) {
    return ParseHex(session.engine, session.operands[0], session.operands[1]);
}

// Each unit moving alone, in the six directions Up .. Up-Left.
int Costs(Session& session) {
    if (session.operands.size() != 2) {
        return UsageFail("costs");
    }
    Hex hex;
    try {
        hex = OperandHex(session);
    } catch (const Malformed& e) {
        return tool::Fail(e.what());
    }
    const Control& engine = session.engine;
    int position = 0;
    for (const UnitState& unit : engine.stacks(hex.x, hex.y)) {
        const bool leader = UnitRole::IsLeader(unit);
        const bool boat = !leader && (unit.flags & (UnitFlag::BoatBorne | UnitFlag::Column)) ==
                                         (UnitFlag::BoatBorne | UnitFlag::Column);
        std::cout << ++position;
        for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
            std::cout << ' '
                      << engine.MoveCost(unit, hex, d, leader ? 0 : 1, boat,
                                         Count::UnitBridgeLoad(unit));
        }
        std::cout << '\n';
    }
    return 0;
}

const RegisterSubcommand costs("costs", "X Y",
                               "per unit of the hex: POS and its step cost moving alone, Up .. "
                               "Up-Left (0 = impossible)",
                               Costs);

} // namespace

} // namespace rules_tool
