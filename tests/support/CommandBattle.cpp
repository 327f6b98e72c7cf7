/*
 * Builds the battle that the unit-command tests share and puts units on its map. MakeCommandBattle
 * fixes the clock, builds the engine from the record below and then sets the allowances; tests add
 * units with PutUnit and name them by stack position with Selection. The fixed clock outlives the
 * call, so CommandTest::TearDown has to release it.
 */
#include "tests/support/CommandBattle.h"

#include "platform/clock/Clock.h"
#include "tests/support/SmallBattle.h"

namespace testing_support {

// Unit paths count entries in the order of this text: "4.2" is the second line inside the fourth
// top-level entry, Coldstream. A line put in the middle renumbers what follows it and breaks paths
// such as the one in Threaten.
const char* const kCommandOrderOfBattle = "2\n"
                                          "French B 1re Brigade\n"
                                          "\tBegin\n"
                                          "\tL 3 3 0 General Briand\n"
                                          "\tU 600 4 I M 0 0 1er Ligne\n"
                                          "\tU 600 4 V M 0 0 2e Leger\n"
                                          "\tU 600 4 M M 0 0 Garde Nationale\n"
                                          "\tU 600 4 R M 0 0 Conscrits\n"
                                          "\tU 600 4 P M 0 0 Sapeurs\n"
                                          "\tU 400 3 H S 0 0 2e Hussards\n"
                                          "\tU 400 3 D S 0 0 5e Dragons\n"
                                          "\tU 8 4 A C 0 0 Batterie Fol\n"
                                          "\tU 8 4 E C 0 0 Redoute\n"
                                          "\tU 600 2 G M 0 0 Grenadiers\n"
                                          "\tEnd\n"
                                          "French S 500 0 Train\n"
                                          "French G 6 4 C 0 0 Chaloupe\n"
                                          "British B Guards Brigade\n"
                                          "\tBegin\n"
                                          "\tL 4 5 0 General Hale\n"
                                          "\tU 700 5 G M 0 0 Coldstream\n"
                                          "\tEnd\n"
                                          "British S 400 0 Wagons\n";

std::unique_ptr<Control> MakeCommandBattle(int width, int height) {
    Clock::Fix(Clock::MakeLocalTime(2024, 3, 4, 12, 0));
    std::unique_ptr<Control> engine = MakeSmallBattle(width, height, kCommandOrderOfBattle);
    UseCommandAllowances(*engine);
    return engine;
}

// Writes over the engine's own values, so call it after the battle is built.
void UseCommandAllowances(Control& engine) {
    ParameterValues& values = engine.parameters.values;
    values.infantryAllow = 6;
    values.cavalryAllow = 12;
    values.artilleryAllow = 4;
    values.horseAllow = 10;
    values.wagonAllow = 4;
    engine.side = 0;
    engine.phase = 0;
}

UnitState& PutUnit(Control& engine, const char* path, int x, int y, std::uint32_t set,
                   std::uint32_t clear) {
    UnitState& unit = Place(engine, path, x, y);
    // Clearing comes last, so a bit in both masks ends up clear: flags 5 with set 2 and clear 1
    // give 6. Bits in neither mask stay as Place left them.
    unit.flags = (unit.flags | set) & ~clear;
    return unit;
}

// The positions are not checked against the stack here; Gone depends on that to name one past its
// end.
UnitSelection Selection(int x, int y, std::initializer_list<int> positions) {
    UnitSelection selection(Hex(x, y));
    for (int position : positions) {
        selection.Add(position);
    }
    return selection;
}

void Threaten(Control& engine) {
    PutUnit(engine, "4.2", 3, 3).facing = Direction::DownLeft;
}

// gtest runs this after a failed test too, so the fixed time does not leak into the next one.
void CommandTest::TearDown() {
    Clock::UseSystemClock();
}

} // namespace testing_support
