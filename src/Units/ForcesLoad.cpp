/*
 * Loads a battle's map, order of battle and text, and writes the text back, leaving the formats to
 * separate readers and writers. A failed load returns false and leaves its reason in loadError.
 * Loading the map and order of battle follows a strict order: grids are released, the map is read,
 * references to the old records are dropped, the new records are read, and the grids are allocated
 * for the result. LoadScenario adds the random choice of one A/I script to the plain battle read.
 */
#include "src/Units/Forces.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <locale>
#include <ostream>
#include <string>

#include "src/Units/BattleFileReader.h"
#include "src/Units/BattleFileWriter.h"
#include "src/Units/MapFile.h"
#include "src/Units/OrderOfBattleFile.h"
#include "src/Units/StateTexts.h"
#include "src/Units/TextInput.h"
#include "src/util/Dice.h"
#include "src/util/Files.h"

namespace {

// Opens a game file named in the battle, refusing names that leave their folder.
bool OpenGameFile(const char* directory, const CharString& name, std::ifstream& in,
                  std::string& error) {
    // Each check fails with its own reason, and `error` is left alone on success.
    if (name.Length() == 0) {
        error = std::string("no file named in ") + directory;
        return false;
    }
    std::optional<std::string> path = StoredGameFile(directory, name.View());
    if (!path) {
        error = std::string(name.c_str()) + ": not a name inside " + directory;
        return false;
    }
    if (!FileExists(*path)) {
        error = *path + ": no such file";
        return false;
    }
    in.open(HomeFile(*path), std::ios::binary);
    // The classic locale keeps number parsing independent of the user's settings, such as a
    // decimal comma.
    in.imbue(std::locale::classic());
    if (!in.is_open()) {
        error = *path + ": cannot be opened";
        return false;
    }
    return true;
}

bool ReadBattleText(Forces& forces, std::istream& in, bool currentFormat) {
    in.imbue(std::locale::classic());
    BattleFileReader reader(forces, in);
    if (!reader.Read(currentFormat)) {
        forces.loadError = reader.Error();
        return false;
    }
    // Cleared on success so that the reason for an earlier failure does not linger.
    forces.loadError.clear();
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Loading the map and the order of battle

bool Forces::LoadMapAndOrderOfBattle() {
    loadError.clear();
    // Released first because the new map may differ in size. Each way out below allocates again,
    // which keeps the grids valid after a failure too.
    ReleaseGrids();
    if (!LoadMapFromFile()) {
        // The map is now either the old one, if the file could not be opened, or a reset one, if
        // reading failed. The old order of battle stays, and so do the lists that point into it.
        AllocateGrids();
        return false;
    }
    // The stacks went with the grids; every other unit list goes with the
    // records it points at.
    DropItemReferences();
    orderOfBattle.Clear();
    if (!LoadOrderOfBattleFromFile()) {
        // Drops whatever was read before the failure. The map is reset too, although it loaded, so
        // no map is left without its order of battle.
        orderOfBattle.Clear();
        Map::Reset();
        AllocateGrids();
        return false;
    }
    // Must follow the order of battle, since the number of casualty grids comes from its nation
    // count.
    AllocateGrids();
    return true;
}

bool Forces::LoadMapFromFile() {
    std::ifstream in;
    if (!OpenGameFile(MapsDirectoryName, mapFileName, in, loadError)) {
        return false;
    }
    std::string error;
    if (!ReadMapFile(in, *this, MapFileOptions(), &error)) {
        // The reader fills this object directly, so a failure could leave a partly read map.
        Map::Reset();
        loadError = mapFileName.c_str() + std::string(": ") + error;
        return false;
    }
    return true;
}

bool Forces::LoadOrderOfBattleFromFile() {
    std::ifstream in;
    if (!OpenGameFile(OOBsDirectoryName, oobFileName, in, loadError)) {
        return false;
    }
    std::string error;
    if (!ReadOrderOfBattle(in, orderOfBattle, &error)) {
        loadError = oobFileName.c_str() + std::string(": ") + error;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// The bottom of the chained operations

bool Forces::LoadScenario(std::istream& in) {
    if (!ReadBattleFile(in, true)) {
        return false;
    }
    ListClear(removed);
    ListClear(eliminated);
    const double draw = RandomUniform(false);
    // Each script gets an equal share of the draw: with 4 scripts, 0.6 gives 2.4 and so index 2.
    // The clamp holds a draw of 1.0 at index 3, and needs a count of at least 1.
    aiScriptSelected = std::clamp(static_cast<int>(draw * aiScriptCount), 0, aiScriptCount - 1);
    for (int i = 0; i < static_cast<int>(aiScripts.size()); ++i) {
        // The other scripts lose their orders but keep their places, so the chosen index stays
        // valid.
        if (i != aiScriptSelected) {
            ListClear(aiScripts[static_cast<std::size_t>(i)].orders);
        }
    }
    return true;
}

bool Forces::ReadBattleFile(std::istream& in, bool currentFormat) {
    bool tooLarge = false;
    const bool read = ReadWithinCap(in, kMaxGameFileSize, tooLarge, [&](std::istream& text) {
        return ReadBattleText(*this, text, currentFormat);
    });
    // An oversized file leaves an emptied battle, and this reason replaces any the reader gave.
    // The shift by 20 turns bytes into megabytes: 8388608 would show as 8.
    if (tooLarge) {
        Reset();
        loadError =
            "the battle file is larger than " + std::to_string(kMaxGameFileSize >> 20) + " MB";
    }
    return read;
}

bool Forces::WriteBattleFile(std::ostream& out) {
    // The locale stays on the caller's stream after the call.
    out.imbue(std::locale::classic());
    return BattleFileWriter(*this, out).Write();
}

// ---------------------------------------------------------------------------
// The texts of the game-action messages

void Forces::HexStateRecord(std::ostream& out, const Hex& hex) const {
    StateTexts::WriteHexState(*this, out, hex);
}

bool Forces::ReadHexState(const Hex& hex, std::istream& in, bool applySpotting) {
    return StateTexts::ReadHexState(*this, hex, in, applySpotting);
}

void Forces::WriteLostLeaders(std::ostream& out) const {
    StateTexts::WriteLostLeaders(*this, out);
}

bool Forces::ReadLostLeaders(std::istream& in) {
    return StateTexts::ReadLostLeaders(*this, in);
}

void Forces::WriteSideTotals(std::ostream& out) const {
    StateTexts::WriteSideTotals(*this, out);
}

bool Forces::ReadSideTotals(std::istream& in) {
    return StateTexts::ReadSideTotals(*this, in);
}

void Forces::ClearCurrentAIScript() {
    // The index is a public member that other layers can set, so it is checked against the scripts
    // actually held; outside them nothing happens.
    if (aiScriptSelected >= 0 && aiScriptSelected < static_cast<int>(aiScripts.size())) {
        ListClear(aiScripts[static_cast<std::size_t>(aiScriptSelected)].orders);
    }
}
