// Dawn, day, dusk and night by the clock and the daylight values.
#include <gtest/gtest.h>

#include "tests/support/SmallBattle.h"

namespace {

using testing_support::MakeRulesBattle;
using testing_support::SetClock;

// Runs a table of clock times against the engine's daylight queries, with dawn and dusk fixed and
// the twilight length set anew for each row. Dawn runs forward from the dawn time and dusk runs
// back from the dusk time, both as parts of the day: with one hour of twilight, dawn is 5:30 to
// 6:29 and dusk 19:15 to 20:14. The starting minute belongs to each window and the ending one does
// not, so 20:15 is night.
struct DaylightCase {
    int twilight;
    int hour, minute;
    bool dawn, day, dusk, night;
};

TEST(DaylightTest, WindowsAroundDawnAndDusk) {
    // Dawn 5:30, dusk 20:15.
    const DaylightCase cases[] = {
        {1, 5, 29, false, false, false, true},
        {1, 5, 30, true, true, false, false},
        {1, 6, 29, true, true, false, false},
        {1, 6, 30, false, true, false, false},
        {2, 6, 30, true, true, false, false},
        {1, 12, 0, false, true, false, false},
        {1, 19, 14, false, true, false, false},
        {1, 19, 15, false, true, true, false},
        {1, 20, 14, false, true, true, false},
        {1, 20, 15, false, false, false, true},
        {1, 23, 0, false, false, false, true},
        {1, 2, 0, false, false, false, true},
        // Without twilight there is never a dawn or dusk, and the exact dusk
        // minute is night.
        {0, 5, 30, false, true, false, false},
        {0, 20, 14, false, true, false, false},
        {0, 20, 15, false, false, false, true},
    };
    auto engine = MakeRulesBattle(2, 2);
    ParameterValues& values = engine->parameters.values;
    values.dawnHour = 5;
    values.dawnMinute = 30;
    values.duskHour = 20;
    values.duskMinute = 15;
    for (const DaylightCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "T " << c.twilight << " at " << c.hour << ":" << c.minute);
        values.twilightHours = c.twilight;
        SetClock(*engine, c.hour, c.minute);
        EXPECT_EQ(engine->IsDawn(), c.dawn);
        EXPECT_EQ(engine->IsDay(), c.day);
        EXPECT_EQ(engine->IsDusk(), c.dusk);
        EXPECT_EQ(engine->IsNight(), c.night);
        // Full day has no column in the table; it follows from the others, so 5:30 with twilight 1
        // is day but not full day.
        EXPECT_EQ(engine->IsFullDay(), c.day && !c.dawn && !c.dusk);
    }
}

} // namespace
