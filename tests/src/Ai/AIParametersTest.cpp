/*
 * Checks the table of AI parameters and the reading of their values from text. A parameter has two
 * numbers, its index in the object and its position in the file, and the table links them with a
 * name, a range and a default. Read stops at the first value it cannot take and reports how many
 * it set and a fault text; Load starts from the defaults and logs the fault. The engine loads its
 * file while being constructed, so tests write that file first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "src/Ai/AIParameters.h"
#include "src/Ai/Control.h"
#include "tests/support/BundledData.h"
#include "tests/support/TestHome.h"

namespace {

using P = AIParameters;

// The values come out in index order, which is not the file order, so the expected lists in these
// tests are by index too.
std::vector<int> Values(const P& parameters) {
    std::vector<int> values;
    for (const P::Entry& entry : P::Table()) {
        values.push_back(parameters[entry.index]);
    }
    return values;
}

std::vector<int> Defaults() {
    return Values(P());
}

TEST(AIParametersTest, TableNamesEachIndexOnceWithAFilePositionAndADefaultInRange) {
    std::set<int> positions;
    std::set<std::string> names;
    int i = 0;
    for (const P::Entry& entry : P::Table()) {
        // The rows must stand in index order, because Table()[P::MapRange] uses the index as the
        // row number.
        EXPECT_EQ(entry.index, i++);
        positions.insert(entry.position);
        names.insert(entry.name);
        EXPECT_LE(entry.low, entry.defaultValue) << entry.name;
        EXPECT_LE(entry.defaultValue, entry.high) << entry.name;
        EXPECT_EQ(P::AtPosition(entry.position).index, entry.index);
    }
    // Count distinct positions with 1 as the least and Count as the greatest leave no gap and no
    // repeat.
    EXPECT_EQ(positions.size(), std::size_t(P::Count));
    EXPECT_EQ(*positions.begin(), 1);
    EXPECT_EQ(*positions.rbegin(), P::Count);
    EXPECT_EQ(names.size(), std::size_t(P::Count));
    // The distance maps hold signed bytes.
    EXPECT_EQ(P::Table()[P::MapRange].low, 2);
    EXPECT_EQ(P::Table()[P::MapRange].high, 127);
    // Written out as numbers, since a default changed in the table would otherwise change
    // Defaults() with it and go unnoticed.
    EXPECT_EQ(Defaults(), (std::vector<int>{2,  4,  20, 10, 2, 300, 5,  80, 5,  50, 40, 50,
                                            10, 10, 6,  4,  7, 4,   12, 12, 12, 12, 40, 60}));
}

TEST(AIParametersTest, ReadTakesFileOrderAndStopsAtTheFirstBadValue) {
    std::string oneToTwentyFour;
    // A value equals its file position here, so the result by index shows the mapping: index 3
    // holds 7, and indexes 18 to 21 hold 21, 22, 19 and 20. Spaces and line breaks are mixed, as
    // both separate values.
    for (int v = 1; v <= P::Count; ++v) {
        oneToTwentyFour += std::to_string(v) + (v % 5 == 0 ? "\n" : " ");
    }
    const std::vector<int> d = Defaults();
    // Changes are keyed by index; indexes 0 to 2 are positions 1 to 3, so the short cases need no
    // reordering.
    auto with = [&d](std::vector<std::pair<int, int>> changes) {
        std::vector<int> v = d;
        for (auto [index, value] : changes) {
            v[static_cast<std::size_t>(index)] = value;
        }
        return v;
    };
    struct Case {
        const char* what;
        std::string text;
        int set;
        bool fault;
        std::vector<int> values;
    };
    // A number is taken as far as its digits go: in "7 8x 30" the 8 is set and the fault falls on
    // the third value, and "8.5" splits the same way at the point. Running out of text early is no
    // fault, and neither is text after the 24th value.
    const std::vector<Case> cases = {
        {"empty", "", 0, false, d},
        {"three values", "7 8 30", 3, false, with({{0, 7}, {1, 8}, {2, 30}})},
        {"one to 24", oneToTwentyFour, 24, false, {1,  2,  3,  7,  4,  5,  6,  8,  9,  10, 11, 12,
                                                   13, 14, 15, 16, 17, 18, 21, 22, 19, 20, 23, 24}},
        {"a word", "7 8 thirty 4", 2, true, with({{0, 7}, {1, 8}})},
        {"digits then a word", "7 8x 30", 2, true, with({{0, 7}, {1, 8}})},
        {"a decimal fraction", "7 8.5 30", 2, true, with({{0, 7}, {1, 8}})},
        {"too big for an int", "7 99999999999 30", 1, true, with({{0, 7}})},
        {"map range past a signed byte", "7 8 128 3", 2, true, with({{0, 7}, {1, 8}})},
        {"map range below two", "7 8 1 3", 2, true, with({{0, 7}, {1, 8}})},
        {"negative value", "-1 8 30", 0, true, d},
        {"highest map range", "7 8 127", 3, false, with({{0, 7}, {1, 8}, {2, 127}})},
        {"text after the 24th value",
         oneToTwentyFour + " junk",
         24,
         false,
         {1, 2, 3, 7, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 19, 20, 23, 24}},
    };
    for (const Case& c : cases) {
        P parameters;
        std::istringstream in(c.text);
        std::string fault;
        EXPECT_EQ(parameters.Read(in, fault), c.set) << c.what;
        EXPECT_EQ(!fault.empty(), c.fault) << c.what << ": " << fault;
        EXPECT_EQ(Values(parameters), c.values) << c.what;
    }
}

TEST(AIParametersTest, FaultNamesTheValueAndItsRange) {
    P parameters;
    std::istringstream in("2 4 200");
    std::string fault;
    parameters.Read(in, fault);
    // The 3 is the file position counted from 1; the index of MapRange is 2.
    EXPECT_EQ(fault, "value 3 (MapRange) 200 is outside 2..127");
}

class AIParametersLoadTest : public ::testing::Test {
protected:
    // Constructed before the test body runs, so it is in place when a Control made there looks for
    // its file.
    testing_support::TestHome home;
};

TEST_F(AIParametersLoadTest, EngineReadsTheHomeFileAndItsSlotsAnswerIt) {
    // Positions 3, 6, 19, 20, 23, 24 carry the values the rules layers ask for.
    home.Write("Data/main.ai", "2 4 33 2 300 9 10 80 5 50 40 50 10 10 6 4 7 4 3 8 12 12 55 65\n");
    Control engine;
    EXPECT_EQ(engine.aiParameters[P::MapRange], 33);
    // Calling through Forces checks the answers that the rules layers get and not just the stored
    // numbers. Positions 19 and 20 answer for sides 0 and 1.
    Forces& forces = engine;
    EXPECT_EQ(forces.AIMapRange(), 33);
    EXPECT_EQ(forces.AISkirmisherRange(), 9);
    EXPECT_EQ(forces.AIStackRange(0), 3);
    EXPECT_EQ(forces.AIStackRange(1), 8);
    EXPECT_EQ(forces.AIStackPercent(), 55);
    EXPECT_EQ(forces.AIStrongpointStackPercent(), 65);
    EXPECT_EQ(home.Read("Logs/error.log"), "");
}

TEST_F(AIParametersLoadTest, MissingFileKeepsTheDefaultsSilently) {
    Control engine;
    EXPECT_EQ(Values(engine.aiParameters), Defaults());
    EXPECT_EQ(home.Read("Logs/error.log"), "");
}

TEST_F(AIParametersLoadTest, ValueOutOfRangeIsLoggedAndKeepsItsDefault) {
    P parameters;
    home.Write("Data/main.ai", "5 6 30 1 1\n");
    parameters.Load();
    EXPECT_EQ(parameters[P::MapRange], 30);
    EXPECT_EQ(home.Read("Logs/error.log"), "");

    // Not the value of the last load: the default.
    home.Write("Data/main.ai", "5 6 500 1 1\n");
    parameters.Load();
    // The two values before the fault are taken. MapRange returns to 20, not to the 30 of the
    // first load, and Unused4, which that load set to 1, returns to 2.
    EXPECT_EQ(parameters[P::Unused0], 5);
    EXPECT_EQ(parameters[P::Unused1], 6);
    EXPECT_EQ(parameters[P::MapRange], 20);
    EXPECT_EQ(parameters[P::Unused4], 2);
    const std::string log = home.Read("Logs/error.log");
    EXPECT_NE(log.find("Data/main.ai: value 3 (MapRange) 500 is outside 2..127; it and the values "
                       "after it keep their defaults"),
              std::string::npos)
        << log;
}

TEST(AIParametersDataTest, OurFileHoldsTheDefaults) {
    P parameters;
    parameters.Load(testing_support::BundledFile("Data/main.ai").string());
    EXPECT_EQ(Values(parameters), Defaults());
    // Load alone would prove little, as a missing or short file also leaves the defaults. Reading
    // the file directly shows that it holds the full count of values without a fault.
    std::ifstream in(testing_support::BundledFile("Data/main.ai"));
    std::string fault;
    P again;
    EXPECT_EQ(again.Read(in, fault), P::Count);
    EXPECT_EQ(fault, "");
}

} // namespace
