// garvessa-tool rules run: column X Y [leader] starts a column move of the
// selection into the adjacent hex and steps it until done, a line per step.
// The selection then names the head of the column in the new hex.
#include <string>

#include "RulesCommand.h"
#include "src/Ai/Control.h"

namespace rules_tool {

namespace {

// Enough for any column: each step moves one group, and no unit moves twice.
constexpr int kMaxSteps = 1000;

std::string HexText(const Hex& hex) {
    return std::to_string(hex.x) + " " + std::to_string(hex.y);
}

// The units in the target that led the move.
UnitSelection HeadAt(const Control& engine, const Hex& target) {
    UnitSelection head(target);
    int position = 0;
    for (const UnitState& unit : engine.stacks(target.x, target.y)) {
        ++position;
        for (int i = 0; i < engine.routeCount; ++i) {
            const ColumnRoute& route = engine.routeTable[static_cast<std::size_t>(i)];
            if (route.item == unit.item && Hex(route.x, route.y) == target) {
                head.Add(position);
                break;
            }
        }
    }
    return head;
}

VerbResult ColumnVerb(RunState& state, const tool::Args& words) {
    if (words.size() != 2 && !(words.size() == 3 && words[2] == "leader")) {
        throw Malformed("column needs X Y and optionally leader");
    }
    Control& engine = state.engine;
    const Hex to = ParseHex(engine, words[0], words[1]);
    const UnitSelection& selection = state.selection;
    CharString moves;
    const CharString refusal = engine.StartColumnMove(
        selection.hex, to, selection.positions, selection.Size(), words.size() == 3, true, moves);
    if (refusal.Length() != 0) {
        return {false, std::string(refusal.View()) + "\n" + std::string(moves.View())};
    }
    std::string text = "head " + HexText(selection.hex) + " -> " + HexText(to) + "\n";
    text += moves.View();
    bool done = false;
    for (int step = 0; !done && step < kMaxSteps; ++step) {
        List<Hex> hexes;
        bool moved = false;
        const CharString result = engine.ExecuteColumnMove(moves, hexes, done, moved);
        if (moved) {
            text +=
                HexText(ListAt(hexes, 1)->value) + " -> " + HexText(ListAt(hexes, 2)->value) + "\n";
        } else if (result.Length() != 0) {
            text += "waits: " + std::string(result.View()) + "\n";
        }
        text += moves.View();
    }
    state.selection = HeadAt(engine, to);
    text += "at " + HexText(to) + ":";
    for (int i = 0; i < state.selection.Size(); ++i) {
        text += " " + std::to_string(state.selection.positions[i]);
    }
    return {true, text + "\n"};
}

const RegisterVerb registration("column", ColumnVerb);

} // namespace

} // namespace rules_tool
