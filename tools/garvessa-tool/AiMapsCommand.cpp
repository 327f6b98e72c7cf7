// garvessa-tool ai maps: the distance maps of the side to move.
#include <iostream>
#include <string>

#include "AiCommand.h"
#include "src/Ai/Control.h"

namespace ai_tool {

namespace {

// A name accepted by --kind and the engine's map it selects. The names are also spelled out in the
// failure message and the registered help, so a new kind has to be added there too.
struct MapKind {
    const char* name;
    int map;
};

constexpr MapKind kKinds[] = {
    {"enemy", AI::kEnemyMap},         {"cavalry", AI::kCavalryMap}, {"foot", AI::kFootMap},
    {"artillery", AI::kArtilleryMap}, {"formed", AI::kFormedMap},
};

int Maps(Session& session) {
    if (!session.operands.empty()) {
        return UsageFail("maps");
    }
    const auto given = session.options.find("--kind");
    const std::string kind = given == session.options.end() ? "enemy" : given->second;
    // -1 means no name matched, so the map numbers in the table must not be negative.
    int map = -1;
    for (const MapKind& k : kKinds) {
        map = kind == k.name ? k.map : map;
    }
    if (map < 0) {
        return tool::Fail("unknown map kind '" + kind +
                          "' (enemy, cavalry, foot, artillery or formed)");
    }
    Control& engine = session.engine;
    // Brings the maps up to date once, before any distance is read from them.
    engine.RecomputeMaps();
    for (int y = 0; y < engine.Height(); ++y) {
        for (int x = 0; x < engine.Width(); ++x) {
            std::cout << (x == 0 ? "" : " ") << engine.MapDistance(map, x, y);
        }
        std::cout << '\n';
    }
    return 0;
}

// Listing "--kind" among the options is what lets the argument parser accept it and keep its value
// for the session.
const RegisterSubcommand registration(
    "maps", "[--kind enemy|cavalry|foot|artillery|formed]",
    "for the side to move, each hex's distance to the nearest enemy of the kind (default "
    "enemy), capped at the maps' range: one line per row from row 0",
    Maps, FileUse::Battle, {"--kind"});

} // namespace

} // namespace ai_tool
