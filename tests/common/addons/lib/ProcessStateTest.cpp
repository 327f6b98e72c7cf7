/*
 * Checks that the state shared by the process is one object and that a reset rebuilds its two
 * random generators from the clock. The clock is fixed first so that the expected seeds are known.
 */
#include "common/addons/lib/ProcessState.h"

#include <gtest/gtest.h>

#include "platform/clock/Clock.h"

namespace {

TEST(ProcessStateTest, ResetRebuildsGlobalGeneratorsFromTheClock) {
    Clock::Fix(Clock::MakeLocalTime(2024, 1, 1, 0, 0, 0, 12));
    ResetProcessState();
    EXPECT_EQ(GetProcessState().randomSC.Seed(), 12u << 16);
    EXPECT_EQ(GetProcessState().randomMTW.Seed(), 12 << 16);

    // Both generators are moved off their starting seeds first; otherwise a reset that did nothing
    // would pass the checks below.
    GetProcessState().randomSC.next();
    GetProcessState().randomMTW.SetSeed(5);
    ResetProcessState();
    EXPECT_EQ(GetProcessState().randomSC.Seed(), 12u << 16) << "reset kept the used stream";
    EXPECT_EQ(GetProcessState().randomMTW.Seed(), 12 << 16);
    Clock::UseSystemClock();
}

TEST(ProcessStateTest, AccessorGivesOneInstance) {
    EXPECT_EQ(&GetProcessState(), &GetProcessState());
    // The seed set through one call must be visible through the next, so the accessor can't be
    // handing out copies.
    GetProcessState().randomMTW.SetSeed(77);
    EXPECT_EQ(GetProcessState().randomMTW.Seed(), 77);
}

} // namespace
