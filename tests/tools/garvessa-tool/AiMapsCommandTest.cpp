// garvessa-tool ai maps: the distance maps of our scenario.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/BundledData.h"
#include "tests/support/TestHome.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::RunTool;
using testing_support::ToolRun;

// Reads the printed map back as numbers, one inner vector per line. Reading a line stops at the
// first word that is not a number, so stray text shortens its row and the test of equal widths can
// notice it. A blank line gives an empty row.
std::vector<std::vector<int>> Rows(const std::string& text) {
    std::vector<std::vector<int>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        rows.emplace_back();
        for (int v = 0; words >> v;) {
            rows.back().push_back(v);
        }
    }
    return rows;
}

class AiMapsCommandTest : public ::testing::Test {
protected:
    // The options are appended as they are, so a caller's text must begin with a space or be
    // empty.
    std::string Maps(const std::string& options) {
        const std::string data = testing_support::BundledFile("").string();
        return "ai maps --home '" + data + "' '" + data + "/Scenarios/Aldmoor.scn'" + options;
    }
    testing_support::TestHome home;
};

TEST_F(AiMapsCommandTest, EveryKindPrintsOneRowPerMapRow) {
    std::set<std::string> outputs;
    for (const char* kind : {"enemy", "cavalry", "foot", "artillery", "formed"}) {
        const ToolRun run = RunTool(home, Maps(std::string(" --kind ") + kind));
        ASSERT_EQ(run.code, 0) << kind << ": " << run.err;
        EXPECT_EQ(run.err, "");
        const std::vector<std::vector<int>> rows = Rows(run.out);
        ASSERT_GT(rows.size(), 1u) << kind;
        // Tells whether any hex of this map has distance 0, which is what a hex the map is
        // measured from would show.
        bool seeded = false;
        for (const std::vector<int>& row : rows) {
            ASSERT_EQ(row.size(), rows[0].size()) << kind << ": every row has every column";
            for (int d : row) {
                ASSERT_GE(d, 0) << kind;
                ASSERT_LE(d, 20) << kind << ": at most the maps' range";
                seeded = seeded || d == 0;
            }
        }
        // Only the enemy map must hold a 0. For the other four kinds the second half of the
        // condition is true, so a map without one passes.
        EXPECT_TRUE(seeded || std::string(kind) != "enemy") << "the enemy stands somewhere";
        outputs.insert(run.out);
    }
    // The set keeps equal outputs once, so more than one entry means that at least two of the five
    // kinds differ, not that all do.
    EXPECT_GT(outputs.size(), 1u) << "the kinds differ on our scenario";
    EXPECT_EQ(RunTool(home, Maps("")).out, RunTool(home, Maps(" --kind enemy")).out)
        << "enemy is the default";
}

TEST_F(AiMapsCommandTest, AnUnknownKindOrAnExtraWordFails) {
    for (const std::string& options :
         {std::string(" --kind navy"), std::string(" 3"), std::string(" --kind")}) {
        const ToolRun run = RunTool(home, Maps(options));
        EXPECT_EQ(run.code, 1) << options;
        EXPECT_EQ(run.out, "") << options;
        EXPECT_EQ(run.err.rfind("garvessa-tool: ", 0), 0u) << options << ": " << run.err;
        // The first newline must be the last character, which leaves room for one line only. Empty
        // output would pass this check alone, as both sides would be npos, but the prefix check
        // before it rules that out.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << options << ": one line";
    }
}

} // namespace
