// garvessa-tool ai plan: the planning of our scenario's side to move, with
// its log lines, and the starts that fail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/clock/Clock.h"
#include "src/Ai/Control.h"
#include "src/Units/CompoundItem.h"
#include "src/Units/Item.h"
#include "src/Units/UnitStack.h"
#include "src/util/Dice.h"
#include "src/util/Files.h"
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
        // The old value is copied into a string before setenv runs, since the pointer getenv
        // returns may not outlive a change to the variable.
        if (const char* old = std::getenv("TZ")) {
            old_ = old;
        }
        setenv("TZ", zone, 1);
    }
    ~TimeZone() {
        // A variable that was not set before is removed again instead of being set to an empty
        // text, which would be a different state.
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
    }
    // A copy would put the old zone back a second time, perhaps in the middle of another object's
    // lifetime.
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    // Empty when TZ was not set at construction.
    std::optional<std::string> old_;
};

class AiPlanCommandTest : public ::testing::Test {
protected:
    static std::string Quoted(const std::string& path) { return "'" + path + "'"; }
    // The options are appended right after the quoted scenario, so they must start with a space or
    // be empty.
    std::string Plan(const std::string& options) {
        const std::string data = testing_support::BundledFile("").string();
        return "ai plan --home " + Quoted(data) + " " +
               Quoted(data + "/Scenarios/VellCrossing.scn") + options;
    }
    // The side to move's top-level records and the formations with units of
    // strength on the map or arrived: the start of the battle as the tool
    // makes it, with both sides played by hand.
    static std::multiset<std::string> OrganisationsToPlan() {
        // The home, the clock and both random seeds are set before the engine is made and the
        // battle started. They are not members of the engine, so they hold for the whole test
        // process.
        SetHomeDirectory(testing_support::BundledFile("").string());
        Clock::Fix(Clock::MakeLocalTime(2000, 6, 1, 12, 0));
        SetRandomSeed(1, true);
        SetRandomSeed(1, false);
        Control engine;
        std::ifstream in(testing_support::BundledFile("Scenarios/VellCrossing.scn"),
                         std::ios::binary);
        CharString report;
        List<Hex> hexes;
        List<Arrival> arrivals;
        List<int> released;
        List<int> withdrawn;
        // An ASSERT cannot stand here because it returns without a value and this function returns
        // one. After a failed start the function therefore runs on to its end, and the system
        // clock is still put back.
        EXPECT_TRUE(engine.NewBattle(in, report, hexes, arrivals, released, withdrawn))
            << engine.loadError;
        Clock::UseSystemClock();
        const int side = engine.SideToMove();
        // A set of records, so an organisation reached from many of its units is counted once.
        std::set<const Item*> planned;
        for (int i = 0; i < engine.orderOfBattle.TopLevelCount(); ++i) {
            const Item* top = engine.orderOfBattle.TopLevel(i);
            if (SideOfForce(top->force) == side) {
                planned.insert(top);
            }
        }
        // Adds the records above a unit, up to the top of its tree, but not the unit itself. Units
        // without strength add nothing, so an organisation below the top level whose units are all
        // spent is not expected to get an order.
        const auto addAbove = [&](const UnitState& unit) {
            if (unit.item == nullptr || unit.item->Kind() != kUnitKind || unit.strength == 0) {
                return;
            }
            for (const Item* up = unit.item->Parent(); up != nullptr; up = up->Parent()) {
                planned.insert(up);
            }
        };
        for (int x = 0; x < engine.Width(); ++x) {
            for (int y = 0; y < engine.Height(); ++y) {
                if (engine.SideOfHex(x, y) == side) {
                    for (const UnitState& unit : engine.stacks(x, y)) {
                        addAbove(unit);
                    }
                }
            }
        }
        // These groups have arrived but stand on no hex, so the walk over the map does not meet
        // them.
        for (const UnitStack& group : engine.arrived[side]) {
            for (const UnitState& unit : group.units) {
                addAbove(unit);
            }
        }
        // A multiset on both sides of the comparison makes an organisation that the tool orders
        // twice a mismatch, where a plain set would hide it.
        std::multiset<std::string> paths;
        for (const Item* record : planned) {
            paths.insert(engine.orderOfBattle.ItemPath(record));
        }
        return paths;
    }

    testing_support::TestHome home;
};

TEST_F(AiPlanCommandTest, TheSameSeedPlansTheSameAtAnyTimeOfDay) {
    ToolRun first;
    {
        // In the POSIX form of TZ the sign is turned round: UTC-14 is 14 hours ahead of UTC and
        // UTC+12 is 12 hours behind. The two runs thus see local times 26 hours apart, so both the
        // date and the hour differ. The inner block puts the old zone back before the next one is
        // set.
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

// The lines up to "orders N" are the planning's log lines; then one record
// line per organisation of the side to move that has units to order, each
// once (those still to arrive are ordered when they come).
TEST_F(AiPlanCommandTest, EveryOrganisationOfTheSideToMoveGetsOneOrder) {
    const ToolRun run = RunTool(home, Plan(""));
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> lines = OutputLines(run.out);
    std::size_t at = 0;
    std::set<std::string> labels;
    for (; at < lines.size() && lines[at].rfind("orders ", 0) != 0; ++at) {
        // The label is read from characters 6 to 10, and substr throws when its start lies beyond
        // the end, so the length is checked first.
        ASSERT_GE(lines[at].size(), 12u) << lines[at];
        labels.insert(lines[at].substr(6, 5));
    }
    ASSERT_LT(at, lines.size()) << "no orders line";
    // Labels are cut to five characters, which is why Need is looked up with a space behind it.
    EXPECT_TRUE(labels.count("Prime") != 0 && labels.count("Need ") != 0 &&
                labels.count("Place") != 0)
        << "labels seen: " << labels.size();
    // The number starts after the seven characters of "orders ".
    const int count = std::stoi(lines[at].substr(7));
    // With the orders line at index at, the lines before it number at, then come that line itself
    // and one for each order. A line too many or too few fails here.
    ASSERT_EQ(lines.size(), at + 1 + static_cast<std::size_t>(count));

    std::multiset<std::string> ordered;
    for (std::size_t i = at + 1; i < lines.size(); ++i) {
        // The first word of a record line is the organisation's path, the same form that ItemPath
        // gives on the expected side.
        ordered.insert(lines[i].substr(0, lines[i].find(' ')));
    }
    EXPECT_EQ(ordered, OrganisationsToPlan());
}

TEST_F(AiPlanCommandTest, AFailedStartPrintsOneLine) {
    home.Write("broken.scn", "not a battle\n");
    // One file that can be read but holds no battle, one that does not exist, and no FILE at all.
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
