#include "BattleFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <locale>

#include "src/Ai/Control.h"
#include "src/util/Files.h"
#include "src/util/SaveFile.h"

namespace tool {

namespace fs = std::filesystem;

void ChooseHome(Args& args, const std::string& file) {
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

namespace {

bool IsScenarioFile(const std::string& file) {
    std::string extension = fs::path(file).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".scn";
}

std::string Reason(const Control& engine) {
    return engine.loadError.empty() ? std::string("it cannot be read") : engine.loadError;
}

} // namespace

bool LoadBattle(Control& engine, const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ": cannot be opened";
        return false;
    }
    in.imbue(std::locale::classic());
    if (!engine.Load(in, true)) {
        error = file + ": not a battle file: " + Reason(engine);
        return false;
    }
    return true;
}

bool OpenBattle(Control& engine, const std::string& file, std::string& error,
                std::string* opening) {
    if (!IsScenarioFile(file)) {
        return LoadBattle(engine, file, error);
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ": cannot be opened";
        return false;
    }
    in.imbue(std::locale::classic());
    CharString report;
    List<Hex> hexes;
    List<Arrival> arrivals;
    List<int> released;
    List<int> withdrawn;
    if (!engine.NewBattle(in, report, hexes, arrivals, released, withdrawn)) {
        error = file + ": not a scenario file: " + Reason(engine);
        return false;
    }
    if (opening != nullptr) {
        *opening = report.View();
    }
    return true;
}

bool SaveBattle(Control& engine, const std::string& target, std::string& error) {
    std::string reason;
    if (SaveFile(
            target, [&engine](std::ostream& out) { return engine.Save(out); }, &reason))
        return true;
    error = target + ": cannot be written (" + reason + ")";
    return false;
}

} // namespace tool
