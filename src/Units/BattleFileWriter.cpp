/*
 * Writes a Forces object as battle text in the layout that BattleFileReader parses, without
 * changing the object. Write emits the header, the section records, the closing 0 and the A/I
 * scripts. Grid records are written only for hexes that differ from the empty value, so the reader
 * has to start from a reset state. The order of values within a record must match the reader,
 * since the text carries no field names. Stream errors are not tested along the way but once at
 * the end.
 */
#include "src/Units/BattleFileWriter.h"

#include <ostream>

#include "src/Units/BattleSection.h"
#include "src/Units/BattleText.h"
#include "src/Units/Forces.h"
#include "src/util/Files.h"

BattleFileWriter::BattleFileWriter(const Forces& forces, std::ostream& out)
    : f_(forces), out_(out) {}

// The reader takes sections in any order, but the header must come first and the scripts must
// follow the closing 0.
bool BattleFileWriter::Write() {
    Header();
    Units();
    Schedules();
    PerHexWords();
    Spotting();
    Works();
    UnitRecords(BattleSection::Removed, f_.removed);
    UnitRecords(BattleSection::Eliminated, f_.eliminated);
    UnitRecords(BattleSection::UnitList, f_.unitList);
    SupplyAndFortifications();
    Withdrawals();
    // Ends the reader's section loop. Without it the script count would be read as a section code.
    out_ << BattleSection::End << '\n';
    Scripts();
    // A failed stream stays failed, so this one test covers every write above. Nothing is flushed
    // here, so an error that shows up only on flushing is not seen.
    return !out_.fail();
}

// The layout written is always the current one, and the first line says so:
// a battle read from an older file is saved in the current form.
void BattleFileWriter::Header() {
    out_ << Forces::CurrentVersion << '\n';
    out_ << WithoutRecordMarks(f_.title.View()) << '\n';
    f_.Phase::Write(out_);
    out_ << '\n';
    // The table is indexed by kind and then side, while a line holds the four kinds of one side.
    for (int side = 0; side < 2; ++side) {
        out_ << f_.victoryRates[0][side] << ' ' << f_.victoryRates[1][side] << ' '
             << f_.victoryRates[2][side] << ' ' << f_.victoryRates[3][side] << '\n';
    }
    out_ << f_.victoryThresholds[0] << ' ' << f_.victoryThresholds[1] << ' '
         << f_.victoryThresholds[2] << ' ' << f_.victoryThresholds[3] << '\n';
    // The reader tells the three names apart by position alone, so each needs its own line and
    // this order.
    out_ << WrittenFileName(MapsDirectoryName, f_.mapFileName) << '\n';
    out_ << WrittenFileName(OOBsDirectoryName, f_.oobFileName) << '\n';
    out_ << WrittenFileName(DataDirectoryName, f_.parameterFileName) << '\n';
    HeaderValues();
}

// Every field is written without a gate, because the first line announces the current version and
// the reader will expect them all.
void BattleFileWriter::HeaderValues() {
    const int nations = f_.NationCount();
    for (int k = 0; k < nations; ++k) {
        out_ << f_.nationValues[k] << ' ';
    }
    out_ << f_.headerFlags << ' ' << f_.advantage << ' ' << f_.rules << ' ' << f_.season << ' '
         << f_.weather << '\n';
    for (int k = 0; k < nations; ++k) {
        out_ << (k > 0 ? " " : "") << f_.ammunition[k];
    }
    out_ << '\n';
    for (int k = 0; k < 8; ++k) {
        out_ << (k > 0 ? " " : "") << f_.losses[k];
    }
    out_ << '\n';
    // Words 2 and 1 are swapped in the file, as in the reader; changing one side alone would
    // exchange them on loading.
    out_ << f_.headerWords[0] << ' ' << f_.headerWords[2] << ' ' << f_.headerWords[1] << ' '
         << f_.headerWords[3] << '\n';
}

void BattleFileWriter::Units() {
    for (int x = 0; x < f_.Width(); ++x) {
        for (int y = 0; y < f_.Height(); ++y) {
            // The reader appends units as they come, so writing a stack from its start keeps its
            // order. The hex follows the unit here, whereas in the per-hex records it comes first.
            for (const UnitState& unit : f_.stacks(x, y)) {
                out_ << BattleSection::Unit << ' ';
                UnitStateText(unit, out_, f_.orderOfBattle);
                out_ << ' ' << x << ' ' << y << '\n';
            }
        }
    }
}

void BattleFileWriter::Schedules() {
    const OrderOfBattle& oob = f_.orderOfBattle;
    for (const ReinforcementEntry& entry : f_.reinforcements) {
        out_ << BattleSection::Reinforcement << ' ';
        ReinforcementEntryText(entry, out_, oob);
    }
    for (const LostLeader& leader : f_.lostLeaders) {
        out_ << BattleSection::LostLeader << ' ';
        LostLeaderText(leader, out_, oob);
        out_ << '\n';
    }
    for (const ReleaseEntry& entry : f_.releases) {
        out_ << BattleSection::Release << ' ';
        ReleaseEntryText(entry, out_, oob);
    }
    for (int side = 0; side < 2; ++side) {
        for (const UnitStack& stack : f_.arrived[side]) {
            // The side stands before the group, because the reader checks it before it reads the
            // units.
            out_ << BattleSection::Arrived << ' ' << side << ' ';
            UnitStackText(stack, out_, oob);
        }
    }
}

void BattleFileWriter::PerHexWords() {
    for (int x = 0; x < f_.Width(); ++x) {
        for (int y = 0; y < f_.Height(); ++y) {
            const int word = f_.HexWordRecord(x, y);
            // A word of 0 is left out, which is also what a hex without a record has to mean.
            if (word != 0) {
                out_ << BattleSection::HexWord << ' ' << x << ' ' << y << ' ' << word << '\n';
            }
        }
    }
    for (int x = 0; x < f_.Width(); ++x) {
        for (int y = 0; y < f_.Height(); ++y) {
            const ObjectiveRecord& objective = f_.objectives(x, y);
            // The value alone decides whether a hex is an objective. The owner may be -1 and is
            // written as it is.
            if (objective.value != 0) {
                out_ << BattleSection::Objective << ' ' << x << ' ' << y << ' ' << objective.value
                     << ' ' << objective.owner << '\n';
            }
        }
    }
}

void BattleFileWriter::Spotting() {
    for (int side = 0; side < 2; ++side) {
        for (int x = 0; x < f_.Width(); ++x) {
            for (int y = 0; y < f_.Height(); ++y) {
                // Each side has its own grid, so a hex spotted by both gives two lines, such as 4
                // 7 0 1 and 4 7 1 2 after the code.
                if (f_.spotted[side](x, y) != 0) {
                    out_ << BattleSection::Spotted << ' ' << x << ' ' << y << ' ' << side << ' '
                         << f_.spotted[side](x, y) << '\n';
                }
            }
        }
    }
    const int forces = f_.CasualtyGridCount();
    for (int x = 0; x < f_.Width(); ++x) {
        for (int y = 0; y < f_.Height(); ++y) {
            // A single loss mark is enough for a line, even where the hex has no casualties.
            if (!f_.HasCasualties(x, y) && !f_.HasArtilleryLossMark(x, y) &&
                !f_.HasHorseLossMark(x, y) && !f_.HasSupplyLossMark(x, y)) {
                continue;
            }
            out_ << BattleSection::Casualties << ' ' << x << ' ' << y;
            // All words are written, zeros included, because the reader expects exactly one number
            // per casualty grid and would otherwise run into the next record.
            for (int k = 0; k < forces; ++k) {
                out_ << ' ' << f_.CasualtyWord(x, y, k);
            }
            out_ << '\n';
        }
    }
}

void BattleFileWriter::Works() {
    for (int x = 0; x < f_.Width(); ++x) {
        for (int y = 0; y < f_.Height(); ++y) {
            if (!f_.breastworks(x, y).IsEmpty()) {
                out_ << BattleSection::Breastworks << ' ' << x << ' ' << y << ' ';
                WriteDirection(out_, f_.breastworks(x, y));
                out_ << '\n';
            }
        }
    }
    for (int x = 0; x < f_.Width(); ++x) {
        for (int y = 0; y < f_.Height(); ++y) {
            const BridgeRecord& bridge = f_.bridges(x, y);
            // A valid direction is what makes a bridge exist, so one with strength 0 is still
            // written.
            if (bridge.direction.IsValid()) {
                out_ << BattleSection::Bridge << ' ' << x << ' ' << y << ' ';
                WriteDirection(out_, bridge.direction);
                out_ << ' ' << bridge.strength << '\n';
            }
        }
    }
}

// Shared by the three lists without hexes. List order is kept, and the code is what lets the
// reader tell them apart.
void BattleFileWriter::UnitRecords(int code, const List<UnitState>& units) {
    for (const UnitState& unit : units) {
        out_ << code << ' ';
        UnitStateText(unit, out_, f_.orderOfBattle);
        out_ << '\n';
    }
}

void BattleFileWriter::SupplyAndFortifications() {
    for (int x = 0; x < f_.Width(); ++x) {
        for (int y = 0; y < f_.Height(); ++y) {
            // The empty value is -1 here, since 0 is a real force index. Testing for 0 as the
            // other grids do would lose the sources of force 0.
            if (f_.supplySources(x, y) != -1) {
                out_ << BattleSection::SupplySource << ' ' << x << ' ' << y << ' '
                     << f_.supplySources(x, y) << '\n';
            }
        }
    }
    for (int x = 0; x < f_.Width(); ++x) {
        for (int y = 0; y < f_.Height(); ++y) {
            if (f_.fortifications(x, y) != 0) {
                out_ << BattleSection::Fortification << ' ' << x << ' ' << y << ' '
                     << f_.fortifications(x, y) << '\n';
            }
        }
    }
}

void BattleFileWriter::Withdrawals() {
    for (const WithdrawalEntry& entry : f_.withdrawals) {
        out_ << BattleSection::Withdrawal << ' ';
        WithdrawalEntryText(entry, out_, f_.orderOfBattle);
        out_ << '\n';
    }
}

void BattleFileWriter::Scripts() {
    // The count is taken from the list itself, so it matches the scripts that follow. The reader
    // refuses a count below 1 and a selection outside the list, so the engine must hold at least
    // one script for the text to load again.
    out_ << f_.aiScripts.size() << ' ' << f_.aiScriptSelected << '\n';
    for (const AIScript& script : f_.aiScripts) {
        AIScriptText(script, out_, f_.orderOfBattle);
    }
}
