// The engine texts that messages carry between machines: the state of one hex,
// the lost leaders, the side totals; and the A/I script text.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "src/Units/Item.h"
#include "tests/support/SmallBattle.h"

using namespace testing_support;

namespace {

class StateTextsTest : public ::testing::Test {
protected:
    // The text doesn't include the hex's own coordinates, so the reader has to be told where to
    // put it.
    std::string HexText(Forces& f, Hex hex) {
        std::ostringstream out;
        f.HexStateRecord(out, hex);
        return out.str();
    }
    bool ReadHex(Forces& f, Hex hex, const std::string& text, bool applySpotting = true) {
        std::istringstream in(text);
        return f.ReadHexState(hex, in, applySpotting);
    }
    // A hex with every value of the record set.
    void Fill(Forces& f, Hex hex) {
        // Gives the fields values that differ from those of an empty hex, so a field lost on the
        // way shows up in the comparison.
        Place(f, "1.2.1", hex.x, hex.y);
        Place(f, "1.2.2", hex.x, hex.y).flags2 = 0x8;
        f.spotted[0](hex.x, hex.y) = 1;
        f.spotted[1](hex.x, hex.y) = 2;
        f.objectives(hex.x, hex.y).owner = 1;
        f.hexWord(hex.x, hex.y) = 0x100;
        f.arrivalSpent(hex.x, hex.y) = 6;
        f.SetCasualtyWord(hex.x, hex.y, 1, 120);
        // The set has one bit for each hex side; 0x21 is bits 0 and 5.
        f.breastworks(hex.x, hex.y) = DirectionSet(0x21);
        f.bridges(hex.x, hex.y) = BridgeRecord{Direction(Direction::Down), 90};
    }

    std::unique_ptr<Control> engine = MakeSmallBattle(6, 5);
    // Plays the receiving machine. It is built from the same order of battle, because units travel
    // as paths that must name the same records on both sides.
    std::unique_ptr<Control> other = MakeSmallBattle(6, 5);
};

TEST_F(StateTextsTest, AnEmptyHexWritesItsCountAndTheOtherFields) {
    // In order: unit count, the spotted level of each side, and the owner, where -1 is no force.
    // The hex word is fifth and the breastworks are ninth. The 64 is what a hex without a bridge
    // writes as its direction.
    EXPECT_EQ(HexText(*engine, Hex(2, 2)), "0 0 0 -1 0 0 0 0 0 64 0");
}

TEST_F(StateTextsTest, AHexStateCarriesEverythingToTheOtherMachine) {
    Fill(*engine, Hex(1, 3));
    const std::string text = HexText(*engine, Hex(1, 3));
    // Puts a unit in the target hex beforehand: two units afterwards, not three, show that the old
    // stack was dropped.
    Place(*other, "3.2", 4, 0);
    ASSERT_TRUE(ReadHex(*other, Hex(4, 0), text));
    // Writing the received hex again compares the whole record at once.
    EXPECT_EQ(HexText(*other, Hex(4, 0)), text);
    EXPECT_EQ(ListCount(other->stacks(4, 0)), 2) << "the stack is replaced";
    EXPECT_EQ(ListAt(other->stacks(4, 0), 2)->value.flags2, 0x8u);
    EXPECT_EQ(other->arrivalSpent(4, 0), 6) << "the arrival counter rides with the hex word";
}

TEST_F(StateTextsTest, SpottingIsTakenOverOnlyWhenAsked) {
    Fill(*engine, Hex(1, 3));
    other->spotted[0](1, 3) = 2;
    // The levels are still read from the text, as the fields after them must line up; they just
    // aren't stored.
    ASSERT_TRUE(ReadHex(*other, Hex(1, 3), HexText(*engine, Hex(1, 3)), false));
    EXPECT_EQ(other->spotted[0](1, 3), 2);
    EXPECT_EQ(other->spotted[1](1, 3), 0);
    EXPECT_EQ(other->objectives(1, 3).owner, 1);
}

TEST_F(StateTextsTest, AVersion12StateHasOneSpottedLevelForBothSides) {
    other->writeVersion = 12;
    // After the unit comes a single spotted level, 2, then the owner 0 and the hex word 7. Read as
    // the newer layout, each later value would slip by one place.
    ASSERT_TRUE(ReadHex(*other, Hex(0, 0), "1 3.2 1 1 700 0 0 0 2 0 7 0 0 0 0 64 0"));
    EXPECT_EQ(other->spotted[0](0, 0), 2);
    EXPECT_EQ(other->spotted[1](0, 0), 2);
    EXPECT_EQ(other->hexWord(0, 0), 7);
    EXPECT_EQ(ListCount(other->stacks(0, 0)), 1);
}

TEST_F(StateTextsTest, ARecordOutOfRangeOrCutShortFails) {
    struct Case {
        const char* fault;
        Hex hex;
        const char* text;
    };
    // Each text breaks one rule. A map 6 wide ends at column 5; spotted levels stop at 2; the
    // owner is -1, 0 or 1; six sides give breastworks of at most 63; and 3 sets two direction bits
    // where a bridge has one.
    const Case cases[] = {
        {"hex off the map", Hex(6, 0), "0 0 0 -1 0 0 0 0 0 64 0"},
        {"negative unit count", Hex(0, 0), "-1 0 0 -1 0 0 0 0 0 64 0"},
        {"a unit that names a formation", Hex(0, 0), "1 1.2 1 1 10 0 0 0 0 0 0 -1 0 0 0 0 0 64 0"},
        {"spotted level 3", Hex(0, 0), "0 3 0 -1 0 0 0 0 0 64 0"},
        {"owner of no force", Hex(0, 0), "0 0 0 2 0 0 0 0 0 64 0"},
        {"breastworks past six sides", Hex(0, 0), "0 0 0 -1 0 0 0 0 64 64 0"},
        {"bridge of two sides", Hex(0, 0), "0 0 0 -1 0 0 0 0 0 3 0"},
        {"cut short", Hex(0, 0), "0 0 0 -1 0 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        EXPECT_FALSE(ReadHex(*other, c.hex, c.text));
    }
}

TEST_F(StateTextsTest, ValuesBeforeAFailureAreKept) {
    other->breastworks(0, 0) = DirectionSet(4);
    // The 99 in the breastworks place is above 63 and stops the reading. Values are stored as they
    // are read, so a caller that gets false is left with a partly changed hex.
    EXPECT_FALSE(ReadHex(*other, Hex(0, 0), "0 1 1 1 9 0 0 0 99"));
    EXPECT_EQ(other->hexWord(0, 0), 9);
    EXPECT_EQ(other->spotted[1](0, 0), 1);
    EXPECT_EQ(other->breastworks(0, 0).Value(), 4);
}

TEST_F(StateTextsTest, LostLeadersTravelAsACountAndOneRecordALine) {
    LostLeader leader;
    leader.unit = UnitState(Record(*engine, "1.2.1"));
    leader.hex = Hex(2, 3);
    leader.kind = LostLeader::Captured;
    ListAppend(engine->lostLeaders, leader);
    // The same variable can be changed for the second record because the list holds its own copy;
    // the first line of the text still has hex 2 3 and 0 at the end.
    leader.hex = Hex(-1, -1);
    leader.replaced = true;
    ListAppend(engine->lostLeaders, leader);
    std::ostringstream out;
    engine->WriteLostLeaders(out);
    // After the unit each line has the hex, the kind of loss and the replaced mark.
    EXPECT_EQ(out.str(),
              "2\n1.2.1 1 1 3 0 0 262144 0 2 3 2 0\n1.2.1 1 1 3 0 0 262144 0 -1 -1 2 1\n");

    std::istringstream in(out.str());
    ASSERT_TRUE(other->ReadLostLeaders(in));
    ASSERT_EQ(ListCount(other->lostLeaders), 2);
    EXPECT_TRUE(ListAt(other->lostLeaders, 2)->value.replaced);

    // The count promises three, but the second record names a formation instead of a leader. The
    // list from the earlier read is discarded too, so just the one good record remains.
    std::istringstream broken("3\n1.2.1 1 1 3 0 0 262144 0 2 3 2 0\n1.2 1 1 3 0 0 0 0 2 3 0 0\n");
    EXPECT_FALSE(other->ReadLostLeaders(broken));
    EXPECT_EQ(ListCount(other->lostLeaders), 1) << "up to the first record that fails";
}

TEST_F(StateTextsTest, SideTotalsAreAmmunitionThenTheLossCounters) {
    engine->ammunition[0] = 40;
    engine->ammunition[1] = 55;
    for (int k = 0; k < 8; ++k) {
        // Gives 1, 11, 21 and so on to 71, all different, so counters written in the wrong order
        // can't go unnoticed.
        engine->losses[k] = 10 * k + 1;
    }
    std::ostringstream out;
    engine->WriteSideTotals(out);
    EXPECT_EQ(out.str(), "40 55\n1 11 21 31 41 51 61 71\n");
    std::istringstream in(out.str());
    ASSERT_TRUE(other->ReadSideTotals(in));
    EXPECT_EQ(other->ammunition[1], 55);
    EXPECT_EQ(other->losses[7], 71);

    // Both ammunition values are there and only the loss counters run out. Ammunition stays at 40
    // because nothing is stored until the whole text has been read, unlike a hex state.
    std::istringstream cut("1 2\n3 4 5");
    EXPECT_FALSE(other->ReadSideTotals(cut));
    EXPECT_EQ(other->ammunition[0], 40) << "a text cut short changes nothing";
}

TEST_F(StateTextsTest, ClearingTheCurrentScriptLeavesTheOthers) {
    engine->aiScripts.resize(3);
    for (AIScript& script : engine->aiScripts) {
        ListAppend(script.orders, AIScriptOrder());
    }
    engine->aiScriptCount = 3;
    // The selection counts from 0, so this is the middle script.
    engine->aiScriptSelected = 1;
    engine->ClearCurrentAIScript();
    EXPECT_FALSE(engine->aiScripts[0].orders.IsEmpty());
    EXPECT_TRUE(engine->aiScripts[1].orders.IsEmpty());
    EXPECT_FALSE(engine->aiScripts[2].orders.IsEmpty());
}

TEST_F(StateTextsTest, AScriptWithoutANameIsNamedByItsIndex) {
    AIScript script;
    // The first line has the order count but no name, so the last argument of Read, 2, supplies
    // it.
    std::istringstream in("1\n1.2 1810 5 2 8 0 3 3 4\n");
    ASSERT_TRUE(script.Read(in, engine->orderOfBattle, true, 2));
    EXPECT_EQ(script.name, "A/I Script #2");
    std::ostringstream out;
    AIScriptText(script, out, engine->orderOfBattle);
    // The order is written without its number, as an order numbered 1 in first place gets that
    // number on reading anyway.
    EXPECT_EQ(out.str(), "1 A/I Script #2\n1.2 1810 5 2 8 0 3 3 4\n");
}

TEST_F(StateTextsTest, AnOrderOfNoRecordIsDroppedAndTheNextTakesTheNextNumber) {
    AIScript script;
    // The count of 3 includes the order for 9.1, which is in no order of battle. Its line is read
    // and skipped without using up a number, so the other two become 1 and 2.
    std::istringstream in("3 Left Hook\n9.1 1810 5 2 8 0 3 3 4\n1.2 1810 5 2 8 0 3 3 4\n"
                          "3 1810 5 2 9 0 1 1 0\n");
    ASSERT_TRUE(script.Read(in, engine->orderOfBattle, true, 0));
    ASSERT_EQ(ListCount(script.orders), 2);
    EXPECT_EQ(ListAt(script.orders, 1)->value.sequence, 1);
    EXPECT_EQ(ListAt(script.orders, 2)->value.sequence, 2);
    EXPECT_EQ(ListAt(script.orders, 2)->value.date, Date(1810, 5, 2, 9, 0));
}

// Orders used up by the planning leave the script before a save; the orders
// after them keep their numbers through the save and the read, or the order
// book would sort differently after a reload.
TEST_F(StateTextsTest, AScriptOrderKeepsItsNumberThroughASave) {
    AIScript script;
    std::istringstream in("3 Left Hook\n1.2 1810 5 2 8 0 3 3 4\n3 1810 5 2 9 0 1 1 0\n"
                          "1.2 1810 5 2 10 0 2 2 1\n");
    ASSERT_TRUE(script.Read(in, engine->orderOfBattle, true, 0));
    // Leaves orders 2 and 3 in places 1 and 2, so place and number no longer agree.
    ListRemove(script.orders, ListAt(script.orders, 1));
    std::ostringstream out;
    AIScriptText(script, out, engine->orderOfBattle);
    // The number is added at the end of each line where it differs from the place; without it the
    // orders would come back as 1 and 2.
    EXPECT_EQ(out.str(), "2 Left Hook\n3 1810 5 2 9 0 1 1 0 2\n1.2 1810 5 2 10 0 2 2 1 3\n");
    AIScript again;
    std::istringstream back(out.str() + "The designer\n");
    ASSERT_TRUE(again.Read(back, engine->orderOfBattle, true, 0));
    ASSERT_EQ(ListCount(again.orders), 2);
    EXPECT_EQ(ListAt(again.orders, 1)->value.sequence, 2);
    EXPECT_EQ(ListAt(again.orders, 2)->value.sequence, 3);
    std::string rest;
    // The optional number is looked for only up to the line end, which stays in the stream. The
    // rest of that line is therefore empty, and the text after it is untouched.
    std::getline(back, rest);
    EXPECT_EQ(rest, "") << "the line end is left to the reader that follows";
}

TEST_F(StateTextsTest, AScriptOrderWithABadNumberAfterItsKindFails) {
    // A number after the kind has to be a single positive integer: zero, a negative, a letter and
    // a second number each make the whole read fail.
    for (const char* tail : {" 0", " -2", " x", " 2 3"}) {
        SCOPED_TRACE(tail);
        AIScript script;
        std::istringstream in(std::string("1 Left Hook\n1.2 1810 5 2 8 0 3 3 4") + tail + "\n");
        EXPECT_FALSE(script.Read(in, engine->orderOfBattle, true, 0));
    }
}

} // namespace
