// garvessa-tool ai plan: the planning of our scenario's side to move, with
// its log lines, and the starts that fail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/BundledData.h"
#include "tests/support/TestHome.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::OutputLines;
using testing_support::RunTool;
using testing_support::ToolRun;

// The environment's time zone for a while, put back after.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            old_ = old;
        }
        setenv("TZ", zone, 1);
    }
    ~TimeZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> old_;
};

class AiPlanCommandTest : public ::testing::Test {
protected:
    static std::string Quoted(const std::string& path) { return "'" + path + "'"; }
    std::string Plan(const std::string& options) {
        const std::string data = testing_support::BundledFile("").string();
        return "ai plan --home " + Quoted(data) + " " +
               Quoted(data + "/Scenarios/VellCrossing.scn") + options;
    }
    testing_support::TestHome home;
};

TEST_F(AiPlanCommandTest, TheSameSeedPlansTheSameAtAnyTimeOfDay) {
    ToolRun first;
    {
        const TimeZone zone("UTC-14");
        first = RunTool(home, Plan(" --seed 7"));
    }
    ToolRun second;
    {
        const TimeZone zone("UTC+12");
        second = RunTool(home, Plan(" --seed 7"));
    }
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(second.out, first.out);
}

TEST_F(AiPlanCommandTest, AFailedStartPrintsOneLine) {
    home.Write("broken.scn", "not a battle\n");
    const std::string cases[] = {
        "ai plan " + Quoted((home.Path() / "broken.scn").string()),
        "ai plan " + Quoted((home.Path() / "missing.scn").string()),
        "ai plan",
    };
    for (const std::string& args : cases) {
        SCOPED_TRACE(args);
        const ToolRun run = RunTool(home, args);
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.out, "");
        const std::vector<std::string> err = OutputLines(run.err);
        ASSERT_EQ(err.size(), 1u) << run.err;
        EXPECT_EQ(err[0].rfind("garvessa-tool: ", 0), 0u) << err[0];
    }
}

} // namespace
