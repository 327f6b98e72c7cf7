// garvessa-tool battle: battle and scenario files through the engine.
#include <iostream>
#include <memory>
#include <string>

#include "BattleFiles.h"
#include "ToolCommand.h"
#include "src/Ai/Control.h"

namespace {

const char* const kUsage =
    "garvessa-tool battle resave [--home DIR] IN OUT\n"
    "                                  reads a battle or scenario file as it stands and writes\n"
    "                                  OUT in the form its name gives: a .scn as a scenario,\n"
    "                                  with IN's designer and description lines, any other as\n"
    "                                  a saved battle\n"
    "garvessa-tool battle check [--home DIR] FILE\n"
    "                                  reads a battle or scenario file and sums it up in one line";

// Adds a plain "s" unless n is 1, so 0 gives "0 units"; a noun with another plural would come out
// wrong.
std::string Counted(int n, const char* noun) {
    return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

// Sums the stacks of all hexes, so reinforcements still to come, which Check counts from their own
// list, are left out.
int UnitsOnMap(const Forces& engine) {
    int count = 0;
    for (int x = 0; x < engine.Width(); ++x) {
        for (int y = 0; y < engine.Height(); ++y) {
            count += ListCount(engine.stacks(x, y));
        }
    }
    return count;
}

// Takes its arguments by value because ChooseHome removes a leading "--home DIR" from them. The
// exact count can therefore be checked only afterwards: "--home D a.scn" shrinks to one argument,
// while "--home D" alone shrinks to none and gets the usage text.
int Check(tool::Args args) {
    if (args.empty()) {
        return tool::Fail(std::string("usage: ") + kUsage);
    }
    // The file name passed is an element of `args` itself. That holds because ChooseHome reads it
    // only on the path that erases nothing.
    tool::ChooseHome(args, args.back());
    if (args.size() != 1) {
        return tool::Fail(std::string("usage: ") + kUsage);
    }
    // Made after the home folder is chosen, since the engine reads its data under that folder.
    auto engine = std::make_unique<Control>();
    std::string error;
    if (!tool::LoadBattle(*engine, args[0], error)) {
        return tool::Fail(error);
    }
    CharString status;
    engine->StatusText(status);
    std::cout << args[0] << ": \"" << engine->title.c_str() << "\", version " << engine->readVersion
              << ", " << engine->Width() << " x " << engine->Height() << " hexes, "
              << Counted(UnitsOnMap(*engine), "unit") << " on the map, "
              << Counted(ListCount(engine->reinforcements), "reinforcement") << ", "
              << Counted(ListCount(engine->releases), "release") << ", "
              << Counted(ListCount(engine->withdrawals), "withdrawal") << ", "
              << Counted(engine->aiScriptCount, "A/I script") << "; " << status.c_str() << '\n';
    return 0;
}

int Resave(tool::Args args) {
    if (args.size() < 2) {
        return tool::Fail(std::string("usage: ") + kUsage);
    }
    // The second to last argument is IN, so without --home the home folder follows the file read,
    // not the one written.
    tool::ChooseHome(args, args[args.size() - 2]);
    if (args.size() != 2) {
        return tool::Fail(std::string("usage: ") + kUsage);
    }
    auto engine = std::make_unique<Control>();
    std::string error;
    // Filled only when IN is a scenario, and written only when OUT is one. A saved battle resaved
    // as a .scn thus gets no designer or description lines.
    std::string after;
    if (!tool::LoadBattle(*engine, args[0], error, &after)) {
        return tool::Fail(error);
    }
    if (!tool::SaveBattle(*engine, args[1], error, after)) {
        return tool::Fail(error);
    }
    return 0;
}

int Run(const tool::Args& args) {
    if (!args.empty() && args[0] == "check") {
        return Check(tool::Args(args.begin() + 1, args.end()));
    }
    if (!args.empty() && args[0] == "resave") {
        return Resave(tool::Args(args.begin() + 1, args.end()));
    }
    return tool::Fail(std::string("usage: ") + kUsage);
}

const tool::RegisterToolCommand registration("battle", kUsage, Run);

} // namespace
