// Morale of a unit in its hex, with the flank and mixed-command rules.
#include <gtest/gtest.h>

#include "src/Units/OptionalRules.h"
#include "tests/support/SmallBattle.h"

namespace {

using namespace testing_support;

// The unit stands at (2, 2) facing Up; its flanks are Up-Left (1, 2) and
// Down-Right (3, 3).
class MoraleTest : public ::testing::Test {
protected:
    // Each test gets a new engine, so optional rules, clock and units set in one test are absent
    // in the next. On a 5 by 5 map the hex at (2, 2) has both flank hexes on the map.
    MoraleTest() : engine(MakeRulesBattle(5, 5, kRulesOrderOfBattle)) {}

    int Morale(UnitState& unit, bool bonus = false) {
        return engine->MoraleValue(unit, hex, bonus);
    }

    std::unique_ptr<Control> engine;
    const Hex hex{2, 2};
};

TEST_F(MoraleTest, Modifiers) {
    struct Case {
        const char* name;
        std::uint32_t flags;
        int fatigue;
        int expected;
    };
    // Quality 4, no leader -1, supplied +1, day +2, rested -2.
    const Case cases[] = {
        {"plain", 0, 0, 4},
        {"low on ammunition", UnitFlag::AmmunitionMark, 0, 3},
        {"out of ammunition", UnitFlag::OutOfAmmunition, 0, 3},
        {"flanked", UnitFlag::Flanked, 0, 2},
        {"disordered", UnitFlag::Disordered, 0, 3},
        {"skirmishing", UnitFlag::Skirmisher, 0, 3},
        {"tired", 0, 300, 3},
        {"exhausted", 0, 600, 2},
        {"never below 0",
         UnitFlag::Flanked | UnitFlag::Disordered | UnitFlag::OutOfAmmunition |
             UnitFlag::Skirmisher,
         600, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitState& unit = Place(*engine, "1.2", 2, 2);
        // Assigned and not added, so the unit carries exactly the flags of its case and none left
        // from placing it.
        unit.flags = c.flags;
        unit.value16 = c.fatigue;
        EXPECT_EQ(Morale(unit), c.expected);
        // Empties the hex so that the next case again judges a lone unit. The reference taken
        // above is dead from here on.
        ListClear(engine->stacks(2, 2));
    }
}

TEST_F(MoraleTest, LeaderNightAndTheFanaticalBonus) {
    UnitState& line = Place(*engine, "1.2", 2, 2);
    Place(*engine, "1.1", 2, 2);
    // The leader in the hex removes the -1 for having none, which lifts 4 to 5.
    EXPECT_EQ(Morale(line), 5);
    SetClock(*engine, 1, 0);
    // At one in the morning the +2 for daylight is gone: 5 becomes 3. The clock is put back to
    // noon before the fanatical unit is checked.
    EXPECT_EQ(Morale(line), 3);
    SetClock(*engine, 12, 0);

    engine->parameters.values.fanaticalBonus = 2;
    UnitState& band = Place(*engine, "1.4", 2, 2);
    EXPECT_EQ(Morale(band), 6);
    // The bonus needs both the caller's request and a fanatical unit: 6 + 2 = 8 here, while the
    // line unit stays at 5.
    EXPECT_EQ(Morale(band, true), 8);
    EXPECT_EQ(Morale(line, true), 5) << "only fanatical units qualify";
}

TEST_F(MoraleTest, CoveredFlanksUnderTheFlankRule) {
    UnitState& line = Place(*engine, "1.2", 2, 2);
    line.facing = Direction::Up;
    Place(*engine, "1.3", 1, 2);
    UnitState& right = Place(*engine, "2.1", 3, 3);
    // The query judges the position alone and does not look at the optional rule; MoraleValue
    // applies the rule, so its result changes when the flag is set.
    EXPECT_TRUE(engine->HasCoveredFlanks(line, hex));
    EXPECT_EQ(Morale(line), 4) << "the rule is off";
    engine->rules |= OptionalRule::FlankMorale;
    EXPECT_EQ(Morale(line), 5);

    right.flags |= UnitFlag::Routed;
    EXPECT_FALSE(engine->HasCoveredFlanks(line, hex)) << "a routed unit covers nothing";
    // The assignment also removes the Routed flag, so the refusal now rests on the skirmishing
    // alone.
    right.flags = UnitFlag::Skirmisher;
    EXPECT_FALSE(engine->HasCoveredFlanks(line, hex)) << "skirmishers alone cover nothing";
    ListClear(engine->stacks(3, 3));
    Place(*engine, "5.2", 3, 3);
    EXPECT_FALSE(engine->HasCoveredFlanks(line, hex)) << "an enemy flank";
    line.flags = UnitFlag::Skirmisher;
    // The enemy still stands on the right flank, so the result comes from the unit's own skirmish
    // order and not from its neighbours.
    EXPECT_TRUE(engine->HasCoveredFlanks(line, hex)) << "a skirmisher always";
}

TEST_F(MoraleTest, MixedCommandUnderTheOrganizationRule) {
    engine->rules |= OptionalRule::MixedOrganization;
    UnitState& line = Place(*engine, "1.2", 2, 2);
    Place(*engine, "1.1", 2, 2);
    Place(*engine, "1.3", 2, 2);
    Place(*engine, "3", 2, 2);
    // The leader, 1.3 and item 3 share the hex without making the command mixed, so morale keeps
    // the 5 of a unit with its leader.
    EXPECT_FALSE(engine->HasMixedCommandInHex(hex, line));
    EXPECT_EQ(Morale(line), 5);

    // Only formed infantry and cavalry of another brigade count.
    UnitState& battery = Place(*engine, "5.4", 2, 2);
    UnitState& other = Place(*engine, "2.1", 2, 2);
    other.flags = UnitFlag::Skirmisher;
    EXPECT_FALSE(engine->HasMixedCommandInHex(hex, line)) << "guns and skirmishers";
    other.flags = 0;
    EXPECT_TRUE(engine->HasMixedCommandInHex(hex, line));
    // A mixed command costs one point: 5 becomes 4.
    EXPECT_EQ(Morale(line), 4);
    EXPECT_FALSE(engine->HasMixedCommandInHex(hex, battery)) << "a battery is never mixed";

    // A unit that would join the hex from elsewhere.
    const UnitState newcomer(Record(*engine, "1.6"));
    EXPECT_TRUE(engine->HasMixedCommandInHex(hex, newcomer));
    ListClear(engine->stacks(2, 2));
    Place(*engine, "1.2", 2, 2);
    EXPECT_FALSE(engine->HasMixedCommandInHex(hex, newcomer)) << "the same brigade";
}

} // namespace
