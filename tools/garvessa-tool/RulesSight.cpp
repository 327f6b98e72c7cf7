// garvessa-tool rules sight and spotted: line of sight between two hexes, and
// what each side sees.
#include <iostream>

#include "RulesCommand.h"
#include "src/Ai/Control.h"

namespace rules_tool {

namespace {

int SightLine(Session& session) {
    const tool::Args& words = session.operands;
    if (words.size() != 4) {
        return UsageFail("sight");
    }
    Control& engine = session.engine;
    Hex viewer, target;
    // Both hexes are read before the engine is asked anything, so a bad operand prints no partial
    // answer.
    try {
        viewer = ParseHex(engine, words[0], words[1]);
        target = ParseHex(engine, words[2], words[3]);
    } catch (const Malformed& bad) {
        return tool::Fail(bad.what());
    }
    // CanSee gives only yes or no; the reason and the blocking hex are read from the engine
    // afterwards, so no other sight query may come between the call and the printing.
    if (engine.CanSee(viewer, target, true)) {
        std::cout << "yes\n";
    } else {
        std::cout << "no: " << engine.sightReason.c_str() << '\n';
    }
    // Printed after a yes as well as a no, so the output always ends with this line.
    std::cout << "blocking: " << engine.blockingHex.x << ' ' << engine.blockingHex.y << '\n';
    return 0;
}

int SpottedHexes(Session& session) {
    if (!session.operands.empty()) {
        return UsageFail("spotted");
    }
    Control& engine = session.engine;
    // Recomputed first, so the values come from the units as they now stand and not from whatever
    // the battle held when it was opened. This changes the engine, which is why it is not const
    // here.
    engine.RecomputeAll();
    for (int x = 0; x < engine.Width(); ++x) {
        for (int y = 0; y < engine.Height(); ++y) {
            const int v0 = engine.spotted[0](x, y);
            const int v1 = engine.spotted[1](x, y);
            // A hex is listed when either side has a value: 3 and 0 are printed as "3 0", while 0
            // and 0 give no line.
            if (v0 != 0 || v1 != 0) {
                std::cout << x << ' ' << y << ' ' << v0 << ' ' << v1 << '\n';
            }
        }
    }
    return 0;
}

const RegisterSubcommand sight("sight", "X1 Y1 X2 Y2",
                               "whether the first hex sees the second: yes, or no: and the "
                               "reason; then the blocking hex",
                               SightLine);
const RegisterSubcommand spotted("spotted", "",
                                 "both sides' spotting recomputed: X Y V0 V1 for every hex a "
                                 "side has a value for",
                                 SpottedHexes);

} // namespace

} // namespace rules_tool
