// garvessa-tool battle: battle and scenario files through the engine.
#include "ToolCommand.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <locale>
#include <memory>
#include <string>

#include "src/Ai/Control.h"
#include "src/util/Files.h"
#include "src/util/SaveFile.h"

namespace {

const char* const kUsage =
    "garvessa-tool battle resave [--home DIR] IN OUT\n"
    "                                  loads a battle or scenario file through the engine and\n"
    "                                  saves it as a battle file\n"
    "garvessa-tool battle check [--home DIR] FILE\n"
    "                                  reads a battle or scenario file and sums it up in one line";

namespace fs = std::filesystem;

// The home folder: as given, else the folder above "Scenarios" or "Saves"
// when the file lies in one, else the working directory.
void ChooseHome(tool::Args& args, const std::string& file) {
    if (args.size() >= 2 && args[0] == "--home") {
        SetHomeDirectory(args[1]);
        args.erase(args.begin(), args.begin() + 2);
        return;
    }
    const fs::path folder = fs::absolute(fs::path(file)).parent_path();
    const std::string name = folder.filename().string();
    if (name == ScenariosDirectory || name == SavesDirectoryName) {
        SetHomeDirectory(folder.parent_path().string());
    } else {
        SetHomeDirectory(fs::current_path().string());
    }
}

bool Load(Control& engine, const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ": cannot be opened";
        return false;
    }
    in.imbue(std::locale::classic());
    if (!engine.Load(in, true)) {
        error = file + ": not a battle file: " +
                (engine.loadError.empty() ? std::string("it cannot be read") : engine.loadError);
        return false;
    }
    return true;
}

std::string Counted(int n, const char* noun) {
    return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

int UnitsOnMap(const Forces& engine) {
    int count = 0;
    for (int x = 0; x < engine.Width(); ++x) {
        for (int y = 0; y < engine.Height(); ++y) {
            count += ListCount(engine.stacks(x, y));
        }
    }
    return count;
}

int Check(tool::Args args) {
    if (args.empty()) {
        return tool::Fail(std::string("usage: ") + kUsage);
    }
    ChooseHome(args, args.back());
    if (args.size() != 1) {
        return tool::Fail(std::string("usage: ") + kUsage);
    }
    auto engine = std::make_unique<Control>();
    std::string error;
    if (!Load(*engine, args[0], error)) {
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
    ChooseHome(args, args[args.size() - 2]);
    if (args.size() != 2) {
        return tool::Fail(std::string("usage: ") + kUsage);
    }
    auto engine = std::make_unique<Control>();
    std::string error;
    if (!Load(*engine, args[0], error)) {
        return tool::Fail(error);
    }
    if (!SaveFile(
            args[1], [&engine](std::ostream& out) { return engine->Save(out); }, &error))
        return tool::Fail(args[1] + ": cannot be written (" + error + ")");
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
