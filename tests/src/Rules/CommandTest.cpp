// The command chain, leader ratings and undisorder of the side to move, and
// the command radius the map display draws.
#include <gtest/gtest.h>

#include <climits>

#include "platform/clock/Clock.h"
#include "tests/support/SmallBattle.h"

namespace {

using namespace testing_support;

// French (force 1, side 0), base ratings in the third place:
//   1       corps "1er Corps": 1.1 "General Vesquier" (5)
//   1.2     division "1re Division": 1.2.1 "General Morlaine" (4)
//   1.2.2   brigade "1re Brigade": 1.2.2.1 "General Dorvaux" (3), 1.2.2.2
//           "1er Ligne", 1.2.2.3 "2e Ligne", 1.2.2.4 skirmisher battalion
//   1.2.3   brigade "2e Brigade": 1.2.3.1 "General Sauvenne" (6), 1.2.3.2
//           "3e Ligne"
// British (force 0, side 1): 2 brigade, 2.1 "General Hale", 2.2 "Coldstream"
const char* const kCorpsOrderOfBattle = "2\n"
                                        "French C 1er Corps\n"
                                        "\tBegin\n"
                                        "\tL 5 5 5 General Vesquier\n"
                                        "\tD 1re Division\n"
                                        "\t\tBegin\n"
                                        "\t\tL 4 4 4 General Morlaine\n"
                                        "\t\tB 1re Brigade\n"
                                        "\t\t\tBegin\n"
                                        "\t\t\tL 3 3 3 General Dorvaux\n"
                                        "\t\t\tU 600 4 I M 0 0 1er Ligne\n"
                                        "\t\t\tU 500 4 I M 0 0 2e Ligne\n"
                                        "\t\t\tU 300 4 S M 0 0 Tirailleurs\n"
                                        "\t\t\tEnd\n"
                                        "\t\tB 2e Brigade\n"
                                        "\t\t\tBegin\n"
                                        "\t\t\tL 6 6 6 General Sauvenne\n"
                                        "\t\t\tU 600 4 I M 0 0 3e Ligne\n"
                                        "\t\t\tEnd\n"
                                        "\t\tEnd\n"
                                        "\tEnd\n"
                                        "British B Guards Brigade\n"
                                        "\tBegin\n"
                                        "\tL 4 5 4 General Hale\n"
                                        "\tU 700 5 G M 0 0 Coldstream\n"
                                        "\tEnd\n";

// The standard distances: command radius Corps 12, Division 8, Brigade 5;
// leader distance from a Corps superior 16, from a Division 10.
class CommandTest : public ::testing::Test {
protected:
    CommandTest() : engine(MakeRulesBattle(30, 30, kCorpsOrderOfBattle)) {
        Clock::Fix(Clock::MakeLocalTime(2024, 3, 5, 10, 0));
    }
    ~CommandTest() override { Clock::UseSystemClock(); }

    CharString Undisorder() {
        hexes = List<Hex>();
        return engine->Undisorder(hexes);
    }

    UnitState& Disordered(const char* path, int x, int y) {
        UnitState& unit = Place(*engine, path, x, y);
        unit.flags |= UnitFlag::Disordered;
        return unit;
    }

    std::unique_ptr<Control> engine;
    List<Hex> hexes;
};

TEST_F(CommandTest, ATopLeaderIsNeverOutOfCommand) {
    // The corps commander stands alone, far from everyone; his division
    // commander is 17 hexes from him (beyond 16), the brigadier 10 from his
    // division commander (not beyond 10).
    UnitState& corps = Place(*engine, "1.1", 2, 2);
    UnitState& division = Place(*engine, "1.2.1", 2, 19);
    UnitState& brigade = Place(*engine, "1.2.2.1", 2, 29);
    corps.flags |= UnitFlag::OutOfCommand;
    brigade.flags |= UnitFlag::OutOfCommand;
    Undisorder();
    EXPECT_FALSE(corps.Has(UnitFlag::OutOfCommand));
    EXPECT_TRUE(division.Has(UnitFlag::OutOfCommand));
    EXPECT_FALSE(brigade.Has(UnitFlag::OutOfCommand));

    // Without his superiors on the map the division commander heads the chain.
    ListClear(engine->stacks(2, 2));
    Undisorder();
    EXPECT_FALSE(division.Has(UnitFlag::OutOfCommand));

    // Without the division commander the brigadier answers to the corps
    // commander, 27 hexes off.
    Place(*engine, "1.1", 2, 2);
    ListClear(engine->stacks(2, 19));
    Undisorder();
    EXPECT_TRUE(brigade.Has(UnitFlag::OutOfCommand));
}

TEST_F(CommandTest, ARatingOfSixAlwaysPassesAndRatingsAreCapped) {
    // Sauvenne's base is 6: under a passing division commander his bonus
    // would lift him past 6, and no die beats 6.
    UnitState& division = Place(*engine, "1.2.1", 5, 5);
    UnitState& brigadier = Place(*engine, "1.2.3.1", 5, 6);
    for (int turn = 1; turn <= 40; ++turn) {
        SCOPED_TRACE(turn);
        engine->turn = turn;
        Undisorder();
        EXPECT_EQ(brigadier.strength, 6);
        EXPECT_FALSE(brigadier.Has(UnitFlag::Disordered));
        EXPECT_EQ(division.strength, 4);
    }
}

TEST_F(CommandTest, ALeaderHoldsHisRatingAndLosesAPointAtNight) {
    UnitState& corps = Place(*engine, "1.1", 5, 5);
    Undisorder();
    EXPECT_EQ(corps.strength, 5);
    SetClock(*engine, 23, 0);
    Undisorder();
    EXPECT_EQ(corps.strength, 4);
    // An anonymous leader's base is 1; at night he rates 0, never below.
    corps.flags |= UnitFlag::AnonymousLeader;
    Undisorder();
    EXPECT_EQ(corps.strength, 0);
    EXPECT_TRUE(corps.Has(UnitFlag::Disordered));
}

TEST_F(CommandTest, ABaseRatingAtEitherEndOfIntIsHeldToTheDie) {
    UnitState& corps = Place(*engine, "1.1", 5, 5);
    corps.item->value = INT_MAX;
    EXPECT_EQ(engine->LeaderRating(corps, Hex(5, 5), 1, 1), 2);
    EXPECT_EQ(corps.strength, 6);
    SetClock(*engine, 23, 0);
    corps.item->value = INT_MIN;
    EXPECT_EQ(engine->LeaderRating(corps, Hex(5, 5), 1, 1), 0);
    EXPECT_EQ(corps.strength, 0);
    EXPECT_TRUE(corps.Has(UnitFlag::Disordered));
}

TEST_F(CommandTest, TheChainCheckRepeatsForAFixedClock) {
    std::vector<UnitState*> leaders = {&Place(*engine, "1.1", 5, 5), &Place(*engine, "1.2.1", 5, 7),
                                       &Place(*engine, "1.2.2.1", 5, 9),
                                       &Place(*engine, "1.2.3.1", 7, 9)};
    std::vector<UnitState*> units = {&Disordered("1.2.2.2", 5, 10), &Disordered("1.2.2.3", 6, 10),
                                     &Disordered("1.2.3.2", 7, 10)};
    const auto snapshot = [&] {
        std::string text;
        for (const UnitState* unit : leaders) {
            text += std::to_string(unit->strength) + " " + std::to_string(unit->flags) + ";";
        }
        for (const UnitState* unit : units) {
            text += std::to_string(unit->flags) + ";";
        }
        return text;
    };
    const CharString first = Undisorder();
    const std::string after = snapshot();
    for (UnitState* unit : units) {
        unit->flags |= UnitFlag::Disordered;
    }
    EXPECT_EQ(Undisorder(), first);
    EXPECT_EQ(snapshot(), after);
}

TEST_F(CommandTest, ARatedLeaderInRangeLetsUnitsRecover) {
    // Sauvenne rates 6 by day: every die is within 6 + 1.
    Place(*engine, "1.2.3.1", 5, 5);
    UnitState& near = Disordered("1.2.3.2", 5, 10);
    EXPECT_EQ(Undisorder(), "***** 1 units undisordered out of 1 units checked *****\n");
    EXPECT_FALSE(near.Has(UnitFlag::Disordered));
    EXPECT_FALSE(near.Has(UnitFlag::OutOfCommand));
    ASSERT_EQ(ListCount(hexes), 1);
    EXPECT_EQ(ListAt(hexes, 1)->value, Hex(5, 10));

    // Six hexes away he is out of his radius of 5.
    ListClear(engine->stacks(5, 10));
    UnitState& far = Disordered("1.2.3.2", 5, 11);
    Undisorder();
    EXPECT_TRUE(far.Has(UnitFlag::OutOfCommand));
}

TEST_F(CommandTest, ASeniorLeaderNextToTheUnitKeepsItInCommand) {
    // The corps commander next to a battalion of another brigade's
    // brigadier (far off): in command, though with value 0.
    Place(*engine, "1.2.2.1", 20, 20);
    Place(*engine, "1.1", 5, 5);
    UnitState& unit = Place(*engine, "1.2.2.2", 5, 6);
    unit.flags |= UnitFlag::OutOfCommand;
    Undisorder();
    EXPECT_FALSE(unit.Has(UnitFlag::OutOfCommand));
    ListClear(engine->stacks(5, 5));
    Undisorder();
    EXPECT_TRUE(unit.Has(UnitFlag::OutOfCommand));
}

TEST_F(CommandTest, AtNightAUnitWithoutALeaderNeverRecovers) {
    // No leader: the value is 1 by day and 0 at night, so at night no die
    // is within it. Twelve units, each in a hex of its own, count as checked.
    SetClock(*engine, 23, 0);
    for (int i = 0; i < 12; ++i) {
        Disordered("1.2.2.2", 3 + i, 3);
    }
    EXPECT_EQ(Undisorder(), "***** 0 units undisordered out of 12 units checked *****\n");
    EXPECT_TRUE(hexes.IsEmpty());
}

TEST_F(CommandTest, ANewDisorderRecoversWithoutARoll) {
    SetClock(*engine, 23, 0);
    UnitState& unit = Disordered("1.2.2.2", 3, 3);
    unit.flags2 |= UnitFlag::NewDisorder2;
    EXPECT_EQ(Undisorder(), "***** 1 units undisordered out of 1 units checked *****\n");
    EXPECT_FALSE(unit.Has(UnitFlag::Disordered));
    EXPECT_EQ(unit.flags2 & UnitFlag::NewDisorder2, 0u);
}

TEST_F(CommandTest, UnitsThatCannotRecoverAreNotCounted) {
    Place(*engine, "1.2.3.1", 5, 5);
    // Line and column in one hex.
    UnitState& line = Disordered("1.2.3.2", 5, 6);
    UnitState& column = Disordered("1.2.2.3", 5, 6);
    column.flags |= UnitFlag::Column;
    // Skirmishers five hexes from their battalion.
    Place(*engine, "1.2.2.2", 20, 5);
    UnitState& detachment = Disordered("1.2.2.2", 20, 10);
    detachment.flags |= UnitFlag::Skirmisher;
    // Good order and leaders are passed over too.
    Place(*engine, "1.2.2.3", 7, 7);
    EXPECT_EQ(Undisorder(), "");
    EXPECT_TRUE(line.Has(UnitFlag::Disordered));
    EXPECT_TRUE(column.Has(UnitFlag::Disordered));
    EXPECT_TRUE(detachment.Has(UnitFlag::Disordered));
}

TEST_F(CommandTest, OnlyTheSideToMoveIsChecked) {
    UnitState& british = Disordered("2.2", 5, 5);
    british.flags2 |= UnitFlag::NewDisorder2;
    UnitState& hale = Place(*engine, "2.1", 6, 6);
    hale.flags |= UnitFlag::Disordered;
    EXPECT_EQ(Undisorder(), "");
    EXPECT_TRUE(british.Has(UnitFlag::Disordered));
    EXPECT_TRUE(hale.Has(UnitFlag::Disordered));
}

TEST_F(CommandTest, TheCommandRadius) {
    UnitState& corps = Place(*engine, "1.1", 1, 1);
    UnitState& division = Place(*engine, "1.2.1", 1, 2);
    UnitState& brigadier = Place(*engine, "1.2.2.1", 1, 3);
    UnitState& line = Place(*engine, "1.2.2.2", 1, 4);
    const UnitState none;
    struct Case {
        const char* name;
        const UnitState& unit;
        bool anyUnit;
        int expected;
    };
    const Case cases[] = {
        {"corps commander", corps, false, 12},
        {"division commander", division, false, 8},
        {"brigadier", brigadier, false, 5},
        {"a battalion draws nothing", line, false, 0},
        {"a battalion's commander, asked for any unit", line, true, 5},
        {"no record", none, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine->CommandRadius(c.unit, c.anyUnit), c.expected);
    }
    // A distance of 0 in the table draws nothing either.
    engine->parameters.commandDistances.Set(4, 0, 0);
    EXPECT_EQ(engine->CommandRadius(brigadier, false), 0);
}

TEST_F(CommandTest, TheBlockingHexCanBeReadAndCleared) {
    SetTerrain(*engine, 5, 6, kForest, 3);
    EXPECT_FALSE(engine->CanSee(Hex(5, 4), Hex(5, 8), false));
    EXPECT_EQ(engine->BlockingHex(), Hex(5, 6));
    engine->ClearBlockingHex();
    EXPECT_EQ(engine->BlockingHex(), Hex(-1, -1));
}

TEST_F(CommandTest, DuplicateLeadersAreListedInPairs) {
    EXPECT_EQ(engine->ReportDuplicateLeaders(), "");
    Place(*engine, "1.2.2.1", 1, 1);
    Place(*engine, "1.2.3.1", 2, 1);
    Place(*engine, "1.2.2.1", 3, 1);
    EXPECT_EQ(engine->ReportDuplicateLeaders(),
              "The following leaders are duplicate:\n"
              "   General Dorvaux and General Dorvaux in 1re Brigade\n");
}

} // namespace
