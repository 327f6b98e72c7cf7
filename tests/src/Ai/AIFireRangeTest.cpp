// How far the computer opponent's units fire and whom they may fire at,
// under each automatic-defensive-fire setting of the battle.
#include <gtest/gtest.h>

#include "platform/clock/Clock.h"
#include "tests/support/FireBattle.h"
#include "tests/support/SmallBattle.h"

using namespace testing_support;

namespace {

class AIFireRangeTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::UseSystemClock(); }
    // Sets side 0's word for artillery or other units; every other word
    // holds a different setting, so a wrong word shows.
    void Setting(bool artillery, int setting) {
        for (int& word : engine->headerWords) {
            word = setting == 2 ? 0 : 2;
        }
        engine->headerWords[artillery ? 2 : 0] = setting;
    }

    std::unique_ptr<Control> engine = MakeFireBattle(12, 12);
};

TEST_F(AIFireRangeTest, FireRangeByPhaseControlAndSetting) {
    const UnitState& infantry = PutFacing(*engine, "1.2", 2, 2, Direction::Up); // muskets, 3
    const UnitState& battery = PutFacing(*engine, "1.6", 3, 3, Direction::Up);  // guns, 16
    struct Case {
        int phase;
        int mode; // of side 0
        int setting;
        bool half;
        int infantry;
        int battery;
    };
    const Case cases[] = {
        // A manual side's defensive fire: the setting alone decides.
        {1, 0, 0, false, 1, 4},
        {1, 0, 1, false, 2, 9},
        {1, 0, 2, true, 3, 16},
        // Otherwise the weapon, whole or half plus one.
        {2, 0, 0, false, 3, 16},
        {2, 0, 0, true, 2, 9},
        {1, 2, 0, false, 3, 16},
        {1, 2, 2, true, 2, 9},
    };
    for (const Case& c : cases) {
        SetTurn(*engine, 0, c.phase);
        engine->controlModes[0] = c.mode;
        Setting(false, c.setting);
        EXPECT_EQ(engine->FireRange(infantry, c.half), c.infantry)
            << "phase " << c.phase << " mode " << c.mode << " setting " << c.setting;
        Setting(true, c.setting);
        EXPECT_EQ(engine->FireRange(battery, c.half), c.battery)
            << "phase " << c.phase << " mode " << c.mode << " setting " << c.setting;
        // Opportunity fire of a manual side reads the same words.
        if (c.mode == 0) {
            EXPECT_EQ(engine->TripFireRange(battery), engine->AutoFireRange(battery));
        }
    }
}

TEST_F(AIFireRangeTest, MayEngageByTargetDistanceAndSetting) {
    const UnitState& infantry = PutFacing(*engine, "1.2", 2, 2, Direction::Up);
    const UnitState& battery = PutFacing(*engine, "1.6", 3, 3, Direction::Up);
    const UnitState& line = PutFacing(*engine, "3.4", 5, 5, Direction::Down);
    const UnitState& skirmishers =
        PutFacing(*engine, "3.7", 5, 6, Direction::Down, UnitFlag::Skirmisher);
    const UnitState& uncrewed =
        PutFacing(*engine, "3.6", 5, 7, Direction::Down, UnitFlag::Uncrewed);
    const UnitState& wagons = PutFacing(*engine, "4", 5, 8, Direction::Down);
    struct Case {
        const UnitState* firer;
        const UnitState* target;
        int distance;
        int setting; // side 0's artillery word
        bool engages;
    };
    const Case cases[] = {
        {&infantry, &line, 3, 1, true},         {&battery, &line, 12, 0, true},
        {&infantry, &uncrewed, 1, 2, false},    {&battery, &uncrewed, 1, 2, false},
        {&infantry, &wagons, 1, 0, false},      {&infantry, &wagons, 1, 1, false},
        {&infantry, &wagons, 1, 2, true},       {&battery, &wagons, 2, 1, false},
        {&battery, &wagons, 2, 2, true},        {&infantry, &skirmishers, 1, 1, true},
        {&infantry, &skirmishers, 2, 1, false}, {&battery, &skirmishers, 2, 1, true},
        {&battery, &skirmishers, 3, 1, false},
    };
    for (const Case& c : cases) {
        Setting(true, c.setting);
        EXPECT_EQ(engine->MayEngage(*c.firer, *c.target, c.distance), c.engages)
            << c.firer->item->name << " at " << c.target->item->name << " " << c.distance
            << " setting " << c.setting;
    }
}

} // namespace
