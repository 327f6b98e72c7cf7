// garvessa-tool engine: the engine object on our content.
#include "ToolCommand.h"

#include <iostream>
#include <memory>
#include <string>

#include "src/Ai/Control.h"
#include "src/util/Files.h"

namespace {

// Loads a battle into a Control object and prints one line on what arrived: size, forces, records
// and placed units. Run strips the word load and passes the rest to Load, which sets the home
// folder first, turns the names into paths, and only then asks the engine to read them. The two
// count helpers walk the loaded engine and order of battle, so they run only after a successful
// load.
const char* const kUsage =
    "garvessa-tool engine load [--home DIR] MAP OOB [PARAMETERS]\n"
    "                                  loads a map and order of battle (names in the home\n"
    "                                  folder's Maps, OOBs and Data) into the engine";

// A name as a battle file gives it: in its folder unless it names one itself.
CharString StoredName(const char* directory, const std::string& name) {
    return CharString(GameFile(directory, name).c_str());
}

// Goes by the stacks on the map, not by the order of battle, so this count can differ from
// CountRecords.
int CountPlacedUnits(const Forces& engine) {
    int count = 0;
    for (int x = 0; x < engine.Width(); ++x) {
        for (int y = 0; y < engine.Height(); ++y) {
            count += ListCount(engine.stacks(x, y));
        }
    }
    return count;
}

int CountRecords(const OrderOfBattle& oob) {
    ItemList units;
    oob.CollectUnits(units);
    return static_cast<int>(units.size());
}

int Load(tool::Args args) {
    // The option counts only in front of the names. "--home D M O" is four words; dropping two
    // leaves the two names that the size check needs.
    if (args.size() >= 2 && args[0] == "--home") {
        SetHomeDirectory(args[1]);
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() < 2 || args.size() > 3) {
        return tool::Fail(std::string("usage: ") + kUsage);
    }
    auto engine = std::make_unique<Control>();
    engine->mapFileName = StoredName(MapsDirectoryName, args[0]);
    engine->oobFileName = StoredName(OOBsDirectoryName, args[1]);
    if (args.size() == 3) {
        engine->parameterFileName = StoredName(DataDirectoryName, args[2]);
    }
    // Takes no arguments: the file names must already stand in the engine's fields.
    if (!engine->LoadMapAndOrderOfBattle()) {
        return tool::Fail("cannot load the battle's files: " + engine->loadError);
    }
    std::cout << engine->mapFileName.c_str() << ", " << engine->oobFileName.c_str() << ": "
              << engine->Width() << " x " << engine->Height() << " hexes, "
              << engine->orderOfBattle.nationCount << " forces, "
              << CountRecords(engine->orderOfBattle)
              << " leaders and units in the order of battle, " << CountPlacedUnits(*engine)
              << " units placed\n";
    return 0;
}

int Run(const tool::Args& args) {
    if (!args.empty() && args[0] == "load") {
        return Load(tool::Args(args.begin() + 1, args.end()));
    }
    return tool::Fail(std::string("usage: ") + kUsage);
}

const tool::RegisterToolCommand registration("engine", kUsage, Run);

} // namespace
