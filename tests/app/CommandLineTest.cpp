#include "app/Application.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* line;
    std::string fileName;
    int startMode;
    bool openFlag;
    bool campaign;
    int campaignNumber;
    bool commandLineStart;
    bool gettingStarted;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.line << '"';
}

class CommandLineGrammar : public testing::TestWithParam<Case> {};

TEST_P(CommandLineGrammar, FillsEveryField) {
    const Case& c = GetParam();
    const CommandLine line = Application::ParseCommandLine(c.line);
    EXPECT_EQ(line.fileName, c.fileName);
    EXPECT_EQ(line.startMode, c.startMode);
    EXPECT_EQ(line.openFlag, c.openFlag);
    EXPECT_EQ(line.campaign, c.campaign);
    EXPECT_EQ(line.campaignNumber, c.campaignNumber);
    EXPECT_EQ(line.commandLineStart, c.commandLineStart);
    EXPECT_EQ(line.gettingStarted, c.gettingStarted);
}

using namespace StartMode;

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineGrammar,
    testing::Values(
        //    line                  file            mode           open   camp   num  start  man
        Case{"", "", None, false, false, 0, false, false},
        Case{"   ", "", None, false, false, 0, false, false},
        Case{"-e battle.bte", "battle.bte", PlayByEmail, false, false, 0, true, false},
        Case{"-o -k 4 camp", "camp", None, true, true, 4, true, false},
        Case{"-k4 camp", "camp", None, false, true, 4, true, false},
        Case{"-ok12 camp", "camp", None, true, true, 12, true, false},
        Case{"-l", "", NoStartAction, false, false, 0, false, false},
        Case{"-s", "", None, false, false, 0, false, true},
        Case{"-sl", "", NoStartAction, false, false, 0, false, true},
        Case{"-f", "", None, false, false, 0, true, false},
        // A later mode letter replaces an earlier one.
        Case{"-ch x.btx", "x.btx", Host, false, false, 0, true, false},
        Case{"-h -c x.btx", "x.btx", Caller, false, false, 0, true, false},
        Case{"-t game.btt", "game.btt", HotSeat, false, false, 0, true, false},
        // Unknown and upper-case letters are ignored.
        Case{"-zq x.scn", "x.scn", None, false, false, 0, true, false},
        Case{"-E x.scn", "x.scn", None, false, false, 0, true, false},
        // k without a number ends the options and names no file.
        Case{"-k", "", None, false, true, 0, true, false},
        Case{"-k camp", "", None, false, true, 0, true, false},
        Case{"-k 99999999999 camp", "", None, false, true, 0, true, false},
        // The rest of the line is the file name, blanks and dashes included.
        Case{"-o My Battle - Day 2.btl", "My Battle - Day 2.btl", None, true, false, 0, true,
             false},
        Case{"plain.scn", "plain.scn", None, false, false, 0, true, false},
        Case{"-l name.scn\r\n", "name.scn", NoStartAction, false, false, 0, true, false}));

TEST(CampaignStarter, ArgumentsCarryResultStateAndTheNameAsOneArgument) {
    CommandLine campaign = Application::ParseCommandLine("-o -k 4 camp");
    using Args = std::vector<std::string>;
    EXPECT_EQ(Application::CampaignStarterArguments(campaign, 2, 0),
              (Args{"-k", "2", "0", "camp"}));
    EXPECT_EQ(Application::CampaignStarterArguments(campaign, -1, 2),
              (Args{"-k", "-1", "2", "camp"}));
    // No result and nothing to send: the launcher runs without arguments.
    EXPECT_EQ(Application::CampaignStarterArguments(campaign, -1, 0), Args{});

    // Blanks and shell characters in the name must not split or extend the command.
    CommandLine hostile = Application::ParseCommandLine("-k 1 my camp; rm -rf ~ $(x)");
    EXPECT_EQ(Application::CampaignStarterArguments(hostile, 3, 1),
              (Args{"-k", "3", "1", "my camp; rm -rf ~ $(x)"}));

    // Not a campaign battle: no arguments whatever the outcome.
    CommandLine plain = Application::ParseCommandLine("-e battle.bte");
    EXPECT_EQ(Application::CampaignStarterArguments(plain, 4, 1), Args{});
}

} // namespace
