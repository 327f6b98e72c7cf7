/*
 * Builds engines for tests and gives them battle state. BuildSmallBattle sizes the map, reads the
 * order of battle and allocates the grids; BuildRulesBattle adds parameters and a clock, and the
 * two Make functions wrap these around a new Control. The helpers then write single pieces of
 * state into the engine, finding units through Record. Bad order of battle text or an unknown path
 * throws, so a faulty set-up ends the test early.
 */
#include "tests/support/SmallBattle.h"

#include <sstream>
#include <stdexcept>
#include <string>

#include "src/Units/OrderOfBattleFile.h"
#include "tests/support/BundledData.h"

namespace testing_support {

// Top-level entries are numbered on through both forces, so the British brigade is 3, after the
// French division 1 and supply 2. Colonel Morel is a second leader placed after the units, at
// 1.2.6.
const char* const kSmallOrderOfBattle = "2\n"
                                        "French D 1re Division\n"
                                        "\tBegin\n"
                                        "\tL 5 4 0 General Aubert\n"
                                        "\tB 1re Brigade\n"
                                        "\t\tBegin\n"
                                        "\t\tL 3 3 0 General Briand\n"
                                        "\t\tU 600 4 I M 0 0 1er Ligne\n"
                                        "\t\tU 400 3 H S 0 0 2e Hussards\n"
                                        "\t\tU 8 4 A C 0 0 Batterie Fol\n"
                                        "\t\tU 300 4 S M 0 0 Tirailleurs\n"
                                        "\t\tL 2 2 0 Colonel Morel\n"
                                        "\t\tEnd\n"
                                        "\tEnd\n"
                                        "French S 500 0 Train\n"
                                        "British B Guards Brigade\n"
                                        "\tBegin\n"
                                        "\tL 4 5 0 General Hale\n"
                                        "\tU 700 5 G M 0 0 Coldstream\n"
                                        "\tEnd\n"
                                        "British S 400 0 Wagons\n";

// The minus sign in -5 marks the Sacred Band as fanatical, with quality 5. The second French
// brigade has no leader, so its infantry is 2.1 rather than 2.2.
const char* const kRulesOrderOfBattle = "2\n"
                                        "French B 1re Brigade\n"
                                        "\tBegin\n"
                                        "\tL 3 3 0 General Briand\n"
                                        "\tU 600 4 I M 0 0 1er Ligne\n"
                                        "\tU 400 4 T M 0 0 2e Ligne\n"
                                        "\tU 500 -5 I M 0 0 Sacred Band\n"
                                        "\tU 300 4 S M 0 0 Tirailleurs\n"
                                        "\tU 400 3 H S 0 0 2e Hussards\n"
                                        "\tU 8 4 A C 0 0 Batterie Fol\n"
                                        "\tU 6 4 C C 0 0 Batterie Vive\n"
                                        "\tEnd\n"
                                        "French B 2e Brigade\n"
                                        "\tBegin\n"
                                        "\tU 500 3 I M 0 0 3e Ligne\n"
                                        "\tEnd\n"
                                        "French S 500 0 Train\n"
                                        "French G 4 3 M 0 0 Flotilla\n"
                                        "British B Guards Brigade\n"
                                        "\tBegin\n"
                                        "\tL 4 5 0 General Hale\n"
                                        "\tU 700 5 G M 0 0 Coldstream\n"
                                        "\tU 400 4 D S 0 0 Royal Dragoons\n"
                                        "\tU 6 4 A C 0 0 Foot Battery\n"
                                        "\tEnd\n";

namespace {

// Works on an engine the caller owns. If the text cannot be read it throws with the map already
// resized, so that engine should not be used further.
void BuildSmallBattle(Control& engine, int width, int height, const char* oobText) {
    engine.ResizeMap(width, height);
    std::istringstream in(oobText);
    std::string error;
    if (!ReadOrderOfBattle(in, engine.orderOfBattle, &error)) {
        throw std::runtime_error("test order of battle: " + error);
    }
    // The grids are allocated for both the map and the forces, so this must follow ResizeMap and
    // the reading of the order of battle.
    engine.AllocateGrids();
    engine.trail.Allocate(width, height, 0);
    engine.previousSpotted[0].Allocate(width, height, 0);
    engine.previousSpotted[1].Allocate(width, height, 0);
    engine.spotChanged.Allocate(width, height, 0);
    // Starts from the Unmarked value, unlike the neighbouring grids, which start at 0.
    engine.supplyRings.Allocate(width, height, Supply::Unmarked);
    engine.isolationReach.Allocate(width, height, 0);
}

} // namespace

// Loads no parameters and sets no clock; a test of rules that read them needs MakeRulesBattle.
std::unique_ptr<Control> MakeSmallBattle(int width, int height, const char* oobText) {
    auto engine = std::make_unique<Control>();
    BuildSmallBattle(*engine, width, height, oobText);
    return engine;
}

void BuildRulesBattle(Control& engine, int width, int height, const char* oobText) {
    BuildSmallBattle(engine, width, height, oobText);
    // The number of nations is known only once the order of battle has been read, so the
    // parameters are loaded after it.
    LoadBundledParameters(engine.parameters, engine.NationCount());
    SetClock(engine, 12, 0);
}

std::unique_ptr<Control> MakeRulesBattle(int width, int height, const char* oobText) {
    auto engine = std::make_unique<Control>();
    BuildRulesBattle(*engine, width, height, oobText);
    return engine;
}

// Throws with the path in the message instead of returning null, so callers can use the result
// without a check.
Item* Record(const Forces& engine, const char* path) {
    Item* record = engine.orderOfBattle.FindItemByPath(path);
    if (record == nullptr) {
        throw std::runtime_error(std::string("no record at ") + path);
    }
    return record;
}

// The reference leads into the hex's stack itself, so a change made through it changes the battle.
UnitState& Place(Forces& engine, const char* path, int x, int y) {
    engine.PlaceUnit(UnitState(Record(engine, path)), x, y, false);
    return ListAt(engine.stacks(x, y), 0)->value;
}

// Writes both properties each time: a call that leaves out the level puts the hex back to level 0.
void SetTerrain(Forces& engine, int x, int y, int terrain, int level) {
    engine.SetTerrain(x, y, terrain);
    engine.SetElevationLevel(x, y, level);
}

void SetHexside(Forces& engine, int x, int y, Direction d, int feature) {
    engine.SetFeatureSymmetric(x, y, d, feature);
}

// A hex holds one bridge record, so a second call for the same hex replaces the first, whatever
// its direction. The neighbour's record is not written.
void SetBridge(Forces& engine, int x, int y, Direction d, int strength) {
    engine.bridges(x, y) = BridgeRecord{d, strength};
}

void SetBreastworks(Forces& engine, int x, int y, DirectionSet sides) {
    engine.AddBreastworks(x, y, sides);
}

void SetFortification(Forces& engine, int x, int y, unsigned bits) {
    // Adds to the bits already there: 1 followed by 4 leaves 5. Bits cannot be cleared this way.
    engine.fortifications(x, y) |= bits;
}

void SetClock(Forces& engine, int hour, int minute) {
    engine.hour = hour;
    engine.minute = minute;
}

// Sets the two fields and nothing else. Whatever was computed for the side to move must be
// computed again, as MakePlanBattle does with RecomputeMaps.
void SetTurn(Forces& engine, int side, int phase) {
    engine.side = side;
    engine.phase = phase;
}

void SetWeatherMoveCost(Control& engine, int percent) {
    WeatherRecord weather;
    weather.moveCost = percent;
    weather.name = "Test weather";
    engine.parameters.weather.push_back(weather);
    // The current weather is counted from 1: added to a list of three, the new record has index 3
    // and the number 4.
    engine.weather = static_cast<int>(engine.parameters.weather.size());
}

} // namespace testing_support
