/*
 * Checks how a unit, a stack and a lost leader are written as text and read back, and how a unit
 * answers for its formation, facing, name and command. Units are built from records of a small
 * battle's order of battle, named by paths such as 1.2.2. The stack and lost-leader texts hold the
 * unit text inside them, so a change to the unit's fields reaches all three. Reading those two
 * also takes a version number, and older versions carry fewer fields.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/clock/Clock.h"
#include "src/Units/Item.h"
#include "src/Units/LostLeader.h"
#include "src/Units/UnitStack.h"
#include "src/Units/UnitState.h"
#include "src/util/Dice.h"
#include "tests/support/SmallBattle.h"

using testing_support::MakeSmallBattle;
using testing_support::Record;

namespace {

class UnitStateTest : public ::testing::Test {
protected:
    // oob refers into the battle that engine owns, so engine must stay declared first: members are
    // set up in the order of their declaration.
    std::unique_ptr<Control> engine = MakeSmallBattle(4, 4);
    const OrderOfBattle& oob = engine->orderOfBattle;

    std::string Text(const UnitState& unit) {
        std::ostringstream out;
        UnitStateText(unit, out, oob);
        return out.str();
    }
    // The stream is made anew for each call, so text left unread is dropped; a test that cares
    // about the rest needs its own stream.
    bool ReadText(const std::string& text, UnitState& unit, bool secondFlags = true) {
        std::istringstream in(text);
        return unit.Read(in, oob, secondFlags);
    }
};

TEST_F(UnitStateTest, NewUnitTakesFullStrengthAndColumnForLeadersCavalryAndSupply) {
    struct Case {
        const char* path;
        int strength;
        std::uint32_t flags;
    } cases[] = {
        {"1.2.1", 3, UnitFlag::Column},   // leader
        {"1.2.2", 600, 0},                // infantry
        {"1.2.3", 400, UnitFlag::Column}, // cavalry
        {"1.2.4", 8, 0},                  // artillery
        {"2", 500, UnitFlag::Column},     // supply
    };
    for (const Case& c : cases) {
        // No text is read here: strength, the Column flag and the Up directions come from the
        // constructor and the record alone.
        UnitState unit(Record(*engine, c.path));
        EXPECT_EQ(unit.strength, c.strength) << c.path;
        EXPECT_EQ(unit.flags, c.flags) << c.path;
        EXPECT_EQ(unit.facing, Direction(Direction::Up));
        EXPECT_EQ(unit.position, Direction(Direction::Up));
    }
}

TEST_F(UnitStateTest, TextRoundTripKeepsEveryFieldButTheMeleeDeclaration) {
    UnitState unit(Record(*engine, "1.2.2"));
    unit.facing = Direction::DownLeft;
    unit.position = Direction::UpRight;
    unit.strength = 450;
    unit.value16 = 310;
    unit.value20 = 3;
    // The top bit shows that flags are written unsigned: 0x80000000 plus 4096 for Disordered gives
    // 2147487744, while DeclaredMelee is left out of the text.
    unit.flags = UnitFlag::Disordered | UnitFlag::DeclaredMelee | 0x80000000u;
    unit.flags2 = UnitFlag::NewDisorder2;
    EXPECT_EQ(Text(unit), "1.2.2 16 2 450 310 3 2147487744 8");

    UnitState back;
    ASSERT_TRUE(ReadText(Text(unit), back));
    EXPECT_EQ(back.item, unit.item);
    EXPECT_EQ(back.facing, unit.facing);
    EXPECT_EQ(back.position, unit.position);
    EXPECT_EQ(back.strength, 450);
    EXPECT_EQ(back.value16, 310);
    EXPECT_EQ(back.value20, 3);
    EXPECT_EQ(back.flags, unit.flags & ~UnitFlag::DeclaredMelee);
    EXPECT_EQ(back.flags2, unit.flags2);
}

TEST_F(UnitStateTest, ReadAppliesTheStrengthAndDirectionRules) {
    // The three numbers after the path are facing, position and strength. Directions are single
    // bits, from 1 for Up clockwise to 32 for Up-Left, with 64 for none. A strength of 0 in the
    // text means full strength while a negative one gives 0, so the two must not be merged into
    // one clamp. The leader's full strength is 3, yet his 9 is not cut.
    struct Case {
        const char* text;
        int strength;
        int facing;
    } cases[] = {
        {"1.2.2 64 64 100 0 0 0 0", 100, Direction::Up}, // none becomes Up
        {"1.2.2 8 4 0 0 0 0 0", 600, Direction::Down},   // 0 is full strength
        {"1.2.2 1 1 -20 0 0 0 0", 0, Direction::Up},     // negative is 0
        {"1.2.2 1 1 900 0 0 0 0", 600, Direction::Up},   // cut to full strength
        {"1.2.1 1 1 9 0 0 0 0", 9, Direction::Up},       // a leader keeps his value
        {"0 32 1 70 0 0 0 0", 70, Direction::UpLeft},    // no record
    };
    for (const Case& c : cases) {
        UnitState unit;
        ASSERT_TRUE(ReadText(c.text, unit)) << c.text;
        EXPECT_EQ(unit.strength, c.strength) << c.text;
        EXPECT_EQ(unit.facing.Value(), c.facing) << c.text;
    }
    // Path 0 stands for no record: the read succeeds and leaves item null, so a caller must be
    // ready for that.
    UnitState none;
    ASSERT_TRUE(ReadText("0 1 1 5 0 0 0 0", none));
    EXPECT_EQ(none.item, nullptr);
}

// A facing that is not a single hexside (or none) used to be stored and then
// index six-entry tables.
TEST_F(UnitStateTest, ReadFailsOnFormationsBadDirectionsAndShortTexts) {
    // Each row must fail the whole read. A direction needs exactly one bit: 3 is 1 + 2, 0 has
    // none, and 128 lies past the 64 for none.
    const char* bad[] = {
        "1.2 1 1 100 0 0 0 0",   // a brigade is not a unit
        "1.2.2 3 1 100 0 0 0 0", // two hexsides
        "1.2.2 0 1 100 0 0 0 0", "1.2.2 128 1 100 0 0 0 0", "1.2.2 -1 1 100 0 0 0 0",
        "1.2.2 1 5 100 0 0 0 0", // position too
        "1.2.2 1 1 100 0 0",     // ends early
        "1.2.2 1 1 100 0 0 x 0",
    };
    for (const char* text : bad) {
        UnitState unit;
        EXPECT_FALSE(ReadText(text, unit)) << text;
    }
}

TEST_F(UnitStateTest, SecondFlagsAreReadOnlyWhenAsked) {
    UnitState unit;
    // 4096 is the first flags word. When the second is not asked for, the read has to stop there,
    // or it would eat into the path that follows.
    std::istringstream in("1.2.2 1 1 100 0 0 4096 1.2.3");
    ASSERT_TRUE(unit.Read(in, oob, false));
    EXPECT_EQ(unit.flags2, 0u);
    std::string rest;
    in >> rest;
    EXPECT_EQ(rest, "1.2.3");
}

TEST_F(UnitStateTest, CommanderNames) {
    UnitState leader(Record(*engine, "1.2.6"));
    EXPECT_STREQ(CommanderName(leader).c_str(), "Colonel Morel");
    // The flag outranks the record: both the name and the quality change with it.
    leader.flags |= UnitFlag::AnonymousLeader;
    EXPECT_STREQ(CommanderName(leader).c_str(), "Col. Anonymous");
    EXPECT_EQ(leader.Quality(), 1);
    EXPECT_STREQ(CommanderName(UnitState()).c_str(), "None");
}

TEST_F(UnitStateTest, ActionSeedTakesTheCommanderNameStrengthFatigueAndFlags) {
    // An anonymous leader seeds with the name shown for him, not his record's.
    Clock::Fix(Clock::MakeLocalTime(2024, 3, 5, 10, 0, 0, 0));
    UnitState leader(Record(*engine, "1.2.6"));
    leader.flags |= UnitFlag::AnonymousLeader;
    leader.strength = 3;
    leader.value16 = 12;
    // The seed of a unit must equal the seed of its plain values; name, strength, value16 and
    // flags stand here in that order.
    const ActionSeedUnit shown{"Col. Anonymous", 3, 12, leader.flags};
    EXPECT_EQ(ActionSeed(leader, 1, 2, 3, 4, 9), ActionSeed(shown, 1, 2, 3, 4, 9));
    const ActionSeedUnit none{"None", 0, 0, 0};
    EXPECT_EQ(ActionSeed(UnitState(), 1, 2, 3, 4, 9), ActionSeed(none, 1, 2, 3, 4, 9));
    EXPECT_NE(ActionSeed(leader, 1, 2, 3, 4, 9), ActionSeed(UnitState(), 1, 2, 3, 4, 9));
    // The fixed clock would outlast this test, so the system clock is put back. The checks above
    // are EXPECT, which carry on after a failure, so this line is still reached.
    Clock::UseSystemClock();
}

TEST_F(UnitStateTest, FormationTogglesAndDisorder) {
    UnitState unit(Record(*engine, "1.2.2"));
    // Square and Column exclude each other: setting one takes the other off, and going into column
    // ends a charge as well.
    unit.ToggleSquare();
    unit.flags |= UnitFlag::Charging;
    unit.ToggleColumn();
    EXPECT_TRUE(unit.Has(UnitFlag::Column));
    EXPECT_FALSE(unit.Has(UnitFlag::Square | UnitFlag::Charging));
    unit.ToggleSquare();
    EXPECT_TRUE(unit.Has(UnitFlag::Square));
    EXPECT_FALSE(unit.Has(UnitFlag::Column));

    // flags2 marks a fresh disorder only. The first call sets the mark, the second takes it off,
    // and the third does not bring it back.
    unit.SetDisordered(true);
    EXPECT_TRUE(unit.Has(UnitFlag::Disordered));
    EXPECT_EQ(unit.flags2, UnitFlag::NewDisorder2);
    unit.SetDisordered(false);
    EXPECT_EQ(unit.flags2, 0u);
    unit.SetDisordered(true); // already disordered: not new
    EXPECT_EQ(unit.flags2, 0u);

    // In bits the facing runs 1, 8, 16, then back over 8 to 4: a half turn, one side clockwise,
    // two sides counter-clockwise.
    unit.facing = Direction::Up;
    unit.AboutFace();
    EXPECT_EQ(unit.facing, Direction(Direction::Down));
    unit.TurnClockwise();
    EXPECT_EQ(unit.facing, Direction(Direction::DownLeft));
    unit.TurnCounterClockwise();
    unit.TurnCounterClockwise();
    EXPECT_EQ(unit.facing, Direction(Direction::DownRight));
}

TEST_F(UnitStateTest, FormationAndCommand) {
    Item* division = Record(*engine, "1");
    Item* brigade = Record(*engine, "1.2");
    Item* infantry = Record(*engine, "1.2.2");

    UnitState divisionCommander(Record(*engine, "1.1"));
    UnitState brigadier(Record(*engine, "1.2.1"));
    UnitState colonel(Record(*engine, "1.2.6"));
    UnitState battalion(infantry);

    // The formation is the record above the unit's own, for leaders as well as troops, so 1.2.1
    // and 1.2.2 both give 1.2.
    EXPECT_EQ(battalion.Formation(), brigade);
    EXPECT_EQ(brigadier.Formation(), brigade);
    EXPECT_TRUE(brigadier.IsCommandingLeader());
    EXPECT_FALSE(colonel.IsCommandingLeader());
    EXPECT_TRUE(brigadier.DirectlyCommands(infantry));
    EXPECT_FALSE(divisionCommander.DirectlyCommands(infantry));
    EXPECT_TRUE(divisionCommander.DirectlyCommandsParentOf(brigade));
    // CommandsBelow leaves out direct members: 1.2.2 is two levels under division 1, so the
    // division's commander passes, while the brigadier has it in his own brigade and fails.
    EXPECT_TRUE(divisionCommander.CommandsBelow(infantry));
    EXPECT_FALSE(brigadier.CommandsBelow(infantry));

    // An attached brigadier commands the division above his brigade.
    brigadier.flags |= UnitFlag::AttachedLeader;
    EXPECT_EQ(brigadier.Formation(), division);
    EXPECT_TRUE(brigadier.CommandsBelow(infantry));

    // A top-level record is its own formation.
    EXPECT_EQ(UnitState(Record(*engine, "2")).Formation(), Record(*engine, "2"));
    EXPECT_TRUE(battalion.IsFormedInfantry());
    battalion.flags |= UnitFlag::Column;
    EXPECT_FALSE(battalion.IsFormedInfantry());
}

TEST_F(UnitStateTest, StackTextRoundTripAndOldForms) {
    UnitStack stack;
    stack.tag = 7;
    stack.hex = Hex(2, 3);
    UnitState cavalry(Record(*engine, "1.2.3"));
    cavalry.facing = Direction::Down;
    UnitState infantry(Record(*engine, "1.2.2"));
    infantry.flags = UnitFlag::Skirmisher;
    ListAppend(stack.units, cavalry);
    ListAppend(stack.units, infantry);

    // The first line holds tag, x, y and the number of units, then each unit has an indented line.
    // The infantry's Skirmisher flag is written alone as 8388608; reading adds 262144 for Column,
    // so this unit does not come back unchanged.
    std::ostringstream out;
    UnitStackText(stack, out, oob);
    EXPECT_EQ(out.str(), "7 2 3 2\n    1.2.3 8 1 400 0 0 262144 0\n"
                         "    1.2.2 1 1 600 0 0 8388608 0\n");

    UnitStack back;
    std::istringstream in(out.str());
    ASSERT_TRUE(back.Read(in, oob, 14));
    EXPECT_EQ(back.tag, 7);
    EXPECT_EQ(back.hex, Hex(2, 3));
    ASSERT_EQ(ListCount(back.units), 2);
    // A detachment stands in column.
    EXPECT_EQ(ListAt(back.units, 2)->value.flags, UnitFlag::Skirmisher | UnitFlag::Column);

    // The version 3 form has a facing after the count and then bare paths: 4 is Down-Right, and
    // the strength of 600 comes from the record.
    UnitStack old;
    std::istringstream oldText("1 0 0 2 4 1.2.2 1.2.1");
    ASSERT_TRUE(old.Read(oldText, oob, 3));
    ASSERT_EQ(ListCount(old.units), 2);
    EXPECT_EQ(ListAt(old.units, 1)->value.facing, Direction(Direction::DownRight));
    EXPECT_EQ(ListAt(old.units, 1)->value.strength, 600);

    // Path 0 is accepted for a lone unit but not in a stack. In the last row the first unit reads
    // well before the text ends, yet the list must still be empty after the failure.
    for (const char* bad : {"1 0 0 1 0 1 1 100 0 0 0 0", "1 0 0 1 9.9 1 1 100 0 0 0 0", "1 0 0 -1",
                            "1 0 0 2 1.2.2 1 1 100 0 0 0 0"}) {
        UnitStack failed;
        std::istringstream badText(bad);
        EXPECT_FALSE(failed.Read(badText, oob, 14)) << bad;
        EXPECT_TRUE(failed.units.IsEmpty()) << bad;
    }
}

TEST_F(UnitStateTest, LostLeaderRoundTripAndOldRecords) {
    LostLeader lost;
    lost.unit = UnitState(Record(*engine, "1.2.1"));
    lost.hex = Hex(1, 2);
    lost.kind = LostLeader::Captured;
    lost.replaced = true;
    std::ostringstream out;
    LostLeaderText(lost, out, oob);
    // After the unit's eight fields come x, y, kind and replaced: 1 and 2 for the hex, 2 for
    // Captured, 1 for true.
    EXPECT_EQ(out.str(), "1.2.1 1 1 3 0 0 262144 0 1 2 2 1");

    LostLeader back;
    std::istringstream in(out.str());
    ASSERT_TRUE(back.Read(in, oob, 14));
    EXPECT_EQ(back.unit.item, lost.unit.item);
    EXPECT_EQ(back.hex, Hex(1, 2));
    EXPECT_EQ(back.kind, LostLeader::Captured);
    EXPECT_TRUE(back.replaced);

    // Version 1 has no second flags word, kind or replaced, so the 4 and 5 after the flags are the
    // hex and the rest takes its defaults.
    LostLeader old;
    std::istringstream oldText("1.2.1 1 1 3 0 0 0 4 5");
    ASSERT_TRUE(old.Read(oldText, oob, 1));
    EXPECT_EQ(old.hex, Hex(4, 5));
    EXPECT_EQ(old.kind, LostLeader::Killed);
    EXPECT_FALSE(old.replaced);

    // The first row has a kind of 3 and the second a replaced value of 2, both out of range.
    for (const char* bad : {"1.2.1 1 1 3 0 0 0 0 1 2 3 0", "1.2.1 1 1 3 0 0 0 0 1 2 0 2"}) {
        LostLeader failed;
        std::istringstream badText(bad);
        EXPECT_FALSE(failed.Read(badText, oob, 14)) << bad;
    }
}

} // namespace
