// The ranks a line stands in, and the engine operation that Count answers.
#include <gtest/gtest.h>

#include "tests/support/SmallBattle.h"

namespace {

// The order of the lines fixes the paths used below: the brigade is 1 and its units are 1.1 to
// 1.4, so a unit put in between would shift the cases.
const char* const kLines = "1\n"
                           "French B Brigade\n"
                           "\tBegin\n"
                           "\tU 400 4 T M 0 0 Two ranks\n"
                           "\tU 600 4 I M 0 0 Three ranks\n"
                           "\tU 400 4 H S 0 0 Hussars\n"
                           "\tU 8 4 A C 0 0 Battery\n"
                           "\tEnd\n";

struct LineCase {
    const char* path;
    int strength;
    bool unshortenedTwo, shortenedTwo, shortenedThree;
};

// The limits are strict: 400 men in two ranks are unshortened and 401 are shortened, and three
// ranks change between 600 and 601. The hussars match none of the tests, even at 900.
TEST(LineLengthTest, ByRanksAndLineValues) {
    // "2-Line Infantry" 400 and "3-Line Infantry" 600.
    const LineCase cases[] = {
        {"1.1", 400, true, false, false},  {"1.1", 401, false, true, false},
        {"1.2", 600, false, false, false}, {"1.2", 601, false, false, true},
        {"1.3", 900, false, false, false},
    };
    auto engine = testing_support::MakeRulesBattle(2, 2, kLines);
    for (const LineCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path << " at " << c.strength);
        // The hex is not cleared, so units pile up in it. Each check uses only the reference just
        // returned.
        UnitState& unit = testing_support::Place(*engine, c.path, 0, 0);
        unit.strength = c.strength;
        const Units& units = *engine;
        EXPECT_EQ(units.IsShortenedTwoRankLine(unit), c.shortenedTwo);
        EXPECT_EQ(engine->IsUnshortenedTwoRankLine(unit), c.unshortenedTwo);
        EXPECT_EQ(engine->IsShortenedThreeRankLine(unit), c.shortenedThree);
        EXPECT_EQ(engine->IsShortenedLine(unit), c.shortenedTwo || c.shortenedThree);
    }
    // A default unit, built without a record, must be answered with false.
    EXPECT_FALSE(engine->IsShortenedTwoRankLine(UnitState()));

    // A battery extends with more guns than the "Artillery" line value (6).
    UnitState& battery = testing_support::Place(*engine, "1.4", 1, 1);
    battery.strength = 6;
    EXPECT_FALSE(engine->IsShortenedLine(battery));
    // Seven guns against a line value of 6; exactly six still fit.
    battery.strength = 7;
    EXPECT_TRUE(engine->IsShortenedLine(battery));
}

} // namespace
