/*
 * Parses a battle text token by token into a Forces object, which both receives the values and
 * supplies the limits they are checked against. Read runs the header, the numbered sections and
 * the A/I scripts in that order. The header has to come first: its version decides which fields
 * exist, and the map and order of battle it loads give the hex bounds, the force count and the
 * records units refer to. Each section code leads to one record reader, which checks its values
 * before storing them. A false result travels back up to Read with the first reason kept.
 */
#include "src/Units/BattleFileReader.h"

#include <algorithm>
#include <istream>
#include <limits>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "src/Units/BattleSection.h"
#include "src/Units/BattleText.h"
#include "src/Units/Forces.h"
#include "src/Units/Item.h"
#include "src/util/Files.h"
#include "src/util/Log.h"

namespace {

constexpr int OldestVersion = 1;
constexpr int FirstVersionWithRules = 2;
constexpr int FirstVersionWithScriptNames = 3;
constexpr int FirstVersionWithFileNames = 4;
// Same number as the file-name gate but a separate rule: versions 1 to 3 need their strengths
// multiplied up in UnitLine and BridgeLine.
constexpr int FirstVersionWithUnscaledStrengths = 4;
constexpr int FirstVersionWithDetachmentMarks = 5;
constexpr int FirstVersionWithSeason = 6;
constexpr int FirstVersionWithWeather = 7;
constexpr int FirstVersionWithSupplyCounts = 8;
constexpr int FirstVersionWithHeaderWords = 11;
constexpr int FirstVersionWithSpottedSide = 13;
constexpr int FirstVersionWithSecondFlags = 14;

constexpr int LastSeason = 3;
constexpr int HighestSpotLevel = 2;
// Mask of the two accepted bits, so a fortification is 0 to 3.
constexpr unsigned AllFortifications = 0x3;
// Old files hold strengths in these units.
constexpr int OldMenPerStrength = 25;
// Applied to value16 of infantry and cavalry: an old 3 becomes 300.
constexpr int OldFatiguePerValue = 100;
constexpr int OldSuppliesPerStrength = 50;
constexpr int OldBridgeStrengthUnit = 25;

// An old value in today's units; a hostile one stops at the largest int
// rather than overflowing.
int ScaledUp(int value, int factor) {
    // The product is formed in the wider type because overflow of an int product is undefined.
    // With a 32-bit int, 100000000 times 25 gives 2500000000, which the clamp turns into
    // 2147483647.
    const long long scaled = static_cast<long long>(value) * factor;
    return static_cast<int>(std::clamp<long long>(scaled, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

std::string HexText(const Hex& hex) {
    return std::to_string(hex.x) + " " + std::to_string(hex.y);
}

} // namespace

// Both arguments are held by reference, so the engine state and the stream must outlive the
// reader.
BattleFileReader::BattleFileReader(Forces& forces, std::istream& in) : f_(forces), in_(in) {}

// Keeps the first reason only. The innermost reader knows the most, and callers further up may
// call this again with a broader text without hiding it. The result is false in every case, so a
// caller can fail and return in one statement.
bool BattleFileReader::Fail(const std::string& reason) {
    if (error_.empty()) {
        error_ = reason;
    }
    return false;
}

bool BattleFileReader::SectionFailed(int code, const char* what) {
    return Fail("section " + std::to_string(code) + ": " + what);
}

// Depends on the map loaded by FileNames, so it is of use only in the stages after that.
bool BattleFileReader::OnMap(const Hex& hex) const {
    return f_.InBounds(hex.x, hex.y);
}

// With two forces the accepted values are -1, 0 and 1.
bool BattleFileReader::IsForceOrNone(int force) const {
    return force >= -1 && force < f_.NationCount();
}

// The hex is filled in before it is checked, so a caller may use it as a grid index only after a
// true result.
bool BattleFileReader::ReadHex(int code, Hex& hex) {
    if (!hex.Read(in_)) {
        return SectionFailed(code, "the hex cannot be read");
    }
    if (!OnMap(hex)) {
        return Fail("section " + std::to_string(code) + ": hex " + HexText(hex) +
                    " is off the map");
    }
    return true;
}

// Can be called again on the same reader, since the state and the reason of an earlier run are
// cleared first. The kept-unit map holds pointers to nodes of the engine's unit list, so it must
// not outlive a reset of that list.
bool BattleFileReader::Read(bool currentFormat) {
    f_.Reset();
    error_.clear();
    keptUnits_.clear();
    // The short circuit matters: a stage must not run on a stream or an order of battle that the
    // stage before it failed to set up.
    const bool ok = Header() && Sections() && Scripts();
    if (!ok) {
        // Half a battle is never left behind.
        f_.Reset();
        // This general text is seen only when no stage has left a reason of its own.
        return Fail("the battle file cannot be read");
    }
    // Waits until the sections are read, because the search for parents needs every stack filled.
    // Versions 1 to 4 take this path.
    if (version_ < FirstVersionWithDetachmentMarks) {
        MarkDetachmentParents();
    }
    // Header has set the write version to that of the file; this overrides it when the caller asks
    // for the current format.
    if (currentFormat) {
        f_.writeVersion = Forces::CurrentVersion;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Header

bool BattleFileReader::Header() {
    if (!(in_ >> version_)) {
        return Fail("no version on the first line");
    }
    if (version_ < OldestVersion || version_ > Forces::CurrentVersion) {
        return Fail("version " + std::to_string(version_) + " is not one of 1 to " +
                    std::to_string(Forces::CurrentVersion));
    }
    f_.writeVersion = f_.readVersion = version_;
    f_.scriptNames = version_ >= FirstVersionWithScriptNames;
    // Reading a number leaves the rest of its line in the stream. Without this skip the title
    // would be read as that remainder.
    SkipLine(in_);
    CharString title;
    title.ReadLine(in_, '\n');
    title.StripAllTrailing('\r'); // every one, so a resave keeps the title
    f_.title = WithoutRecordMarks(title.View());
    if (!f_.Phase::Read(in_)) {
        return Fail("the title or the date, side and phase cannot be read");
    }
    for (int side = 0; side < 2; ++side) {
        for (int kind = 0; kind < 3; ++kind) {
            in_ >> f_.victoryRates[kind][side];
        }
        // Versions below 8 hold three rates a side, six numbers in all, and later ones four a
        // side, eight in all. Reading a fourth from an older file would swallow the first rate of
        // the other side.
        if (version_ >= FirstVersionWithSupplyCounts) {
            in_ >> f_.victoryRates[3][side];
        }
    }
    for (int& threshold : f_.victoryThresholds) {
        in_ >> threshold;
    }
    // One test covers all the numbers above, since a stream that has failed stays failed and
    // ignores further reads.
    if (!in_) {
        return Fail("the victory rates or thresholds cannot be read");
    }
    // The file names are read as whole lines, so the end of the threshold line has to go first.
    SkipLine(in_);
    return FileNames() && HeaderValues();
}

// Below version 4 the file holds no names, and the load is called with the name fields as they
// stand after the reset. From version 4 on there are three lines, matched to folder and field by
// position.
bool BattleFileReader::FileNames() {
    if (version_ >= FirstVersionWithFileNames) {
        const char* const folders[3] = {MapsDirectoryName, OOBsDirectoryName, DataDirectoryName};
        CharString* const names[3] = {&f_.mapFileName, &f_.oobFileName, &f_.parameterFileName};
        for (int i = 0; i < 3; ++i) {
            CharString line;
            line.ReadLine(in_, '\n');
            line.StripAllTrailing('\r');
            if (!in_) {
                return Fail("the file names cannot be read");
            }
            // An empty result means the name was refused for its folder. The read then fails
            // before the load below is tried.
            std::optional<CharString> stored = StoredFileName(folders[i], line.View());
            if (!stored) {
                return Fail(std::string(line.c_str()) + ": not a name inside " + folders[i]);
            }
            *names[i] = *stored;
        }
    }
    // The load sits in the middle of the header because the next line holds one number per nation,
    // and that count comes from the order of battle.
    if (!f_.LoadMapAndOrderOfBattle()) {
        return Fail("the map and order of battle cannot be loaded" +
                    (f_.loadError.empty() ? std::string() : ": " + f_.loadError));
    }
    return true;
}

bool BattleFileReader::HeaderValues() {
    // Caps the index used on the nation values and the ammunition, whatever count the order of
    // battle gives.
    const int nations = std::min(f_.NationCount(), static_cast<int>(Forces::MaxForces));
    for (int k = 0; k < nations; ++k) {
        in_ >> f_.nationValues[k];
    }
    // From here the order of reads is the file layout. A field whose gate is closed is not in the
    // text and keeps the value it had after the reset; the ammunition follows in every version.
    in_ >> f_.headerFlags >> f_.advantage;
    if (version_ >= FirstVersionWithRules) {
        in_ >> f_.rules;
    }
    if (version_ >= FirstVersionWithSeason) {
        in_ >> f_.season;
    }
    if (version_ >= FirstVersionWithWeather) {
        in_ >> f_.weather;
    }
    for (int k = 0; k < nations; ++k) {
        in_ >> f_.ammunition[k];
    }
    // Tested before the ranges, because a failed extraction stores 0, which would pass both checks
    // below.
    if (!in_) {
        return Fail("the nation line or the ammunition cannot be read");
    }
    if (f_.season < 0 || f_.season > LastSeason) {
        return Fail("season " + std::to_string(f_.season) + " is not one of 0 to 3");
    }
    if (f_.weather < 0) {
        return Fail("weather " + std::to_string(f_.weather) + " is negative");
    }
    // Version 7 gives six counters and version 8 eight; the last two stay untouched for older
    // files.
    const int counters = version_ >= FirstVersionWithSupplyCounts ? 8 : 6;
    for (int k = 0; k < counters; ++k) {
        in_ >> f_.losses[k];
    }
    if (version_ >= FirstVersionWithHeaderWords) {
        // The file order is 0, 2, 1, 3, and the writer uses the same one. The numbers 5 6 7 8 put
        // 6 in word 2 and 7 in word 1.
        in_ >> f_.headerWords[0] >> f_.headerWords[2] >> f_.headerWords[1] >> f_.headerWords[3];
    }
    if (!in_) {
        return Fail("the loss counters cannot be read");
    }
    return true;
}

// ---------------------------------------------------------------------------
// Sections

bool BattleFileReader::Sections() {
    // Only an explicit 0 ends the loop well. Text that stops earlier fails, so a file cut off
    // between two records is not taken for a complete one.
    for (;;) {
        int code = 0;
        if (!(in_ >> code)) {
            return Fail("the sections do not end with 0");
        }
        if (code == BattleSection::End) {
            return true;
        }
        if (!Section(code)) {
            return false;
        }
    }
}

// Expects the code to be consumed already, so each reader starts at the first value of its record.
// An unlisted code fails the read and is not skipped.
bool BattleFileReader::Section(int code) {
    switch (code) {
    case BattleSection::Unit:
        return UnitLine();
    case BattleSection::Reinforcement:
        return ReinforcementLine();
    case BattleSection::LostLeader:
        return LostLeaderLine();
    case BattleSection::Release:
        return ReleaseLine();
    case BattleSection::Arrived:
        return ArrivedLine();
    case BattleSection::HexWord:
        return HexWordLine();
    case BattleSection::Objective:
        return ObjectiveLine();
    case BattleSection::Spotted:
        return SpottedLine();
    case BattleSection::Casualties:
        return CasualtiesLine();
    case BattleSection::Breastworks:
        return BreastworksLine();
    case BattleSection::Bridge:
        return BridgeLine();
    case BattleSection::Removed:
    case BattleSection::Eliminated:
        return UnitListLine(code);
    case BattleSection::Fortification:
        return FortificationLine();
    case BattleSection::SupplySource:
        return SupplySourceLine();
    case BattleSection::UnitList:
        return KeptUnitLine();
    case BattleSection::Withdrawal:
        return WithdrawalLine();
    default:
        return Fail("section code " + std::to_string(code) + " is not one of 0 to 17");
    }
}

bool BattleFileReader::UnitLine() {
    UnitState unit;
    Hex hex;
    // The hex is read before the missing-record test below. Otherwise the x of a dropped unit
    // would be taken for the next section code.
    if (!unit.Read(in_, f_.orderOfBattle, version_ >= FirstVersionWithSecondFlags) ||
        !hex.Read(in_)) {
        return SectionFailed(BattleSection::Unit, "a unit cannot be read");
    }
    if (unit.item == nullptr) {
        return true; // a unit of no record is left out
    }
    if (!OnMap(hex)) {
        return Fail("section 1: hex " + HexText(hex) + " is off the map");
    }
    const int kind = unit.item->Kind();
    // Supplies, leaders and skirmishers are put in column whatever flags the file gives them.
    if (kind == kSupplyKind || kind == kLeaderKind || unit.Has(UnitFlag::Skirmisher)) {
        unit.flags |= UnitFlag::Column;
    }
    // An old infantry strength of 20 becomes 500, and the cap below cuts it to 450 if the record
    // allows no more. The cap also covers units that are not scaled; leaders are exempt from it.
    if (version_ < FirstVersionWithUnscaledStrengths) {
        const int type = unit.item->UnitType();
        if (type == kInfantry || type == kCavalry) {
            unit.strength = ScaledUp(unit.strength, OldMenPerStrength);
            unit.value16 = ScaledUp(unit.value16, OldFatiguePerValue);
        } else if (kind == kSupplyKind) {
            unit.strength = ScaledUp(unit.strength, OldSuppliesPerStrength);
        }
        if (kind != kLeaderKind) {
            unit.strength = std::min(unit.strength, unit.item->Strength());
        }
    }
    // File order becomes stack order, which the writer repeats and the search for detachment
    // parents depends on.
    ListAppend(f_.stacks(hex.x, hex.y), unit);
    return true;
}

bool BattleFileReader::ReinforcementLine() {
    ReinforcementEntry entry;
    if (!entry.Read(in_, f_.orderOfBattle, version_)) {
        return SectionFailed(BattleSection::Reinforcement, "a reinforcement cannot be read");
    }
    if (!OnMap(entry.stack.hex)) {
        return Fail("section 2: arrival hex " + HexText(entry.stack.hex) + " is off the map");
    }
    // The alternative hexes are checked before the entry is tested for units, so a hex off the map
    // fails the read even when the entry would have been dropped.
    for (const ArrivalHex& other : entry.hexes) {
        if (!OnMap(Hex(other.x, other.y))) {
            return Fail("section 2: arrival hex " + HexText(Hex(other.x, other.y)) +
                        " is off the map");
        }
    }
    if (!entry.stack.units.IsEmpty()) {
        ListAppend(f_.reinforcements, entry);
    }
    return true;
}

bool BattleFileReader::LostLeaderLine() {
    LostLeader leader;
    // A leader of no record fails the read here, whereas UnitLine leaves such a unit out.
    if (!leader.Read(in_, f_.orderOfBattle, version_) || leader.unit.item == nullptr) {
        return SectionFailed(BattleSection::LostLeader, "a lost leader cannot be read");
    }
    // The default hex is accepted without the map check, so code using this list cannot take the
    // hex for a grid index without testing it.
    if (leader.hex != Hex() && !OnMap(leader.hex)) {
        return Fail("section 3: hex " + HexText(leader.hex) + " is off the map");
    }
    ListAppend(f_.lostLeaders, leader);
    return true;
}

bool BattleFileReader::ReleaseLine() {
    ReleaseEntry entry;
    if (!entry.Read(in_, f_.orderOfBattle, version_)) {
        return SectionFailed(BattleSection::Release, "a release cannot be read");
    }
    ListAppend(f_.releases, entry);
    return true;
}

bool BattleFileReader::ArrivedLine() {
    int side = -1;
    if (!(in_ >> side)) {
        return SectionFailed(BattleSection::Arrived, "the side cannot be read");
    }
    // The side indexes the two arrived lists, so it is settled before the group is read.
    if (side != 0 && side != 1) {
        return Fail("section 5: side " + std::to_string(side) + " is neither 0 nor 1");
    }
    UnitStack stack;
    if (!stack.Read(in_, f_.orderOfBattle, version_)) {
        return SectionFailed(BattleSection::Arrived, "an arrived group cannot be read");
    }
    if (!OnMap(stack.hex)) {
        return Fail("section 5: hex " + HexText(stack.hex) + " is off the map");
    }
    ListAppend(f_.arrived[side], stack);
    return true;
}

bool BattleFileReader::HexWordLine() {
    Hex hex;
    int word = 0;
    if (!ReadHex(BattleSection::HexWord, hex)) {
        return false;
    }
    if (!(in_ >> word)) {
        return SectionFailed(BattleSection::HexWord, "the hex word cannot be read");
    }
    f_.SetHexWordRecord(hex.x, hex.y, word);
    return true;
}

bool BattleFileReader::ObjectiveLine() {
    Hex hex;
    ObjectiveRecord objective;
    if (!ReadHex(BattleSection::Objective, hex)) {
        return false;
    }
    if (!(in_ >> objective.value >> objective.owner)) {
        return SectionFailed(BattleSection::Objective, "an objective cannot be read");
    }
    if (!IsForceOrNone(objective.owner)) {
        return Fail("section 7: owner " + std::to_string(objective.owner) + " is no force");
    }
    // The whole record is assigned, so a second objective line for a hex replaces the first.
    f_.objectives(hex.x, hex.y) = objective;
    return true;
}

bool BattleFileReader::SpottedLine() {
    Hex hex;
    const bool withSide = version_ >= FirstVersionWithSpottedSide;
    int side = 0;
    int level = 0;
    bool ok = ReadHex(BattleSection::Spotted, hex);
    // Up to version 12 a record is x, y, level: 4 7 2 sets level 2 for both sides. From version 13
    // the side comes before the level: 4 7 1 2 sets it for side 1 only.
    ok = ok && (!withSide || static_cast<bool>(in_ >> side)) && static_cast<bool>(in_ >> level);
    if (!ok || side < 0 || side > 1 || level < 0 || level > HighestSpotLevel) {
        if (TraceLevel() > 2) {
            LogMessage(LogDest::Engine, false, LogSeverity::Error, 0, LOG_HERE,
                       "Forces::ReadSpotted", "in %s(), bad spotted record", "Forces::ReadSpotted");
        }
        // If ReadHex failed, its more exact reason is already stored and this one is ignored.
        return SectionFailed(BattleSection::Spotted, "a spotted record is out of range");
    }
    // Older files know one level for both sides.
    if (withSide) {
        f_.spotted[side](hex.x, hex.y) = level;
    } else {
        f_.spotted[0](hex.x, hex.y) = level;
        f_.spotted[1](hex.x, hex.y) = level;
    }
    return true;
}

bool BattleFileReader::CasualtiesLine() {
    Hex hex;
    if (!ReadHex(BattleSection::Casualties, hex)) {
        return false;
    }
    const int forces = f_.CasualtyGridCount();
    // The words are gathered first and stored only when all of them were read. Their number is not
    // in the record; it follows from the casualty grids of the loaded battle.
    std::vector<int> words(static_cast<std::size_t>(forces));
    for (int& word : words) {
        in_ >> word;
    }
    if (!in_) {
        return SectionFailed(BattleSection::Casualties, "the casualties cannot be read");
    }
    for (int k = 0; k < forces; ++k) {
        f_.SetCasualtyWord(hex.x, hex.y, k, words[static_cast<std::size_t>(k)]);
    }
    return true;
}

bool BattleFileReader::BreastworksLine() {
    Hex hex;
    DirectionSet sides;
    if (!ReadHex(BattleSection::Breastworks, hex)) {
        return false;
    }
    if (!ReadDirection(in_, sides)) {
        return SectionFailed(BattleSection::Breastworks, "the hexsides are not a set of 0 to 63");
    }
    // Replaces the set of the hex; sides from an earlier line are not merged in.
    f_.breastworks(hex.x, hex.y) = sides;
    return true;
}

bool BattleFileReader::BridgeLine() {
    Hex hex;
    BridgeRecord bridge;
    if (!ReadHex(BattleSection::Bridge, hex)) {
        return false;
    }
    if (!ReadDirection(in_, bridge.direction) || !(in_ >> bridge.strength)) {
        return SectionFailed(BattleSection::Bridge, "the bridge is not one hexside and a strength");
    }
    // An old strength of 4 becomes 100.
    if (version_ < FirstVersionWithUnscaledStrengths) {
        bridge.strength = ScaledUp(bridge.strength, OldBridgeStrengthUnit);
    }
    f_.bridges(hex.x, hex.y) = bridge;
    return true;
}

bool BattleFileReader::UnitListLine(int code) {
    UnitState unit;
    if (!unit.Read(in_, f_.orderOfBattle, version_ >= FirstVersionWithSecondFlags)) {
        return SectionFailed(code, "a unit cannot be read");
    }
    // These records carry no hex, and the section code alone picks the list.
    ListAppend(code == BattleSection::Removed ? f_.removed : f_.eliminated, unit);
    return true;
}

// One entry per record: a later record replaces an earlier one, and a record
// that cannot be used is passed over.
bool BattleFileReader::KeptUnitLine() {
    UnitState unit;
    if (!unit.Read(in_, f_.orderOfBattle, version_ >= FirstVersionWithSecondFlags) ||
        unit.item == nullptr) {
        // At the end of the text there is no next line to go on with, so this case fails instead
        // of being passed over.
        if (in_.eof()) {
            return SectionFailed(BattleSection::UnitList, "the file ends inside a unit");
        }
        // A failed stream ignores every read, so the state is cleared before the rest of the line
        // is skipped. The next read then starts at the following section code.
        in_.clear();
        SkipLine(in_);
        return true;
    }
    // A new record gets a null entry here. The reference lets the assignment below update the map
    // in place.
    ListNode<UnitState>*& kept = keptUnits_[unit.item];
    if (kept != nullptr) {
        // The replacement goes to the end of the list: lines for A, B, A leave B, A.
        ListRemove(f_.unitList, kept);
    }
    kept = ListAppend(f_.unitList, unit);
    return true;
}

bool BattleFileReader::FortificationLine() {
    Hex hex;
    unsigned bits = 0;
    if (!ReadHex(BattleSection::Fortification, hex)) {
        return false;
    }
    // A 4 has a bit outside the mask and is refused. So is -1, which wraps to the largest unsigned
    // value.
    if (!(in_ >> bits) || (bits & ~AllFortifications) != 0) {
        return SectionFailed(BattleSection::Fortification, "the fortification is not 0 to 3");
    }
    f_.fortifications(hex.x, hex.y) = bits;
    return true;
}

bool BattleFileReader::SupplySourceLine() {
    Hex hex;
    int force = -1;
    if (!ReadHex(BattleSection::SupplySource, hex)) {
        return false;
    }
    // A force of -1 is accepted and means none, which the writer leaves out.
    if (!(in_ >> force) || !IsForceOrNone(force)) {
        return SectionFailed(BattleSection::SupplySource, "the supplied force is no force");
    }
    f_.supplySources(hex.x, hex.y) = force;
    return true;
}

bool BattleFileReader::WithdrawalLine() {
    WithdrawalEntry entry;
    if (!entry.Read(in_, f_.orderOfBattle)) {
        return SectionFailed(BattleSection::Withdrawal, "a withdrawal cannot be read");
    }
    ListAppend(f_.withdrawals, entry);
    return true;
}

// ---------------------------------------------------------------------------
// A/I scripts and old detachment marks

bool BattleFileReader::Scripts() {
    int count = 0;
    int selected = 0;
    if (!(in_ >> count >> selected)) {
        return Fail("the A/I-script count cannot be read");
    }
    if (count < 1) {
        return Fail("A/I-script count " + std::to_string(count) + " is below 1");
    }
    // The selection is 0-based: with three scripts, 0 to 2 are accepted.
    if (selected < 0 || selected >= count) {
        return Fail("A/I script " + std::to_string(selected) + " is selected of " +
                    std::to_string(count));
    }
    // Read one at a time: the count is believed only as far as the text goes.
    std::vector<AIScript> scripts;
    for (int i = 0; i < count; ++i) {
        AIScript script;
        if (!script.Read(in_, f_.orderOfBattle, f_.scriptNames, i)) {
            return Fail("A/I script " + std::to_string(i) + " cannot be read");
        }
        // An order with its target off the map is dropped, unlike a section record, which fails
        // the read. The next node is fetched before the removal, as the removed one can no longer
        // be followed. Sequence numbers of the remaining orders are not changed here.
        for (ListNode<AIScriptOrder>* node = ListAt(script.orders, 1); node != nullptr;) {
            ListNode<AIScriptOrder>* next = node->Next();
            if (!OnMap(node->value.target)) {
                ListRemove(script.orders, node);
            }
            node = next;
        }
        scripts.push_back(std::move(script));
    }
    // The engine receives the scripts only after all of them were read, so the count and the
    // selection agree with the list.
    f_.aiScripts = std::move(scripts);
    f_.aiScriptCount = count;
    f_.aiScriptSelected = selected;
    return true;
}

// Visits by column, then row, then stack position, and passes units by reference so that they can
// be changed. The marking below relies on this order for what counts as first.
template <typename Visit> void BattleFileReader::ForEachUnit(Visit visit) {
    for (int x = 0; x < f_.Width(); ++x) {
        for (int y = 0; y < f_.Height(); ++y) {
            for (UnitState& unit : f_.stacks(x, y)) {
                visit(unit);
            }
        }
    }
}

// Files before detachment marks: the unit a skirmisher detachment came from is
// the first unit of its record, or the first run of extended-line halves, in
// column, row and stack order. One pass: every detachment of a record marks
// the same units.
void BattleFileReader::MarkDetachmentParents() {
    std::unordered_set<const Item*> detached;
    // The records with detachments are collected in a walk of their own, because a detachment may
    // come after its parent in visiting order.
    ForEachUnit([&](UnitState& unit) {
        if (unit.Has(UnitFlag::Skirmisher)) {
            detached.insert(unit.item);
        }
    });
    std::unordered_set<const Item*> done;
    ForEachUnit([&](UnitState& unit) {
        if (unit.Has(UnitFlag::Skirmisher) || !detached.contains(unit.item) ||
            done.contains(unit.item)) {
            return;
        }
        unit.flags |= UnitFlag::DetachmentParent;
        // A record is finished by its first marked unit that is not in extended line. Two extended
        // halves therefore both get the mark, while of two ordinary units only the first does.
        if (!unit.Has(UnitFlag::ExtendedLine)) {
            done.insert(unit.item);
        }
    });
}
