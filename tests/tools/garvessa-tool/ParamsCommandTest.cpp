// garvessa-tool params, run as the program it is.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "src/Units/ParameterFields.h"
#include "src/Units/ParameterFile.h"
#include "src/Units/Parameters.h"
#include "tests/support/TestHome.h"

namespace {

const std::string kTool = std::string(GARVESSA_BINARY_DIR) + "/bin/garvessa-tool";
const std::string kStandard = std::string(GARVESSA_SOURCE_DIR) + "/data/Data/standard.par";

struct ToolRun {
    int code = -1;
    std::string out;
    std::string err;
};

class ParamsCommandTest : public ::testing::Test {
protected:
    ToolRun Tool(const std::string& args) {
        const std::string errFile = (home_.Path() / "stderr.txt").string();
        const std::string command = "'" + kTool + "' " + args + " 2>'" + errFile + "'";
        ToolRun run;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) {
            return run;
        }
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            run.out.append(buffer, n);
        }
        const int status = ::pclose(pipe);
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.err = home_.Read("stderr.txt");
        return run;
    }

    testing_support::TestHome home_;
};

TEST_F(ParamsCommandTest, PrintGivesEveryValueByNameInAFormThatReadsBack) {
    const ToolRun run = Tool("params print '" + kStandard + "'");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (const ParameterField& field : ParameterFields()) {
        EXPECT_NE(run.out.find("\n" + std::string(field.name) + " = "), std::string::npos)
            << field.name;
    }
    EXPECT_NE(run.out.find("\nInfantry Allow = 12\n"), std::string::npos);
    EXPECT_NE(run.out.find("\n1 1800 1 1 0 0 5 10 125 80 60 -20 1 Rain\n"), std::string::npos);
    Parameters printed;
    std::istringstream in(run.out);
    std::string error;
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
        const ToolRun run = Tool(c.args);
        EXPECT_EQ(run.code, 1) << c.fault;
        EXPECT_EQ(run.out, "") << c.fault;
        EXPECT_EQ(run.err, c.err) << c.fault;
    }
}

} // namespace
