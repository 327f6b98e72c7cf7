/*
 * Sets up the fire tests' battle so that its random draws repeat. MakeFireBattle fixes the clock
 * and the seed before it builds the engine, then moves the game to the French fire phase;
 * PutFacing adds firers and targets, and SetFireWeather changes the fire percentages. Nothing here
 * releases the clock, so that is left to the test that uses it.
 */
#include "tests/support/FireBattle.h"

#include "platform/clock/Clock.h"
#include "src/util/Dice.h"
#include "tests/support/SmallBattle.h"

namespace testing_support {

// The British brigade is entry 3 here but entry 4 in kCommandOrderOfBattle, so paths do not carry
// over between the two records. Threaten, which places "4.2", does not fit this one.
const char* const kFireOrderOfBattle = "2\n"
                                       "French B 1re Brigade\n"
                                       "\tBegin\n"
                                       "\tL 3 3 0 General Briand\n"
                                       "\tU 600 4 I M 0 0 1er Ligne\n"
                                       "\tU 600 4 I M 0 0 2e Ligne\n"
                                       "\tU 300 4 V R 0 0 Voltigeurs\n"
                                       "\tU 400 3 H C 0 0 2e Hussards\n"
                                       "\tU 8 4 A a 0 0 Batterie Fol\n"
                                       "\tU 6 4 C a 0 0 Batterie Vive\n"
                                       "\tU 4 4 A h 0 0 Obusiers\n"
                                       "\tU 400 4 D S 0 0 5e Dragons\n"
                                       "\tU 600 4 I E 0 0 Piquiers\n"
                                       "\tEnd\n"
                                       "French G 4 3 a 0 0 Flotilla\n"
                                       "British B Guards Brigade\n"
                                       "\tBegin\n"
                                       "\tL 4 5 0 General Hale\n"
                                       "\tL 2 2 0 Colonel Vane\n"
                                       "\tU 700 5 G M 0 0 Coldstream\n"
                                       "\tU 500 4 I M 0 0 Royals\n"
                                       "\tU 400 4 D C 0 0 Royal Dragoons\n"
                                       "\tU 6 4 A a 0 0 Foot Battery\n"
                                       "\tU 40 4 I M 0 0 Remnant\n"
                                       "\tEnd\n"
                                       "British S 400 0 Wagons\n";

std::unique_ptr<Control> MakeFireBattle(int width, int height) {
    Clock::Fix(Clock::MakeLocalTime(2024, 3, 4, 12, 0));
    SetRandomSeed(12345, false);
    std::unique_ptr<Control> engine = MakeRulesBattle(width, height, kFireOrderOfBattle);
    // Side 0 in phase 2, the French Offensive Fire. The turn number is set separately below, and
    // stays short of the last turn.
    SetTurn(*engine, 0, 2);
    engine->turn = 5;
    engine->lastTurn = 12;
    // Indexed by side: 0 is the French, 1 the British.
    engine->ammunition[0] = 300;
    engine->ammunition[1] = 300;
    return engine;
}

// The facing is assigned after the unit is placed, so it replaces whatever Place gave it. The
// reference lets a test change the unit further.
UnitState& PutFacing(Control& engine, const char* path, int x, int y, Direction facing,
                     std::uint32_t set) {
    UnitState& unit = PutUnit(engine, path, x, y, set);
    unit.facing = facing;
    return unit;
}

// Adds an entry to the weather table on each call and leaves the earlier ones in place.
void SetFireWeather(Control& engine, int artilleryFire, int otherFire) {
    WeatherRecord weather;
    weather.visibility = 0;
    weather.artilleryFire = artilleryFire;
    weather.otherFire = otherFire;
    weather.name = "Test weather";
    engine.parameters.weather.push_back(weather);
    // The current weather is a 1-based number, so the size after the push names the new entry:
    // with three entries before, it becomes 4.
    engine.weather = static_cast<int>(engine.parameters.weather.size());
}

} // namespace testing_support
