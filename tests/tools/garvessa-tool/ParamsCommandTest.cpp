// garvessa-tool params, run as the program it is.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "src/Units/ParameterFields.h"
#include "src/Units/ParameterFile.h"
#include "src/Units/Parameters.h"
#include "tests/support/TestHome.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::RunTool;
using testing_support::ToolRun;

// Tests params print from outside and then closes a loop through the library: the printed text is
// read with ReadParameterFile, written again with WriteParameterFile and must come out the same.
// The names to look for come from ParameterFields(), so a field added to that table is checked
// with no edit here. The failure test expects exit code 1, no output and one exact error line.
const std::string kStandard = std::string(GARVESSA_SOURCE_DIR) + "/data/Data/standard.par";

class ParamsCommandTest : public ::testing::Test {
protected:
    testing_support::TestHome home_;
};

TEST_F(ParamsCommandTest, PrintGivesEveryValueByNameInAFormThatReadsBack) {
    const ToolRun run = RunTool(home_, "params print '" + kStandard + "'");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (const ParameterField& field : ParameterFields()) {
        // The newline in front ties the name to the start of a line, so a longer name that ends in
        // this one cannot satisfy the search.
        EXPECT_NE(run.out.find("\n" + std::string(field.name) + " = "), std::string::npos)
            << field.name;
    }
    EXPECT_NE(run.out.find("\nInfantry Allow = 12\n"), std::string::npos);
    EXPECT_NE(run.out.find("\n1 1811 6 17 16 40 5 10 125 80 60 -20 1 Rain\n"), std::string::npos);
    Parameters printed;
    std::istringstream in(run.out);
    std::string error;
    // The comparison below means something only if the whole text was read, so a failed read ends
    // the test here.
    ASSERT_TRUE(ReadParameterFile(in, printed, &error)) << error;
    std::ostringstream again;
    WriteParameterFile(again, printed);
    EXPECT_EQ(again.str(), run.out);
}

TEST_F(ParamsCommandTest, FailuresExitNonZeroWithOneLine) {
    home_.Write("bad.par", "Version = 12\nMen Per Gun = 0\n");
    const std::string bad = (home_.Path() / "bad.par").string();
    const std::string missing = (home_.Path() / "none.par").string();
    struct Case {
        const char* fault;
        std::string args;
        std::string err;
    } cases[] = {
        {"divisor 0", "params print '" + bad + "'",
         "garvessa-tool: " + bad +
             ": line 2: bad value for 'Men Per Gun': 0 is outside 1..1000000\n"},
        {"missing file", "params print '" + missing + "'",
         "garvessa-tool: " + missing + ": cannot open\n"},
        {"extra argument", "params print a b",
         "garvessa-tool: usage: garvessa-tool params print FILE\n"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(home_, c.args);
        EXPECT_EQ(run.code, 1) << c.fault;
        EXPECT_EQ(run.out, "") << c.fault;
        EXPECT_EQ(run.err, c.err) << c.fault;
    }
}

} // namespace
