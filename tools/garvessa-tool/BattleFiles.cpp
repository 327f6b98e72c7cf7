/*
 * Finds the home folder, then reads and writes battles in one of two forms chosen by the file
 * name. LoadBattle takes a file as it stands, while OpenBattle starts a scenario as a new battle
 * and hands any other file to LoadBattle. The text behind a scenario's A/I scripts travels outside
 * the engine, as a string that LoadBattle fills and SaveBattle appends. Failures come back as
 * false with a reason that begins with the file's name.
 */
#include "BattleFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <limits>
#include <locale>

#include "src/Ai/Control.h"
#include "src/Units/TextInput.h"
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
    // Made absolute so that a bare name has a folder too: "a.scn" given inside Scenarios yields
    // that folder, and its parent becomes the home.
    const fs::path folder = fs::absolute(fs::path(file)).parent_path();
    const std::string name = folder.filename().string();
    if (name == ScenariosDirectory || name == SavesDirectoryName) {
        SetHomeDirectory(folder.parent_path().string());
    } else {
        SetHomeDirectory(fs::current_path().string());
    }
}

bool IsScenarioFile(const std::string& file) {
    std::string extension = fs::path(file).extension().string();
    // The characters go in as unsigned char because tolower is undefined for negative values,
    // which a plain char can hold.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".scn";
}

namespace {

std::string Reason(const Control& engine) {
    return engine.loadError.empty() ? std::string("it cannot be read") : engine.loadError;
}

// What follows the line on which the read stopped.
bool RestAfterLine(std::istream& in, std::string& rest) {
    // A read that stopped on a failure or at the end leaves flags set, and tellg would return -1
    // while the stream is failed.
    in.clear();
    const std::streampos stopped = in.tellg();
    if (stopped == std::streampos(-1)) {
        return false;
    }
    if (stopped > 0) {
        // Looks at the character before the stop. If it is a line break, the rest starts right
        // here; otherwise the remainder of the line is skipped. In "3\nText" a stop at 1 sees "3"
        // and skips the break, a stop at 2 sees the break and skips nothing, and both leave
        // "Text".
        in.seekg(stopped - std::streamoff(1));
        if (in.get() != '\n') {
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        }
    }
    // Skipping a last line that has no break reaches the end of the file and sets its flag, which
    // must be cleared before the next read.
    in.clear();
    return ReadBounded(in, rest, kMaxGameFileSize);
}

bool LoadScenario(Control& engine, std::istream& in, const std::string& file, std::string& error,
                  std::string* after) {
    if (!engine.ReadScenario(in)) {
        error = file + ": not a scenario file: " + Reason(engine);
        return false;
    }
    if (after != nullptr && !RestAfterLine(in, *after)) {
        error = file + ": its designer and description lines cannot be read";
        return false;
    }
    return true;
}

} // namespace

bool LoadBattle(Control& engine, const std::string& file, std::string& error, std::string* after) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ": cannot be opened";
        return false;
    }
    // The classic locale keeps number reading independent of the global locale, with its digit
    // grouping or decimal comma.
    in.imbue(std::locale::classic());
    if (IsScenarioFile(file)) {
        return LoadScenario(engine, in, file, error, after);
    }
    if (!engine.Load(in, true)) {
        error = file + ": not a battle file: " + Reason(engine);
        return false;
    }
    return true;
}

bool OpenBattle(Control& engine, const std::string& file, std::string& error, std::string* opening,
                const SideControl& control) {
    // On this path `control` is not used and `opening` is not touched.
    if (!IsScenarioFile(file)) {
        return LoadBattle(engine, file, error);
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ": cannot be opened";
        return false;
    }
    in.imbue(std::locale::classic());
    // NewBattle fills all of these, but only the report is passed on.
    CharString report;
    List<Hex> hexes;
    List<Arrival> arrivals;
    List<int> released;
    List<int> withdrawn;
    if (!engine.NewBattle(in, report, hexes, arrivals, released, withdrawn, control)) {
        error = file + ": not a scenario file: " + Reason(engine);
        return false;
    }
    if (opening != nullptr) {
        *opening = report.View();
    }
    return true;
}

bool SaveBattle(Control& engine, const std::string& target, std::string& error,
                const std::string& after) {
    const bool scenario = IsScenarioFile(target);
    // Captures by reference, so it is valid only during the SaveFile call below. Its result tells
    // SaveFile whether the whole battle, with the text after it, went into the stream.
    const SaveWriter write = [&](std::ostream& out) {
        if (!scenario) {
            return engine.Save(out);
        }
        return engine.WriteBattleFile(out) && (out << after) && !out.fail();
    };
    std::string reason;
    if (SaveFile(target, write, &reason))
        return true;
    error = target + ": cannot be written (" + reason + ")";
    return false;
}

} // namespace tool
