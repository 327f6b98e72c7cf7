#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "tests/support/SmallBattle.h"
#include "tests/support/TestHome.h"

namespace {

struct ToolRun {
    int exitCode = -1;
    std::string output; // standard output and error together
};

ToolRun RunTool(const std::string& arguments) {
    const std::string command =
        std::string(GARVESSA_BINARY_DIR) + "/bin/garvessa-tool " + arguments + " 2>&1";
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        run.output += buffer.data();
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string PlainMap(int width, int height) {
    std::ostringstream out;
    out << "GARVESSA MAP 2\n" << width << ' ' << height << " 0 10\n";
    for (int layer = 0; layer < 14; ++layer) {
        for (int y = 0; y < height; ++y) {
            out << std::string(static_cast<std::size_t>(width), layer == 1 ? '0' : ' ') << '\n';
        }
    }
    return out.str();
}

TEST(EngineCommandTest, LoadPrintsASummaryOrFailsWithTheReason) {
    testing_support::TestHome home;
    home.Write("Maps/small.map", PlainMap(7, 5));
    home.Write("OOBs/small.oob", testing_support::kSmallOrderOfBattle);
    const std::string homeOption = "--home " + home.Path().string() + " ";

    ToolRun ok = RunTool("engine load " + homeOption + "small.map small.oob");
    EXPECT_EQ(ok.exitCode, 0) << ok.output;
    EXPECT_EQ(ok.output, "Maps/small.map, OOBs/small.oob: 7 x 5 hexes, 2 forces, 11 leaders "
                         "and units in the order of battle, 0 units placed\n");

    ToolRun missing = RunTool("engine load " + homeOption + "small.map none.oob");
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_NE(missing.output.find("OOBs/none.oob: no such file"), std::string::npos)
        << missing.output;

    ToolRun parameters = RunTool("engine load " + homeOption + "small.map small.oob none.par");
    EXPECT_NE(parameters.exitCode, 0);
    EXPECT_NE(parameters.output.find("Data/none.par"), std::string::npos) << parameters.output;

    EXPECT_NE(RunTool("engine load small.map").exitCode, 0);
    EXPECT_NE(RunTool("engine").exitCode, 0);
}

} // namespace
