// garvessa-tool rules status and units: where the battle stands.
#include <cstdio>
#include <iostream>

#include "RulesCommand.h"
#include "src/Ai/Control.h"
#include "src/Units/UnitRole.h"

namespace rules_tool {

namespace {

// Operands are refused rather than ignored. The text comes from the engine; the lines after it
// give the same state as bare numbers, which a script can read without parsing the wording.
int Status(Session& session) {
    if (!session.operands.empty()) {
        return UsageFail("status");
    }
    const Control& engine = session.engine;
    CharString text;
    engine.StatusText(text);
    std::cout << text.c_str() << '\n'
              << "side " << engine.side << " phase " << engine.phase << " turn " << engine.turn
              << " of " << engine.lastTurn << '\n'
              << "map " << engine.Width() << ' ' << engine.Height() << '\n';
    return 0;
}

void UnitLine(const Control& engine, int x, int y, int position, const UnitState& unit) {
    // The text takes 11 bytes with its ending null: "0x", eight digits and the terminator. Flags
    // of 18 print as 0x00000012, so the column keeps its width.
    char flags[16];
    std::snprintf(flags, sizeof flags, "0x%08x", static_cast<unsigned>(unit.flags));
    const std::string path = engine.orderOfBattle.ItemPath(unit.item);
    // The name comes last, so blanks in it do not shift the columns before it. A unit without an
    // item gets an empty name, which leaves the line ending in a blank.
    std::cout << x << ' ' << y << ' ' << position << ' ' << UnitRole::SideOf(unit) << ' '
              << KindName(unit) << ' ' << unit.strength << ' ' << unit.value20 << ' '
              << HexDirectionName(unit.facing) << ' ' << flags << ' ' << path << ' '
              << (unit.item == nullptr ? "" : unit.item->name.c_str()) << '\n';
}

int Units(Session& session) {
    if (!session.operands.empty()) {
        return UsageFail("units");
    }
    const Control& engine = session.engine;
    // Hexes go by x, then y, and units in stack order, so two runs on the same battle can be
    // compared line by line.
    for (int x = 0; x < engine.Width(); ++x) {
        for (int y = 0; y < engine.Height(); ++y) {
            // Raised before each use, so the first unit of a stack has position 1, the numbering
            // that ParsePosition accepts.
            int position = 0;
            for (const UnitState& unit : engine.stacks(x, y)) {
                UnitLine(engine, x, y, ++position, unit);
            }
        }
    }
    return 0;
}

const RegisterSubcommand
    status("status", "", "the status text, then side, phase and turn, then the map size", Status);
const RegisterSubcommand units("units", "",
                               "one line per unit on the map: X Y POS SIDE KIND STRENGTH SPENT "
                               "FACING FLAGS PATH NAME",
                               Units);

} // namespace

} // namespace rules_tool
