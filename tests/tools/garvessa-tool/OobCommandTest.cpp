// garvessa-tool oob, run as the program it is.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TestHome.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::RunTool;
using testing_support::ToolRun;

// Checks the oob print command from outside, by exit code, standard output and standard error
// alone. One test prints the bundled Vesne file, compares the heading, the force lines and the
// first two records, then sets the number of printed record lines against RecordLines, which
// counts them straight from the file. The other writes faulty files into the fixture's home and
// expects exit code 1, no output and one exact error line.
const std::string kVesne = std::string(GARVESSA_SOURCE_DIR) + "/data/OOBs/Vesne.oob";

class OobCommandTest : public ::testing::Test {
protected:
    testing_support::TestHome home_;
};

// Lines of the file that are records (neither the version nor Begin/End).
int RecordLines(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    // Reads the version line away, so that the loop starts at the first record.
    std::getline(in, line);
    int records = 0;
    while (std::getline(in, line)) {
        const auto first = line.find_first_not_of('\t');
        // On an empty or tabs-only line the search gives npos, and substr(npos) would throw
        // std::out_of_range, so 0 stands in for it.
        const std::string word = line.substr(first == std::string::npos ? 0 : first);
        // The whole text after the tabs must equal Begin or End for the line to be left out; a
        // record that merely starts with such a word still counts.
        records += word != "Begin" && word != "End" ? 1 : 0;
    }
    return records;
}

TEST_F(OobCommandTest, PrintGivesTheForcesThenEveryRecordWithPathForceAndSide) {
    const ToolRun run = RunTool(home_, "oob print '" + kVesne + "'");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::istringstream lines(run.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, kVesne + ": version 2, 3 forces");
    std::getline(lines, line);
    EXPECT_EQ(line, "force 0: British, side 1, top record 3") << "the second nation gets force 0";
    std::getline(lines, line);
    EXPECT_EQ(line, "force 1: French, side 0, top record 1") << "the first nation gets force 1";
    std::getline(lines, line);
    // A search back from position 0 can match only at the start of the line, so 0 means "starts
    // with"; the top record number is left open.
    EXPECT_EQ(line.rfind("force 2: Prussian, side 1, top record ", 0), 0u) << line;
    std::getline(lines, line);
    EXPECT_EQ(line.rfind("1 ", 0), 0u) << line;
    EXPECT_NE(line.find("Armee de la Vesne  [force 1, side 0; A]"), std::string::npos) << line;
    std::getline(lines, line);
    EXPECT_EQ(line.rfind("1.1 ", 0), 0u) << line;
    EXPECT_NE(line.find("[force 1, side 0; L rating "), std::string::npos) << line;
    // Records 1 and 1.1 were read above, so the count starts at 2 and the loop adds the rest.
    int printed = 2;
    while (std::getline(lines, line)) {
        ++printed;
    }
    EXPECT_EQ(printed, RecordLines(kVesne)) << "one line per record";
}

TEST_F(OobCommandTest, FailuresExitNonZeroWithOneLine) {
    home_.Write("bad.oob", "2\nFrench S 500 0 Train\nSwedish S 500 0 Train\n");
    home_.Write("cut.oob", "2\nFrench A Armee\nBegin\nL 4 4 4 General\n");
    const std::string bad = (home_.Path() / "bad.oob").string();
    const std::string cut = (home_.Path() / "cut.oob").string();
    const std::string missing = (home_.Path() / "none.oob").string();
    struct Case {
        const char* fault;
        std::string args;
        std::string err;
    } cases[] = {
        {"unknown nation", "oob print '" + bad + "'",
         "garvessa-tool: " + bad + ": line 3: unknown nation 'Swedish'\n"},
        {"file cut short", "oob print '" + cut + "'",
         "garvessa-tool: " + cut + ": end of file: bad record in top-level record 1 (French A)\n"},
        {"missing file", "oob print '" + missing + "'",
         "garvessa-tool: " + missing + ": cannot open\n"},
        {"no file named", "oob print", "garvessa-tool: usage: garvessa-tool oob print FILE\n"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(home_, c.args);
        EXPECT_EQ(run.code, 1) << c.fault;
        // bad.oob holds a good record before the faulty one, yet nothing of it may be printed.
        EXPECT_EQ(run.out, "") << c.fault;
        EXPECT_EQ(run.err, c.err) << c.fault;
    }
}

} // namespace
