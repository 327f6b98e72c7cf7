/*
 * Exercises the file name helpers, the traced message box and two text helpers against a temporary
 * home folder. GameFile and StoredGameFile turn a name into a path with forward slashes, and
 * FileExists and HomeFile resolve such a path against the home directory. StoredGameFile is the
 * stricter of the first two: it can refuse a name by returning an empty optional. The home
 * directory, program name and trace level are process-wide, so a test sets the ones it depends on
 * before checking.
 */
#include "src/util/Files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/addons/lib/ProcessState.h"
#include "src/util/Log.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TestHome.h"

namespace {

using testing_support::MessageBoxRecorder;
using testing_support::TestHome;

TEST(FilesTest, GameFileJoinsPlainNamesAndKeepsPaths) {
    TestHome home;
    // A name with a separator counts as a path already and gets no folder in front. A plain name
    // is joined even if it contains the folder's name, as OldMaps.map does.
    struct Case {
        const char* directory;
        const char* name;
        const char* expected;
    } cases[] = {
        {"Maps", "waterloo.map", "Maps/waterloo.map"},
        {"Maps", "C:\\maps\\w.map", "C:/maps/w.map"},
        {"Maps", "Maps\\w.map", "Maps/w.map"},
        {"OOBs", "Special/x.oob", "Special/x.oob"},
        {"Maps", "/abs/w.map", "/abs/w.map"},
        {"Maps", "OldMaps.map", "Maps/OldMaps.map"},
        {"Data", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameFile(c.directory, c.name), c.expected) << c.name;
    // The empty name in the last case yields an empty path and also leaves a line in the log.
    EXPECT_NE(
        home.Read("Logs/engine.log").find("GameFile()) in GameFile(), file is empty string\n"),
        std::string::npos);
}

TEST(FilesTest, StoredNamesMayNotLeaveTheirFolder) {
    TestHome home;
    // A name is refused when it starts at a root or a drive, or when one of its parts is exactly
    // "..". So a/../b is refused although it would end up inside, while ..x is an ordinary folder
    // name.
    struct Case {
        const char* name;
        const char* expected; // nullptr: refused
    } cases[] = {
        {"waterloo.map", "Maps/waterloo.map"},
        {"Maps\\waterloo.map", "Maps/waterloo.map"},
        {"sub/..x/y.map", "sub/..x/y.map"},
        {"..", nullptr},
        {"../secret", nullptr},
        {"Maps\\..\\..\\etc\\passwd", nullptr},
        {"a/../b", nullptr},
        {"/etc/passwd", nullptr},
        {"\\share\\x", nullptr},
        {"C:\\maps\\w.map", nullptr},
        {"c:w.map", nullptr},
    };
    for (const auto& c : cases) {
        const auto path = StoredGameFile("Maps", c.name);
        if (c.expected) {
            // Must be fatal, because the next line dereferences the optional.
            ASSERT_TRUE(path.has_value()) << c.name;
            EXPECT_EQ(*path, c.expected);
        } else {
            EXPECT_FALSE(path.has_value()) << "accepted " << c.name;
        }
    }
}

TEST(FilesTest, FileExistsAlsoLooksUnderTheHomeDirectory) {
    TestHome home;
    home.Write("Maps/w.map", "x");
    EXPECT_TRUE(FileExists("Maps/w.map"));
    EXPECT_TRUE(FileExists("Maps\\w.map"));
    EXPECT_TRUE(FileExists((home.Path() / "Maps").string()));
    // Moves the working folder away, so that only the lookup under the home directory can find the
    // relative name.
    std::filesystem::current_path("/");
    EXPECT_TRUE(FileExists("Maps/w.map")) << "a file present only under home was not found";
    EXPECT_FALSE(FileExists("Maps/none.map"));
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists(static_cast<const char*>(nullptr)));
}

// A data name is looked up under the home folder only, never the working one.
TEST(FilesTest, DataNamesResolveAgainstTheHomeFolderOnly) {
    TestHome work;
    work.Write("Maps/w.map", "x");
    work.Write("home/Maps/h.map", "x");
    const std::string home = (work.Path() / "home").string();
    // The home is now a subfolder of work, which leaves w.map outside it and h.map inside.
    SetHomeDirectory(home);
    EXPECT_FALSE(FileExists("Maps/w.map")) << "found in the working folder";
    EXPECT_TRUE(FileExists("Maps/h.map"));
    EXPECT_TRUE(FileExists("Maps\\h.map"));
    EXPECT_EQ(HomeFile("Maps/h.map"), home + "/Maps/h.map");
    EXPECT_EQ(HomeFile("Maps\\h.map"), home + "/Maps/h.map");
    EXPECT_EQ(HomeFile("/abs/x.map"), "/abs/x.map");
    SetHomeDirectory("");
    EXPECT_EQ(HomeFile("Maps/w.map"), "Maps/w.map") << "no home: the working folder";
}

TEST(FilesTest, ProgramNameDropsTheFolderAndBaseNameTheExtension) {
    TestHome home;
    struct Case {
        const char* path;
        const char* name;
        const char* base;
    } cases[] = {
        {"/usr/games/garvessa", "garvessa", "garvessa"},
        {"C:\\Games\\Garvessa.exe", "Garvessa.exe", "Garvessa"},
        {"a.b.c", "a.b.c", "a.b"},
    };
    // The base name is cut at the last dot only, so a.b.c gives a.b, and a name without a dot is
    // its own base name.
    for (const auto& c : cases) {
        SetProgramName(c.path);
        EXPECT_EQ(ProgramName(), c.name);
        EXPECT_EQ(ProgramBaseName(), c.base);
    }
    // Replaces the name set by the loop with that of the running program, so the test binary has
    // to be called test_src_util.
    InitProgramName();
    EXPECT_EQ(ProgramName(), "test_src_util");
}

TEST(FilesTest, MessageBoxTracesAroundTheBoxByTraceLevel) {
    TestHome home;
    MessageBoxRecorder boxes;
    boxes.Answer({platform::mb::IdNo, platform::mb::IdYes, platform::mb::IdYes});
    struct Case {
        int level;
        int lines;
    } cases[] = {{1, 0}, {2, 2}, {3, 4}};
    for (const auto& c : cases) {
        GetProcessState().log.traceLevel = c.level;
        // Each level has to start without a log, or the lines of the level before would be counted
        // again.
        std::filesystem::remove(home.Path() / "Logs" / "engine.log");
        EXPECT_NE(MessageBoxX("Quit?", "Exit", platform::mb::YesNo), 0);
        const std::string log = home.Read("Logs/engine.log");
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), c.lines) << "level " << c.level;
        if (c.level == 3) {
            EXPECT_NE(log.find("[TRACE ID 2021]"), std::string::npos);
            EXPECT_NE(log.find("MessageBoxX()) in MessageBoxX(), _pause_auto_scrollX 0\n"),
                      std::string::npos);
            EXPECT_NE(log.find("[TRACE ID 2022]"), std::string::npos);
        }
    }
    ASSERT_EQ(boxes.Boxes().size(), 3u);
    EXPECT_TRUE(boxes.Boxes()[0].owned);
    EXPECT_EQ(boxes.Boxes()[0].style, platform::mb::YesNo);
}

TEST(FilesTest, ExpandLineBreaksTurnsMarksIntoLineEnds) {
    // A backslash becomes CR LF and swallows at most one blank after it, so one of the two blanks
    // before "two" stays.
    EXPECT_EQ(ExpandLineBreaks("First line\\ Second\\Third\\  two blanks"),
              "First line\r\nSecond\r\nThird\r\n two blanks");
    EXPECT_EQ(ExpandLineBreaks("\\"), "\r\n");
    EXPECT_EQ(ExpandLineBreaks(""), "");
}

TEST(FilesTest, IntegerTextAllowsOneSignAndBlanksOutsideTheDigits) {
    // Only a minus counts as a sign, and it must come before the digits. Blanks, tabs and line
    // ends may stand around the sign and the number but not inside it, so "- 7" passes and "4 2"
    // fails. At least one digit is needed.
    struct Case {
        const char* text;
        bool expected;
    } cases[] = {
        {"-12", true},  {"  42  ", true}, {"- 7", true},   {"\t0\n", true},
        {"4 2", false}, {"12-", false},   {"--12", false}, {"", false},
        {"-", false},   {"   ", false},   {"1a", false},   {"+3", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsIntegerText(c.text), c.expected) << '"' << c.text << '"';
}

} // namespace
