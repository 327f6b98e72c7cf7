// The status line's daylight, visibility and weather parts, and the weather
// of a new battle and of each new game turn.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "src/Units/OptionalRules.h"
#include "src/util/Dice.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::MakeRulesBattle;
using testing_support::SetClock;

// Checks the status line's daylight and weather text, and the rules by which the weather is first
// set and later changed. The text tests set the clock, rules and weather, then compare what
// follows the part written by Forces. The weather tests fill the parameter list with records made
// here and read back engine->weather, which counts records from 1, with 0 for none. Where the
// number of dice matters, they seed the random stream, note its values and seed it again, so that
// a replay shows how many draws the engine took.
WeatherRecord Record(const char* name, int chance, const Date& start) {
    WeatherRecord w;
    w.name = name;
    w.chance = chance;
    w.start = start;
    w.visibility = 0;
    return w;
}

class ScenarioStatusTest : public testing::Test {
protected:
    ScenarioStatusTest() : engine(MakeRulesBattle(2, 2)) {}

    // The text after the Forces part.
    std::string Tail() {
        CharString base;
        // The qualified name calls the Forces version directly, which gives the exact prefix to
        // strip from the full text.
        engine->Forces::StatusText(base);
        CharString text;
        engine->StatusText(text);
        const std::string all(text.View());
        // Searching back from position 0 can match nowhere but at the start, so this checks that
        // the full text begins with the Forces part.
        EXPECT_EQ(all.rfind(base.c_str(), 0), 0u) << all;
        return all.substr(static_cast<std::size_t>(base.Length()));
    }

    std::unique_ptr<Control> engine;
};

struct StatusCase {
    int hour, minute;
    bool nightFatigue;
    const char* tail;
};

// Each window includes its first minute and excludes its end: 5:59 is still dawn and 6:00 is day.
// The fatigue note needs both the rule and night, so it is absent at 5:59 and at noon even with
// the rule on.
TEST_F(ScenarioStatusTest, EachDaylightWindowWithItsVisibility) {
    // Dawn 5:00-6:00, dusk 19:30-20:30, twilight visibility 12.
    const StatusCase cases[] = {
        {5, 0, false, ", Dawn (Visibility: 12 hexes)"},
        {5, 59, true, ", Dawn (Visibility: 12 hexes)"},
        {6, 0, false, ", Day (Visibility: 180 hexes)"},
        {12, 0, true, ", Day (Visibility: 180 hexes)"},
        {19, 30, false, ", Dusk (Visibility: 12 hexes)"},
        {20, 30, false, ", Night (Visibility: 1 hex)"},
        {2, 0, false, ", Night (Visibility: 1 hex)"},
        {2, 0, true, ", Night (Visibility: 1 hex, Move Fatigue)"},
        {4, 59, true, ", Night (Visibility: 1 hex, Move Fatigue)"},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute << " " << c.nightFatigue);
        SetClock(*engine, c.hour, c.minute);
        // Assigned outright, so no rule carries over from the case before.
        engine->rules = c.nightFatigue ? OptionalRule::NightMovementFatigue : 0;
        EXPECT_EQ(Tail(), c.tail);
    }
}

TEST_F(ScenarioStatusTest, TheWeatherPartFollowsWithItsFigures) {
    WeatherRecord rain = Record("Rain", 5, Date(1700, 1, 1, 0, 0));
    rain.visibility = 2;
    rain.moveCost = 125;
    rain.artilleryFire = 80;
    rain.otherFire = 60;
    rain.attackModifier = -20;
    rain.flags = WeatherRecord::kNoCharges;
    engine->parameters.weather = {rain};
    WeatherRecord mist = Record("Mist", 5, Date(1700, 1, 1, 0, 0));
    // One hex is written in the singular. The costs and fire rates are not set here, so the text
    // shows the record's own defaults of 100%, and without the flag the charges note is left out.
    mist.visibility = 1;
    mist.attackModifier = 0;
    engine->parameters.weather.push_back(mist);
    SetClock(*engine, 12, 0);

    // Index 1 is the first record. Its visibility of 2 is shown in place of the 180 hexes of a
    // plain day.
    engine->weather = 1;
    EXPECT_EQ(Tail(), ", Day (Visibility: 2 hexes), Rain (Move Cost: 125%, Art. Fire: 80%, "
                      "Non Art. Fire: 60%, Attack Mod: -20%, No Charges allowed)");
    engine->weather = 2;
    EXPECT_EQ(Tail(), ", Day (Visibility: 1 hex), Mist (Move Cost: 100%, Art. Fire: 100%, "
                      "Non Art. Fire: 100%, Attack Mod: 0%)");
}

TEST_F(ScenarioStatusTest, NoWeatherListShowsNoWeatherPartAndDrawsNoDie) {
    engine->parameters.weather.clear();
    engine->weather = 0;
    SetClock(*engine, 12, 0);
    EXPECT_EQ(Tail(), ", Day (Visibility: 180 hexes)");

    SetRandomSeed(77, false);
    // The first value after seeding is kept. If the calls below drew even one die, the next value
    // would be the second of the stream and the comparison at the end would fail.
    const double first = RandomUniform(false);
    SetRandomSeed(77, false);
    engine->SetInitialWeather();
    engine->ChangeWeather();
    EXPECT_EQ(engine->weather, 0);
    EXPECT_EQ(RandomUniform(false), first);
}

TEST_F(ScenarioStatusTest, AWeatherIndexPastTheListChangesNothingAndDrawsNoDie) {
    SetClock(*engine, 12, 0);
    // Both records have begun and have a chance of 100, and the first side is to move, so the
    // index alone can be what keeps the weather as it is.
    engine->parameters.weather = {Record("Fair", 100, Date(1700, 1, 1, 0, 0)),
                                  Record("Rain", 100, Date(1700, 1, 1, 0, 0))};
    engine->side = engine->parameters.values.firstSide;
    // The list has two records, so 3 is the first index past its end, and the largest int also
    // catches a step that would add to the index before testing it.
    for (const int index : {3, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(index);
        engine->weather = index; // as a battle file may give it
        SetRandomSeed(77, false);
        const double first = RandomUniform(false);
        SetRandomSeed(77, false);
        engine->ChangeWeather();
        EXPECT_EQ(engine->weather, index);
        EXPECT_EQ(RandomUniform(false), first);
        EXPECT_EQ(Tail(), ", Day (Visibility: 180 hexes)");
    }
}

// How many draws of the RandomSC stream were taken since it was seeded with `seed`.
int DrawsTaken(std::uint32_t seed, double next) {
    // Replays the stream from its start. The caller's value must already be drawn, as this
    // discards the stream's current position. If it equals the replay's value at n, counted from
    // 0, then n draws came before it.
    SetRandomSeed(seed, false);
    for (int n = 0; n < 100; ++n) {
        if (RandomUniform(false) == next) {
            return n;
        }
    }
    // No match within 100 draws, which cannot be confused with a real count.
    return -1;
}

TEST_F(ScenarioStatusTest, EveryRecordTriedDrawsOneDieAndTheLastQualifyingWins) {
    SetClock(*engine, 12, 0);
    const Date today = *engine;
    const Date later(today.year + 1, 1, 1, 0, 0);
    auto& list = engine->parameters.weather;
    // A chance of 100 always succeeds and 0 never does, so the result does not depend on the seed.
    // "Overcast" qualifies first, but the search goes on and "Rain" replaces it. A record that
    // starts at the present moment counts as begun.
    list = {Record("Fair", 100, Date(1700, 1, 1, 0, 0)), Record("Overcast", 100, today),
            Record("Storm", 100, later), Record("Rain", 100, today), Record("Drizzle", 0, today)};
    engine->weather = 1;
    engine->side = engine->parameters.values.firstSide;
    SetRandomSeed(5, false);
    engine->ChangeWeather();
    // Records 2 to 5 were tried: "Storm" has not begun and "Drizzle" never
    // comes, so "Rain" is the last that qualified.
    EXPECT_EQ(engine->weather, 4);
    // Four records follow the current one, and each costs a die, even "Storm", whose date alone
    // rules it out. The value drawn here is thus the fifth of the stream.
    EXPECT_EQ(DrawsTaken(5, RandomUniform(false)), 4);
}

TEST_F(ScenarioStatusTest, TheSecondSidesTurnNeverChangesTheWeather) {
    SetClock(*engine, 12, 0);
    engine->parameters.weather = {Record("Fair", 100, Date(1700, 1, 1, 0, 0)),
                                  Record("Rain", 100, Date(1700, 1, 1, 0, 0))};
    engine->weather = 1;
    // With the first side to move, the "Rain" record would be certain to take over, so the side is
    // the one thing that holds the weather at 1.
    engine->side = OtherSide(engine->parameters.values.firstSide);
    SetRandomSeed(9, false);
    const double first = RandomUniform(false);
    SetRandomSeed(9, false);
    engine->ChangeWeather();
    EXPECT_EQ(engine->weather, 1);
    EXPECT_EQ(RandomUniform(false), first);
}

TEST_F(ScenarioStatusTest, TheInitialWeatherCountsTheLeadingRecordsBegun) {
    SetClock(*engine, 12, 0);
    const Date today = *engine;
    const Date before(1700, 1, 1, 0, 0);
    const Date after(today.year + 1, 1, 1, 0, 0);
    struct Case {
        std::vector<Date> starts;
        int expected;
    };
    // Counting stops at the first record that has not begun: before, after, before gives 1, not 2.
    // A first record still to come gives 0, whatever follows it.
    const Case cases[] = {
        {{before, before, before}, 3},
        {{before, today, after}, 2},
        {{before, after, before}, 1},
        {{after, before}, 0},
    };
    for (const Case& c : cases) {
        engine->parameters.weather.clear();
        for (const Date& start : c.starts) {
            // A chance of 0 shows that the initial weather goes by the start dates and not by the
            // chance.
            engine->parameters.weather.push_back(Record("W", 0, start));
        }
        engine->SetInitialWeather();
        EXPECT_EQ(engine->weather, c.expected) << c.starts.size();
    }
}

} // namespace
