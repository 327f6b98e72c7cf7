// garvessa-tool rules path and reach: the march route of a hex's whole stack
// to another hex, and its movement range.
#include <iostream>
#include <vector>

#include "RulesCommand.h"
#include "src/Ai/Control.h"

namespace rules_tool {

namespace {

std::vector<int> WholeStack(const Control& engine, const Hex& hex) {
    std::vector<int> positions;
    const int size = ListCount(engine.stacks(hex.x, hex.y));
    for (int p = 1; p <= size && p <= UnitSelection::Capacity; ++p) {
        positions.push_back(p);
    }
    return positions;
}

// path [--slow] X1 Y1 X2 Y2: "path N" (-1 when none), then X Y per hex, the start first.
int PathReport(Session& session) {
    tool::Args words = session.operands;
    bool slow = false;
    if (!words.empty() && words[0] == "--slow") {
        slow = true;
        words.erase(words.begin());
    }
    if (words.size() != 4) {
        return UsageFail("path");
    }
    Control& engine = session.engine;
    Hex start, target;
    try {
        start = ParseHex(engine, words[0], words[1]);
        target = ParseHex(engine, words[2], words[3]);
    } catch (const Malformed& bad) {
        return tool::Fail(bad.what());
    }
    const std::vector<int> stack = WholeStack(engine, start);
    const int count = static_cast<int>(stack.size());
    List<Hex> path;
    const int result = slow ? engine.FindSlowPath(start, target, stack.data(), count, path, true,
                                                  MinPath::kMoveLimit)
                            : engine.FindFastPath(start, target, stack.data(), count, path, true,
                                                  MinPath::kMoveLimit);
    std::cout << "path " << result << '\n';
    for (const Hex& hex : path) {
        std::cout << hex.x << ' ' << hex.y << '\n';
    }
    return 0;
}

// reach X Y: X Y COST per hex of the stack's movement range, cheapest first.
int ReachReport(Session& session) {
    const tool::Args& words = session.operands;
    if (words.size() != 2) {
        return UsageFail("reach");
    }
    Control& engine = session.engine;
    Hex start;
    try {
        start = ParseHex(engine, words[0], words[1]);
    } catch (const Malformed& bad) {
        return tool::Fail(bad.what());
    }
    const std::vector<int> stack = WholeStack(engine, start);
    List<ReachEntry> reach;
    engine.FloodReach(start, stack.data(), static_cast<int>(stack.size()), reach);
    for (const ReachEntry& entry : reach) {
        std::cout << entry.hex.x << ' ' << entry.hex.y << ' ' << entry.cost << '\n';
    }
    return 0;
}

const RegisterSubcommand path("path", "[--slow] X1 Y1 X2 Y2",
                              "the fast (or slow) march route of the first hex's whole stack "
                              "to the second: path N (-1 when none), then X Y per hex",
                              PathReport);
const RegisterSubcommand reach("reach", "X Y",
                               "the movement range of the hex's whole stack: X Y COST per hex",
                               ReachReport);

} // namespace

} // namespace rules_tool
