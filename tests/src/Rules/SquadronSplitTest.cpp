// Large cavalry units split into squadrons, on the map and in the
// reinforcement schedule.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/SmallBattle.h"

namespace {

using testing_support::kRulesOrderOfBattle;
using testing_support::MakeRulesBattle;
using testing_support::Place;

// Runs SplitSquadrons on small battles and compares the strengths and marks of the units it leaves
// behind. The tests set the parameters first, place or schedule the units, split, and then take
// the result through Read. Read keeps the order of the list, so the expected vectors also pin down
// where the new squadrons stand.
constexpr const char* kHussars = "1.6"; // 400 men; 2 stack points a man

struct Split {
    std::vector<int> strengths;
    std::vector<std::uint32_t> flags; // the squadron and parent marks only
};

// Other flags are masked out, so a mark that a placed unit carries for another reason cannot upset
// the comparison.
Split Read(const List<UnitState>& units) {
    Split split;
    for (const UnitState& unit : units) {
        split.strengths.push_back(unit.strength);
        split.flags.push_back(unit.flags & (UnitFlag::Squadron | UnitFlag::DetachmentParent));
    }
    return split;
}

constexpr std::uint32_t kSquadron = UnitFlag::Squadron;
constexpr std::uint32_t kParent = UnitFlag::DetachmentParent;

struct SplitCase {
    int fraction, threshold, strength;
    std::vector<int> strengths;
    std::vector<std::uint32_t> flags;
};

// A squadron has the record's strength divided by the fraction, here 400 / 4 = 100 men. Squadrons
// leave while the regiment's points exceed the threshold: at 600, 400 men make 800 points, one
// squadron goes, and the 300 left make 600, which fits. At 300 it goes on down to 100 men. A
// weakened 250 gives up 100 twice and stops at 50.
TEST(SquadronSplitTest, SquadronsOfTheFullStrengthUntilTheRegimentFits) {
    const SplitCase cases[] = {
        // 800 points fit 1200: no split.
        {4, 1200, 400, {400}, {0}},
        {4, 800, 400, {400}, {0}},
        {4, 600, 400, {300, 100}, {kParent, kSquadron}},
        // The first squadron lacks the parent mark, later ones carry it.
        {4,
         300,
         400,
         {100, 100, 100, 100},
         {kParent, kSquadron, kSquadron | kParent, kSquadron | kParent}},
        // A threshold of 0 leaves the regiment one squadron's strength.
        {4,
         0,
         400,
         {100, 100, 100, 100},
         {kParent, kSquadron, kSquadron | kParent, kSquadron | kParent}},
        // A squadron is of the record's full strength, so a weakened
        // regiment gives fewer.
        {4, 0, 250, {50, 100, 100}, {kParent, kSquadron, kSquadron | kParent}},
        // A fraction larger than the record's strength gives squadrons of
        // no men: nothing splits.
        {500, 0, 400, {400}, {0}},
        {0, 0, 400, {400}, {0}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "1 in " << c.fraction << ", threshold " << c.threshold
                                        << ", " << c.strength << " men");
        auto engine = MakeRulesBattle(3, 3, kRulesOrderOfBattle);
        engine->parameters.values.squadronFraction = c.fraction;
        engine->parameters.values.squadronThreshold = c.threshold;
        // This changes the placed unit alone; the record still says 400, which is what the
        // squadron size comes from.
        Place(*engine, kHussars, 1, 1).strength = c.strength;
        engine->SplitSquadrons();
        const Split split = Read(engine->stacks(1, 1));
        EXPECT_EQ(split.strengths, c.strengths);
        EXPECT_EQ(split.flags, c.flags);
    }
}

TEST(SquadronSplitTest, OnlyCavalrySplitsAndOtherUnitsOfTheStackStay) {
    auto engine = MakeRulesBattle(3, 3, kRulesOrderOfBattle);
    engine->parameters.values.squadronThreshold = 600;
    Place(*engine, "1.2", 1, 1); // 600 infantry
    Place(*engine, kHussars, 1, 1);
    Place(*engine, "1.7", 1, 1); // a battery
    engine->SplitSquadrons();
    const Split split = Read(engine->stacks(1, 1));
    // The new squadron goes to the end of the stack, behind the battery of 8, and not next to its
    // regiment, which keeps position 2.
    EXPECT_EQ(split.strengths, (std::vector<int>{600, 300, 8, 100}));
}

TEST(SquadronSplitTest, ScheduledRegimentsSplitInTheirEntry) {
    auto engine = MakeRulesBattle(3, 3, kRulesOrderOfBattle);
    engine->parameters.values.squadronThreshold = 600;
    ReinforcementEntry entry;
    entry.stack.hex = Hex(2, 2);
    ListAppend(entry.stack.units, UnitState(testing_support::Record(*engine, kHussars)));
    ListAppend(engine->reinforcements, entry);
    engine->SplitSquadrons();
    // ListAt counts from 1. The result is read from the engine's own schedule, since that is the
    // list the split works on.
    const Split split = Read(ListAt(engine->reinforcements, 1)->value.stack.units);
    EXPECT_EQ(split.strengths, (std::vector<int>{300, 100}));
    EXPECT_EQ(split.flags, (std::vector<std::uint32_t>{kParent, kSquadron}));
}

TEST(SquadronSplitTest, AHugeRegimentFromAFileSplitsOnlyAsFarAsAStackHolds) {
    const char* oob = "2\n"
                      "French B Grande Brigade\n"
                      "\tBegin\n"
                      "\tU 2000000000 3 H S 0 0 Hussards sans fin\n"
                      "\tEnd\n";
    auto engine = MakeRulesBattle(3, 3, oob);
    // Squadrons of 2000000000 / 1000000 = 2000 men: without a limit, a threshold of 0 would make
    // about a million units. At 2 points a man the regiment's points also exceed a 32-bit int.
    engine->parameters.values.squadronFraction = 1000000;
    engine->parameters.values.squadronThreshold = 0;
    Place(*engine, "1.1", 1, 1);
    engine->SplitSquadrons();
    const Split split = Read(engine->stacks(1, 1));
    ASSERT_EQ(split.strengths.size(), static_cast<std::size_t>(UnitSelection::Capacity));
    long long men = 0;
    for (const int strength : split.strengths) {
        men += strength;
    }
    // No men are lost at the limit: the regiment keeps those that found no squadron.
    EXPECT_EQ(men, 2000000000LL);
    EXPECT_EQ(split.strengths.back(), 2000);
}

} // namespace
