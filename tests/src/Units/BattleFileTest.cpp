// The battle file: every section of the tiny scenario, the round trip, the
// version gates of old files, and the faults that must fail a read.
#include <gtest/gtest.h>

#include <cstdint>
#include <istream>
#include <limits>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "src/Ai/Control.h"
#include "src/Units/Item.h"
#include "tests/support/BattleFixtures.h"

using namespace testing_support;

namespace {

// Each test gets its own engine. Load is for texts that carry A/I state as a save does, Read for
// those that end with the scripts; a test that mixes them up would fail on the missing part or
// leave it unread.
class BattleFileTest : public ::testing::Test {
protected:
    static std::string Scenario() { return BattleDataText("Scenarios/Tiny.scn"); }
    // What a save of the tiny scenario writes: all but the designer and
    // description lines that end a scenario file.
    static std::string BattlePart() {
        const std::string text = Scenario();
        // The cut falls at the start of the designer's line, so the line break before it stays.
        // The tests that compare a written scenario with this text character by character need
        // that.
        return text.substr(0, text.find("Test designer"));
    }
    // A saved battle, A/I state and all.
    bool Load(const std::string& text, bool currentFormat = true) {
        // The flag does not alter how the text is read. It decides whether writeVersion becomes
        // the current version or stays that of the file.
        return LoadText(*engine, text, currentFormat);
    }
    // A scenario: the battle up to its A/I scripts.
    bool Read(const std::string& text) { return LoadScenarioText(*engine, text); }
    // Positions count from 1, the first unit of the hex's stack. The reference points into the
    // engine's own list, so fetch it again after another load.
    const UnitState& UnitAt(int x, int y, int position) {
        return ListAt(engine->stacks(x, y), position)->value;
    }
    std::string PathOf(const Item* record) { return engine->orderOfBattle.ItemPath(record); }

    // Declared before the engine, so it is set up first and torn down last, and is there for as
    // long as the engine is.
    BattleHome home;
    std::unique_ptr<Control> engine = std::make_unique<Control>();
};

TEST_F(BattleFileTest, ReadsEverySectionOfTheScenario) {
    ASSERT_TRUE(Read(Scenario())) << engine->loadError;
    Forces& f = *engine;
    EXPECT_EQ(f.title, "Tiny Crossing");
    // Date(f) takes just the clock out of the engine, so the comparison leaves its other state
    // aside.
    EXPECT_EQ(Date(f), Date(1810, 5, 2, 8, 0));
    EXPECT_EQ(f.lastTurn, 6);
    EXPECT_EQ(f.victoryRates[2][1], 4);
    EXPECT_EQ(f.victoryRates[3][0], 1);
    EXPECT_EQ(f.victoryThresholds[3], 40);
    // The scenario text has the bare name Tiny.map; the folder is put in front on reading. An
    // empty name, as that of the parameter file, stays empty and gets no folder.
    EXPECT_EQ(f.mapFileName, "Maps/Tiny.map");
    EXPECT_EQ(f.oobFileName, "OOBs/Tiny.oob");
    EXPECT_EQ(f.parameterFileName, "");
    EXPECT_EQ(f.Width(), 8);
    EXPECT_EQ(f.nationValues[1], 3);
    EXPECT_EQ(f.rules, 91363722u);
    EXPECT_EQ(f.weather, 1);
    EXPECT_EQ(f.ammunition[1], 200);

    EXPECT_EQ(ListCount(f.stacks(1, 1)), 2);
    EXPECT_EQ(PathOf(UnitAt(1, 1, 1).item), "1.2.1");
    EXPECT_EQ(UnitAt(5, 2, 1).position, Direction(Direction::UpLeft));

    // The counts of the lists are asserted, not expected: ListAt on the following lines needs an
    // entry to return, so the test must stop here if there is none.
    ASSERT_EQ(ListCount(f.reinforcements), 1);
    const ReinforcementEntry& entry = ListAt(f.reinforcements, 1)->value;
    EXPECT_EQ(entry.chance, 50);
    EXPECT_EQ(entry.stack.hex, Hex(0, 2));
    ASSERT_EQ(ListCount(entry.hexes), 1);
    EXPECT_EQ(ListAt(entry.hexes, 1)->value.percentage, 40);

    ASSERT_EQ(ListCount(f.lostLeaders), 1);
    EXPECT_EQ(ListAt(f.lostLeaders, 1)->value.hex, Hex(2, 1));
    ASSERT_EQ(ListCount(f.releases), 2);
    EXPECT_EQ(ListAt(f.releases, 1)->value.flags, ReleaseEntry::FixInstead);
    EXPECT_EQ(ListCount(f.arrived[0]), 0);
    ASSERT_EQ(ListCount(f.arrived[1]), 1);
    EXPECT_EQ(ListAt(f.arrived[1], 1)->value.hex, Hex(7, 0));

    EXPECT_EQ(f.hexWord(2, 3), 256);
    EXPECT_EQ(f.objectives(6, 0).value, 25);
    EXPECT_EQ(f.objectives(7, 4).owner, 1);
    // The record is \"8 5 1 0 2\": hex (5, 1), side 0, level 2. It speaks for one side only, so
    // side 1 keeps 0 at that hex.
    EXPECT_EQ(f.spotted[0](5, 1), 2);
    EXPECT_EQ(f.spotted[1](5, 1), 0);
    EXPECT_EQ(f.spotted[1](1, 1), 1);
    // The record is \"9 2 2 30 45 16384\", one word for each of forces 0 to 2. 45 is a plain
    // count; 16384 is 0x4000, the mark bit with a count of 0, and gives the hex its loss mark.
    EXPECT_EQ(f.CasualtiesAt(2, 2, 1), 45);
    EXPECT_TRUE(f.HasSupplyLossMark(2, 2));
    EXPECT_EQ(f.breastworks(5, 1).Value(), 48);
    EXPECT_EQ(f.bridges(3, 2).direction, Direction(Direction::DownLeft));
    // The record \"11 3 2 16 150\" holds the strength as it is. Only old versions need it scaled.
    EXPECT_EQ(f.bridges(3, 2).strength, 150);
    EXPECT_EQ(ListCount(f.removed), 1);
    EXPECT_EQ(ListCount(f.eliminated), 1);
    ASSERT_EQ(ListCount(f.unitList), 1);
    EXPECT_EQ(ListAt(f.unitList, 1)->value.value16, 40);
    EXPECT_EQ(f.fortifications(6, 0), 3u);
    EXPECT_EQ(f.supplySources(7, 2), 0);
    ASSERT_EQ(ListCount(f.withdrawals), 1);
    EXPECT_EQ(PathOf(ListAt(f.withdrawals, 1)->value.formation), "1.2.3");

    // The line \"2 1\" gives the count and then the selected script, which counts from 0, so 1 is
    // the second and last script.
    ASSERT_EQ(f.aiScriptCount, 2);
    EXPECT_EQ(f.aiScriptSelected, 1);
    EXPECT_EQ(f.aiScripts[1].name, "Rush the Village");
    ASSERT_EQ(ListCount(f.aiScripts[1].orders), 2);
    const AIScriptOrder& order = ListAt(f.aiScripts[1].orders, 2)->value;
    EXPECT_EQ(order.target, Hex(0, 4));
    EXPECT_EQ(order.value, 3);
    // The sequence is not in the text: the order's line ends in \"0 4 3\", its target and value.
    // The reader numbers the orders of a script from 1.
    EXPECT_EQ(order.sequence, 2);
}

TEST_F(BattleFileTest, SavingWritesTheScenarioBackAndASecondRoundTripIsIdentical) {
    ASSERT_TRUE(Read(Scenario())) << engine->loadError;
    // The scenario form can be compared with the file itself. The full save adds the A/I state,
    // for which there is no text to compare with, so it is held against its own second save
    // instead.
    EXPECT_EQ(ScenarioText(*engine), BattlePart());
    const std::string first = SaveText(*engine);
    // A new engine holds nothing from the first, so whatever the save leaves out shows as a
    // difference in the second text.
    auto again = std::make_unique<Control>();
    ASSERT_TRUE(LoadText(*again, first)) << again->loadError;
    EXPECT_EQ(SaveText(*again), first);
}

TEST_F(BattleFileTest, TheArrivalCounterIsSavedWithTheHexWord) {
    ASSERT_TRUE(Read(Scenario()));
    engine->arrivalSpent(2, 3) = 9;
    // This hex has no flags in its word, so the counter alone must be enough for a record to be
    // written.
    engine->arrivalSpent(4, 1) = 3;
    const std::string saved = SaveText(*engine);
    ASSERT_TRUE(Load(saved)) << engine->loadError;
    // The counter must come back apart from the word: were its bits left in, this would not equal
    // the single flag, nor would the word of (4, 1) be 0.
    EXPECT_EQ(engine->hexWord(2, 3), Forces::HexMeleed);
    EXPECT_EQ(engine->arrivalSpent(2, 3), 9);
    EXPECT_EQ(engine->hexWord(4, 1), 0);
    EXPECT_EQ(engine->arrivalSpent(4, 1), 3);
    EXPECT_EQ(SaveText(*engine), saved);
}

// The sections of a battle text as blocks of records, each record beginning
// with its code at the start of a line (stack and schedule records go on over
// indented lines).
std::vector<std::string> SectionBlocks(const std::string& body) {
    std::vector<std::string> blocks;
    std::string code;
    std::size_t at = 0;
    while (at < body.size()) {
        // The body has to end in a line break, as the caller's cut does. Without one, find gives
        // npos, npos + 1 is 0, and the loop would begin again.
        const std::size_t end = body.find('\n', at) + 1;
        const std::string line = body.substr(at, end - at);
        const std::string lineCode = line.substr(0, line.find(' '));
        // An indented line has an empty code, since its first space is at 0, so it is known by its
        // indent and leaves the current code alone. The code starts out empty, so a first record
        // such as \"1 2 4 4 500\" goes to the other branch and back() has a block to extend.
        if (line.rfind("    ", 0) == 0 || lineCode == code) {
            blocks.back() += line;
        } else {
            blocks.push_back(line);
            code = lineCode;
        }
        at = end;
    }
    return blocks;
}

TEST_F(BattleFileTest, SectionsAreReadInAnyOrder) {
    const std::string text = BattlePart();
    // The + 1 steps over the line break that was found, so the cut begins with the record. In the
    // same way the end falls before the line \"0\" that closes the sections, which has to stay
    // last.
    const std::size_t start = text.find("\n1 2 4 4 500") + 1;
    const std::size_t end = text.find("\n0\n", start) + 1;
    std::vector<std::string> blocks = SectionBlocks(text.substr(start, end - start));
    // A section that vanished from the scenario, or one whose records no longer stand together,
    // would change this count. The test would then cover less than it seems to, so it stops.
    ASSERT_EQ(blocks.size(), 17u);
    std::string reversed;
    // Whole blocks change places while the records inside each keep their order, because units
    // sharing a hex are stacked in the order they are read. The save writes its own fixed order,
    // so it must give the original text.
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
        reversed += *it;
    }
    ASSERT_TRUE(Read(text.substr(0, start) + reversed + text.substr(end))) << engine->loadError;
    EXPECT_EQ(ScenarioText(*engine), text);
}

TEST_F(BattleFileTest, ALaterUnitListRecordReplacesTheFirstAndUnusableOnesArePassedOver) {
    const std::string text =
        Replaced(Scenario(), "16 1.2.2 2 2 600 40 0 0 0\n",
                 "16 1.2.2 2 2 600 40 0 0 0\n16 9.9 2 2 600 50 0 0 0\n16 1.2 2 2 1 1 0 0 0\n"
                 "16 1.2.2 2 2 600 70 0 0 0\n16 3.2 2 2 700 10 0 0 0\n");
    ASSERT_TRUE(Read(text)) << engine->loadError;
    // Five records leave two entries. 9.9 is no record and 1.2 is the formation above 1.2.2, so
    // both are passed over. The second 1.2.2 takes the place of the first, 70 for 40, and 3.2 is
    // added behind it.
    ASSERT_EQ(ListCount(engine->unitList), 2);
    EXPECT_EQ(PathOf(ListAt(engine->unitList, 1)->value.item), "1.2.2");
    EXPECT_EQ(ListAt(engine->unitList, 1)->value.value16, 70);
    EXPECT_EQ(PathOf(ListAt(engine->unitList, 2)->value.item), "3.2");
}

TEST_F(BattleFileTest, AVersion7FileHasThreeRatesAndNoSupplyCounters) {
    ASSERT_TRUE(Load(BattleDataText("Saves/v7.btl"), false)) << engine->loadError;
    Forces& f = *engine;
    EXPECT_EQ(f.victoryRates[2][0], 4);
    // The file has no fourth rate and no last two losses. They must read as 0 and must not take
    // the values that follow in the text.
    EXPECT_EQ(f.victoryRates[3][0], 0);
    EXPECT_EQ(f.victoryRates[3][1], 0);
    EXPECT_EQ(f.victoryThresholds[0], 10);
    EXPECT_EQ(f.losses[5], 16);
    EXPECT_EQ(f.losses[6], 0);
    EXPECT_EQ(f.losses[7], 0);
    EXPECT_EQ(f.season, 3);
    EXPECT_EQ(f.weather, 2);
    EXPECT_EQ(f.headerWords[1], 1);
    // One old spotted record holds for both sides, unlike the current one, which names its side.
    EXPECT_EQ(f.spotted[0](1, 1), 2);
    EXPECT_EQ(f.spotted[1](1, 1), 2);
    ASSERT_EQ(ListCount(f.reinforcements), 1);
    EXPECT_EQ(ListAt(f.reinforcements, 1)->value.delay, 0);
    EXPECT_TRUE(ListAt(f.reinforcements, 1)->value.hexes.IsEmpty());
    EXPECT_EQ(ListAt(f.releases, 1)->value.flags, 0u);
    EXPECT_EQ(f.aiScripts[0].name, "Old Script");
    // The version read is a fact of the file. The version to write follows it here because the
    // flag is clear; the next test sets the flag.
    EXPECT_EQ(f.readVersion, 7);
    EXPECT_EQ(f.writeVersion, 7);
}

TEST_F(BattleFileTest, TheCurrentFormatFlagMakesTheNextSaveCurrent) {
    ASSERT_TRUE(Load(BattleDataText("Saves/v7.btl"), true));
    EXPECT_EQ(engine->readVersion, 7);
    EXPECT_EQ(engine->writeVersion, Forces::CurrentVersion);
}

// A save after a load with the flag clear used to state the old version over
// the current layout, so it could not be read back.
TEST_F(BattleFileTest, ASaveAfterAnOldLoadStatesTheLayoutItWrites) {
    ASSERT_TRUE(Load(BattleDataText("Saves/v7.btl"), false));
    const std::string saved = SaveText(*engine);
    // Three characters take in the line break, so a longer number beginning with 14 would not
    // pass. The load left writeVersion at 7, yet the text must state 14, the layout it really has.
    EXPECT_EQ(saved.substr(0, 3), "14\n");
    auto again = std::make_unique<Control>();
    ASSERT_TRUE(LoadText(*again, saved)) << again->loadError;
    EXPECT_EQ(SaveText(*again), saved);
}

TEST_F(BattleFileTest, AVersion3FileUsesTheFilesOfTheBattleHeldBefore) {
    // The old file names no map or order of battle, so the scenario has to be read first to supply
    // them. The title below shows that the rest does come from the old file.
    ASSERT_TRUE(Read(Scenario()));
    ASSERT_TRUE(Load(BattleDataText("Saves/v3.btl"), false)) << engine->loadError;
    Forces& f = *engine;
    EXPECT_EQ(f.mapFileName, "Maps/Tiny.map");
    EXPECT_EQ(f.Width(), 8);
    EXPECT_EQ(f.title, "Tiny Crossing, version 3");
    EXPECT_EQ(f.season, 0);
    EXPECT_EQ(f.rules, 91363722u);

    auto fresh = std::make_unique<Control>();
    EXPECT_FALSE(LoadText(*fresh, BattleDataText("Saves/v3.btl")))
        << "a file without file names needs a battle held before";
}

TEST_F(BattleFileTest, Version3StrengthsBridgesAndDetachmentsAreBroughtUpToDate) {
    ASSERT_TRUE(Read(Scenario()));
    ASSERT_TRUE(Load(BattleDataText("Saves/v3.btl"), false)) << engine->loadError;
    const UnitState& battalion = UnitAt(1, 1, 1);
    // The file has 24 for the strength and 3 for value16. Strength is scaled by 25, 24 * 25 = 600,
    // and value16 by 100, 3 * 100 = 300.
    EXPECT_EQ(battalion.strength, 600);
    EXPECT_EQ(battalion.value16, 300);
    EXPECT_TRUE(battalion.Has(UnitFlag::DetachmentParent));
    const UnitState& detachment = UnitAt(1, 2, 1);
    // The detachment's 4 becomes 4 * 25 = 100. The parent mark goes to the unit it came from, at
    // (1, 1), and not to the detachment itself.
    EXPECT_EQ(detachment.strength, 100);
    EXPECT_TRUE(detachment.Has(UnitFlag::Column));
    EXPECT_FALSE(detachment.Has(UnitFlag::DetachmentParent));
    EXPECT_EQ(UnitAt(0, 2, 1).strength, 500) << "supply strength times 50";
    EXPECT_EQ(UnitAt(1, 3, 1).strength, 8) << "guns are not scaled";
    // Bridges scale as men do: 4 * 25 = 100.
    EXPECT_EQ(engine->bridges(3, 2).strength, 100);

    // Units still to arrive are not on the map, so they have to be brought up to date as well.
    ASSERT_EQ(ListCount(engine->reinforcements), 1);
    const UnitState& arriving =
        ListAt(ListAt(engine->reinforcements, 1)->value.stack.units, 1)->value;
    EXPECT_EQ(PathOf(arriving.item), "1.2.5");
    EXPECT_EQ(arriving.facing, Direction(Direction::UpRight));
    EXPECT_EQ(arriving.strength, 300);
}

// Before detachment marks, the unit a detachment came from is the first unit
// of its record in column, row and stack order, or the first run of
// extended-line halves. A detachment's flag is 8388608, a half's 4194304.
TEST_F(BattleFileTest, Version3DetachmentParentsAreTheFirstUnitsOfTheirRecord) {
    struct Marked {
        int x, y, position;
        bool parent;
    };
    struct Case {
        const char* units;
        std::vector<Marked> expected;
    };
    // In the first case (3, 1) comes first in the text and has the lower row, but (2, 4) is in the
    // lower column and wins. In the second both halves of the line in one hex are marked. In the
    // third two detachments still mark one parent, at (1, 1). In the fourth the detachment is of
    // 1.2.3, so the unit of 1.2.2 stays unmarked.
    const Case cases[] = {
        {"1 1.2.2 2 2 4 0 0 8388608 1 2\n1 1.2.2 2 2 24 0 0 0 3 1\n1 1.2.2 2 2 24 0 0 0 2 4\n",
         {{2, 4, 1, true}, {3, 1, 1, false}, {1, 2, 1, false}}},
        {"1 1.2.2 2 2 12 0 0 4194304 1 1\n1 1.2.2 2 2 12 0 0 4194304 1 1\n"
         "1 1.2.2 2 2 4 0 0 8388608 1 2\n",
         {{1, 1, 1, true}, {1, 1, 2, true}}},
        {"1 1.2.2 2 2 24 0 0 0 1 1\n1 1.2.2 2 2 4 0 0 8388608 1 2\n"
         "1 1.2.2 2 2 4 0 0 8388608 4 2\n1 1.2.2 2 2 24 0 0 0 5 1\n",
         {{1, 1, 1, true}, {5, 1, 1, false}, {4, 2, 1, false}}},
        {"1 1.2.2 2 2 24 0 0 0 1 1\n1 1.2.3 2 2 4 0 0 8388608 1 2\n",
         {{1, 1, 1, false}, {1, 2, 1, false}}},
    };
    const std::string from = "1 1.2.2 2 2 24 3 0 0 1 1\n1 1.2.2 2 2 4 0 0 8388608 1 2\n";
    for (const Case& c : cases) {
        // Read anew for every case, so that the old file finds a battle held before it and no case
        // builds on the one before.
        ASSERT_TRUE(Read(Scenario()));
        ASSERT_TRUE(Load(Replaced(BattleDataText("Saves/v3.btl"), from, c.units), false))
            << engine->loadError;
        for (const Marked& m : c.expected) {
            EXPECT_EQ(UnitAt(m.x, m.y, m.position).Has(UnitFlag::DetachmentParent), m.parent)
                << c.units << "unit " << m.position << " at " << m.x << " " << m.y;
        }
    }
}

// Old files hold strengths in larger units; a hostile value must not overflow
// when it is brought up to date.
TEST_F(BattleFileTest, Version3ScalingOfHugeValuesStaysInRange) {
    ASSERT_TRUE(Read(Scenario()));
    std::string text = Replaced(BattleDataText("Saves/v3.btl"), "1 1.2.2 2 2 24 3 0 0 1 1\n",
                                "1 1.2.2 2 2 24 2000000000 0 0 1 1\n");
    text = Replaced(text, "11 3 2 16 4\n", "11 3 2 16 2000000000\n");
    ASSERT_TRUE(Load(text, false)) << engine->loadError;
    // 2000000000 fits an int, but times 100, or times 25 for the bridge, it does not. The result
    // must stop at the largest int instead of wrapping round.
    EXPECT_EQ(UnitAt(1, 1, 1).value16, std::numeric_limits<int>::max());
    EXPECT_EQ(engine->bridges(3, 2).strength, std::numeric_limits<int>::max());
}

// Files edited elsewhere end their lines with CR LF.
TEST_F(BattleFileTest, ACrLfScenarioReadsAsItsLfForm) {
    std::string crlf;
    // Names are read to the end of their line, so a CR left on one would change the title and the
    // name of the map to open. The save must go back to plain LF.
    for (const char c : BattlePart()) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    ASSERT_TRUE(Read(crlf)) << engine->loadError;
    EXPECT_EQ(engine->title, "Tiny Crossing");
    EXPECT_EQ(engine->mapFileName, "Maps/Tiny.map");
    EXPECT_EQ(engine->aiScripts[1].name, "Rush the Village");
    EXPECT_EQ(ScenarioText(*engine), BattlePart());
}

// A name read with one CR dropped and written with the rest lost a CR on
// every save and never settled.
TEST_F(BattleFileTest, NamesEndingInSeveralCRsReadWithoutThem) {
    // Each line ends in more than one CR, as dropping just one would pass with an ordinary CR LF.
    // The last pair is a file name, which must also still lead to its file.
    const char* const names[][2] = {
        {"Tiny Crossing\n", "Tiny Crossing\r\r\r\n"},
        {"1 Hold the Ford\n", "1 Hold the Ford\r\r\n"},
        {"2 Rush the Village\n", "2 Rush the Village\r\r\n"},
        {"Tiny.oob\n", "Tiny.oob\r\r\n"},
    };
    for (const auto& name : names) {
        ASSERT_TRUE(Read(Replaced(Scenario(), name[0], name[1]))) << engine->loadError;
        EXPECT_EQ(ScenarioText(*engine), BattlePart()) << name[0];
    }
}

// A read 0 means full strength, so an empty unit saved as 0 came back full.
TEST_F(BattleFileTest, AStrengthOf0SavesAsMinus1AndReadsBackAs0) {
    ASSERT_TRUE(Read(Scenario()));
    // A supply train, a battalion and a unit off the map are set, so that each place a strength is
    // saved from is tried. The pointers belong to the battle held now; after the load the units
    // are looked up again.
    std::vector<UnitState*> units = {&ListAt(engine->stacks(0, 2), 1)->value,
                                     &ListAt(engine->stacks(1, 1), 2)->value,
                                     &ListAt(engine->eliminated, 1)->value};
    for (UnitState* unit : units) {
        unit->strength = 0;
    }
    const std::string saved = SaveText(*engine);
    EXPECT_NE(saved.find("\n1 1.2.2 2 2 -1 "), std::string::npos) << saved;
    ASSERT_TRUE(Load(saved)) << engine->loadError;
    EXPECT_EQ(ListAt(engine->stacks(0, 2), 1)->value.strength, 0) << "the supply train";
    EXPECT_EQ(ListAt(engine->stacks(1, 1), 2)->value.strength, 0) << "the battalion";
    EXPECT_EQ(ListAt(engine->eliminated, 1)->value.strength, 0);
    // The -1 must be stable: the 0 it reads as is again written as -1.
    EXPECT_EQ(SaveText(*engine), saved);
}

// Bit 0x4000 of the words of forces 0-2 is the hex's loss mark: a count that
// reaches it read back as a smaller count and a mark.
TEST_F(BattleFileTest, CasualtyCountsStayBelowTheLossMark) {
    struct Case {
        int count;
        bool marked;
        int readBack;
    };
    // 16383 is 0x3FFF, the largest count below the mark bit. Unlimited, 20000 would read back as
    // 20000 - 16384 = 3616 with a mark, and 16384 as 0 with a mark. A negative count becomes 0 and
    // leaves the mark as it was.
    const Case cases[] = {
        {20000, false, 16383}, {20000, true, 16383}, {16383, false, 16383},
        {16384, false, 16383}, {-5, true, 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Read(Scenario()));
        engine->casualties[0](2, 2) = c.count;
        // Bit 0 is the mark of force 0, the force whose count is set above. The assignment also
        // drops whatever marks the scenario gave this hex.
        engine->lossMarks(2, 2) = static_cast<std::uint8_t>(c.marked ? 1 : 0);
        ASSERT_TRUE(Load(SaveText(*engine))) << engine->loadError;
        EXPECT_EQ(engine->CasualtiesAt(2, 2, 0), c.readBack) << c.count;
        EXPECT_EQ(engine->lossMarks(2, 2) & 1, c.marked ? 1 : 0) << c.count;
        EXPECT_EQ(engine->CasualtiesAt(2, 2, 1), 45) << "the next force keeps its count";
    }
}

// A word read from a file holds the count the next save writes: -16385 lacks
// the mark bit, was kept as a count, saved as 0 and dropped by the save after.
TEST_F(BattleFileTest, CasualtyWordsReadOutOfRangeSaveAsTheyRead) {
    struct Case {
        const char* words;
        int count;
        bool marked;
    };
    // -16385 has every bit but 0x4000, so it is a negative count without a mark and reads as 0. -1
    // has that bit and reads as 0 with a mark. 32773 is 32768 + 5, no mark and too large, so
    // 16383. 81925 is 65536 + 16384 + 5: the mark, and the rest again cut to 16383.
    const Case cases[] = {
        {"-16385 0 0", 0, false},
        {"-1 0 0", 0, true},
        {"32773 45 16384", 16383, false},
        {"81925 45 16384", 16383, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(
            Read(Replaced(Scenario(), "9 2 2 30 45 16384", "9 2 2 " + std::string(c.words))))
            << engine->loadError;
        EXPECT_EQ(engine->CasualtiesAt(2, 2, 0), c.count) << c.words;
        EXPECT_EQ(engine->lossMarks(2, 2) & 1, c.marked ? 1 : 0) << c.words;
        const std::string first = SaveText(*engine);
        ASSERT_TRUE(Load(first)) << engine->loadError;
        // Equal texts mean that the limits were applied on reading. Were they applied only by the
        // save, a mark or a record could still change from one save to the next.
        EXPECT_EQ(SaveText(*engine), first) << c.words;
    }
}

// A stream that cannot seek, as a pipe.
class UnseekableText : public std::streambuf {
public:
    explicit UnseekableText(std::string text) : text_(std::move(text)) {
        // The stream reads straight from the member, so the text must be moved in before its
        // address is taken. No seek function is overridden, and those of std::streambuf report
        // failure, which is what makes it act as a pipe.
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

private:
    std::string text_;
};

// A map stops at 16 MB; a battle or scenario file had no cap at all.
TEST_F(BattleFileTest, AFileOver16MBFailsBeforeItIsRead) {
    // Padded with spaces to exactly 16777216 bytes, which must still pass; one more space must
    // not. The content is the same, so only the size can decide.
    const std::string padded = BattlePart() + std::string((16u << 20) - BattlePart().size(), ' ');
    for (const std::string& text : {padded, padded + " "}) {
        const bool fits = text.size() <= (16u << 20);
        std::istringstream seekable(text);
        UnseekableText pipe(text);
        std::istream unseekable(&pipe);
        // The cast gives both entries the type std::istream*, without which the braced list has no
        // single type. The limit has to hold both for a stream that can tell its length and for
        // one that cannot.
        for (std::istream* in : {static_cast<std::istream*>(&seekable), &unseekable}) {
            EXPECT_EQ(engine->ReadBattleFile(*in, true), fits) << engine->loadError;
            if (!fits) {
                EXPECT_EQ(engine->loadError, "the battle file is larger than 16 MB");
                // The text that fits was read just before into the same engine, so an empty title
                // shows that a failed read also clears the battle held.
                EXPECT_EQ(engine->title, "") << "the engine is left reset";
                EXPECT_FALSE(engine->HexHasUnits(1, 1));
            }
        }
    }
}

TEST_F(BattleFileTest, AVersion12SpottedRecordSetsBothSides) {
    ASSERT_TRUE(Load(BattleDataText("Saves/v12.btl"))) << engine->loadError;
    // The same hex of the current scenario has 2 for side 0 and 0 for side 1. Version 12 records
    // name no side, so both get the level.
    EXPECT_EQ(engine->spotted[0](5, 1), 2);
    EXPECT_EQ(engine->spotted[1](5, 1), 2);
}

TEST_F(BattleFileTest, FileNamesGetTheirFolderInFrontAndLoseItWhenWritten) {
    struct Case {
        const char* written;
        const char* held;
    };
    const Case cases[] = {
        {"Tiny.map", "Maps/Tiny.map"},
        {"Maps/Tiny.map", "Maps/Tiny.map"},
        {"Maps\\Tiny.map", "Maps/Tiny.map"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        ASSERT_TRUE(
            Read(Replaced(Scenario(), "\nTiny.map\n", std::string("\n") + c.written + "\n")))
            << engine->loadError;
        EXPECT_EQ(engine->mapFileName, c.held);
        // The save drops the folder whichever form was read. The empty line after the two names is
        // that of the parameter file, which has none.
        EXPECT_NE(SaveText(*engine).find("\nTiny.map\nTiny.oob\n\n"), std::string::npos);
    }
}

TEST_F(BattleFileTest, FileNamesThatLeaveTheirFolderFailTheRead) {
    // With a real map here, \"../Tiny.map\" taken from the Maps folder leads to a file that
    // exists, so the read has to fail for the name and not for want of a file.
    home.Write("Tiny.map", BattleDataText("Maps/Tiny.map"));
    for (const char* name :
         {"../Tiny.map", "/tmp/Tiny.map", "C:\\Tiny.map", "Maps/../../Tiny.map"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Read(Replaced(Scenario(), "\nTiny.map\n", std::string("\n") + name + "\n")));
    }
}

TEST_F(BattleFileTest, HandMadeFaultyFilesFailAndLeaveTheEngineReset) {
    struct Case {
        const char* file;
        const char* fault;
    };
    const Case cases[] = {
        {"Saves/bad-version-15.btl", "version 15"},
        {"Saves/bad-version-0.btl", "version 0"},
        {"Saves/bad-section-code.btl", "section code 18"},
        {"Saves/bad-hex-off-map.btl", "hex 8 1 is off the map"},
        {"Saves/bad-script-count.btl", "count 0 is below 1"},
        {"Saves/bad-arrived-side.btl", "side 2 is neither 0 nor 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A good battle is loaded before each faulty file, so the checks below can tell a reset
        // engine from one that was never filled.
        ASSERT_TRUE(Read(Scenario()));
        EXPECT_FALSE(Load(BattleDataText(c.file)));
        EXPECT_NE(engine->loadError.find(c.fault), std::string::npos) << engine->loadError;
        EXPECT_EQ(engine->title, "");
        EXPECT_FALSE(engine->HexHasUnits(1, 1)) << "nothing of the file or the battle before";
        // A reset leaves one script, not none, in keeping with the rule that a count below 1 is a
        // fault. The table and the count must agree, as the count is used to walk the table.
        EXPECT_EQ(engine->aiScriptCount, 1);
        EXPECT_EQ(static_cast<int>(engine->aiScripts.size()), 1);
    }
}

// Values that later index a table, a list or a grid are checked as they are read.
TEST_F(BattleFileTest, ValuesOutOfRangeFailTheRead) {
    struct Case {
        const char* fault;
        const char* from;
        const char* to;
    };
    // Each row changes one value and leaves the rest of the scenario good. The text around the
    // value goes with it to pick out the right line. The map has columns 0 to 7 and rows 0 to 4,
    // so \"8 0\", \"0 5\" and \"2 9\" are just off it or beyond.
    const Case cases[] = {
        {"selected script past the count", "\n2 1\n", "\n2 2\n"},
        {"negative selected script", "\n2 1\n", "\n2 -1\n"},
        {"spotted side 2", "8 5 1 0 2\n", "8 5 1 2 2\n"},
        {"spotted level 3", "8 5 1 0 2\n", "8 5 1 0 3\n"},
        {"side to move 2", "1810 5 2 8 0 0 0 1 6\n", "1810 5 2 8 0 2 0 1 6\n"},
        {"phase 4", "1810 5 2 8 0 0 0 1 6\n", "1810 5 2 8 0 0 4 1 6\n"},
        {"month 13 of the clock", "1810 5 2 8 0 0 0 1 6\n", "1810 13 2 8 0 0 0 1 6\n"},
        {"day 32 of a release", "4 1810 5 2 10 0", "4 1810 5 32 10 0"},
        {"minute 60 of a script order", "3 1810 5 2 9 0 0 4 3", "3 1810 5 2 9 60 0 4 3"},
        {"season 4", "91363722 0 1\n", "91363722 4 1\n"},
        {"negative weather", "91363722 0 1\n", "91363722 0 -1\n"},
        {"objective owner 2", "7 6 0 25 0\n", "7 6 0 25 2\n"},
        {"objective owner -2", "7 6 0 25 0\n", "7 6 0 25 -2\n"},
        {"supply force 5", "15 7 2 0\n", "15 7 2 5\n"},
        {"bridge direction 3", "11 3 2 16 150\n", "11 3 2 3 150\n"},
        {"breastworks 64", "10 5 1 48\n", "10 5 1 64\n"},
        {"fortification 4", "14 6 0 3\n", "14 6 0 4\n"},
        {"facing 0", "1 3.2 16 16 700", "1 3.2 0 16 700"},
        {"script order kind 5", "0 4 3\nTest", "0 4 5\nTest"},
        {"alternative arrival hex off the map", "    0 4 40\n", "    0 5 40\n"},
        {"reinforcement hex off the map", "50 0 0 0 2 1\n", "50 0 0 -1 2 1\n"},
        {"arrived stack off the map", "5 1 0 7 0 1\n", "5 1 0 8 0 1\n"},
        {"lost leader off the map", "262144 0 2 1 0 0\n", "262144 0 2 5 0 0\n"},
        {"lost leader of no record", "3 1.1 2 2 5", "3 0 2 2 5"},
        {"release of no record", "100 1.2 0\n", "100 1.9 0\n"},
        {"withdrawal of no record", "100 1.2.3\n", "100 7\n"},
        {"casualties of a hex off the map", "9 2 2 30", "9 2 9 30"},
        {"negative unit count of a stack", "0 7 0 1\n", "0 7 0 -1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        EXPECT_FALSE(Read(Replaced(Scenario(), c.from, c.to)));
    }
}

TEST_F(BattleFileTest, ATextCutShortAtAnyLineFails) {
    const std::string text = BattlePart();
    // Starting at size - 2 passes over the text's own last line break, so this finds the break in
    // front of the last line, where the loop ends.
    const std::size_t lastLine = text.rfind('\n', text.size() - 2);
    for (std::size_t end = text.find('\n'); end < lastLine; end = text.find('\n', end + 1)) {
        SCOPED_TRACE(text.substr(0, end));
        // The + 1 keeps the line break, so each text ends in a whole line and fails for what is
        // missing after it, not for a broken number.
        EXPECT_FALSE(Read(text.substr(0, end + 1)));
    }
}

// The count is believed only as far as the text goes: no allocation by it (a
// read that sized its table by the count would exhaust memory under the
// sanitizer, and a hang would meet the test runner's time limit).
TEST_F(BattleFileTest, AHugeScriptCountFailsAtTheEndOfTheText) {
    // 2000000000 still fits an int, so the number itself is read without fault and the failure has
    // to come from the scripts that do not follow.
    EXPECT_FALSE(Read(Replaced(Scenario(), "\n2 1\n", "\n2000000000 1\n")));
    EXPECT_FALSE(engine->loadError.empty());
}

// The action log ends a record at "|": no text of a battle state may hold one.
TEST_F(BattleFileTest, TitleAndScriptNamesLoseTheRecordMark) {
    std::string text = Replaced(Scenario(), "Tiny Crossing\n", "Tiny|Crossing|\n");
    text = Replaced(text, "1 Hold the Ford\n", "1 Hold|the Ford\n");
    ASSERT_TRUE(Read(text)) << engine->loadError;
    // Each mark becomes one space, the one at the end as well, so the title keeps its length.
    EXPECT_EQ(engine->title, "Tiny Crossing ");
    EXPECT_EQ(engine->aiScripts[0].name, "Hold the Ford");
    // Set past the reader, so the save has to take the mark out by itself.
    engine->aiScripts[1].name = "Rush|the Village";
    EXPECT_EQ(SaveText(*engine).find('|'), std::string::npos);
}

TEST_F(BattleFileTest, ScriptOrdersOffTheMapOrOfNoRecordAreDropped) {
    std::string text = Replaced(Scenario(), "2 Rush the Village\n1.2 1810 5 2 8 0 6 0 4\n",
                                "4 Rush the Village\n1.9 1810 5 2 8 0 6 0 4\n"
                                "1.2 1810 5 2 8 0 6 9 4\n1.2 1810 5 2 8 0 6 0 4\n");
    text = Replaced(text, "\n1 Hold the Ford\n", "\n1 \n");
    ASSERT_TRUE(Read(text)) << engine->loadError;
    EXPECT_EQ(engine->aiScripts[0].name, "A/I Script #0");
    const List<AIScriptOrder>& orders = engine->aiScripts[1].orders;
    ASSERT_EQ(ListCount(orders), 2);
    EXPECT_EQ(ListAt(orders, 1)->value.target, Hex(6, 0));
    // The order for 1.9 has no record and uses up no number. The one at (6, 9) is number 1 and is
    // dropped, so (6, 0) is number 2 and the last order of the file number 3.
    EXPECT_EQ(ListAt(orders, 1)->value.sequence, 2) << "the order off the map kept its number";
    EXPECT_EQ(ListAt(orders, 2)->value.sequence, 3);
}

TEST_F(BattleFileTest, UnitsOfNoRecordAreLeftOutOfTheMap) {
    // The unit of 9.9 also names a hex off the map, and the read still succeeds: a unit of no
    // record is dropped without its hex counting as a fault.
    ASSERT_TRUE(Read(Replaced(Scenario(), "1 3.2 16 16 700 0 0 0 0 5 1\n",
                              "1 0 16 16 700 0 0 0 0 5 1\n1 9.9 1 1 1 0 0 0 0 9 9\n")))
        << engine->loadError;
    EXPECT_FALSE(engine->HexHasUnits(5, 1));
}

TEST_F(BattleFileTest, ANewBattleKeepsTheOrdersOfOneScriptOnly) {
    std::istringstream in(Scenario());
    CharString report;
    List<Hex> hexes;
    List<Arrival> arrivals;
    List<int> released;
    List<int> withdrawn;
    ASSERT_TRUE(engine->NewBattle(in, report, hexes, arrivals, released, withdrawn));
    // Taken after the call, since starting the battle may choose the script. Both scripts of the
    // file have orders, so the loop shows that the others were emptied and the kept one was not.
    const int kept = engine->aiScriptSelected;
    for (int i = 0; i < engine->aiScriptCount; ++i) {
        EXPECT_EQ(engine->aiScripts[static_cast<std::size_t>(i)].orders.IsEmpty(), i != kept) << i;
    }
    // The scenario does have a removed entry, so an empty list here is the work of NewBattle.
    // Names of scripts stay even where their orders go.
    EXPECT_TRUE(engine->removed.IsEmpty());
    EXPECT_EQ(engine->aiScripts[0].name, "Hold the Ford");
}

} // namespace
