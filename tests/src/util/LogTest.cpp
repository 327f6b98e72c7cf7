/*
 * Runs the logging functions against real files in a test home and reads those files back. The
 * fixture fixes the clock and the program name, so whole log lines can be compared as plain
 * strings. Lines are appended, so tests that loop over cases delete the files between them.
 * Captures of stderr and of message boxes must be alive before the logging call they observe. The
 * log level and the A/I sink outlive a call, so the tests that change them set them back.
 */
#include "src/util/Log.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/clock/Clock.h"
#include "src/util/Files.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/StderrCapture.h"
#include "tests/support/TestHome.h"

namespace {

using testing_support::MessageBoxRecorder;
using testing_support::StderrCapture;
using testing_support::TestHome;

// The fixture's fixed time as a header prints it, with parts below ten padded to two digits: month
// 3 gives "03".
constexpr const char* kStamp = "2024-03-05 07:08:09";

class LogTest : public ::testing::Test {
protected:
    // The program name is set in the body, after the home is built. It is a full path on purpose:
    // headers show only its last part, "garvessa.exe".
    LogTest() : home_(Quiet()) {
        Clock::Fix(Clock::MakeLocalTime(2024, 3, 5, 7, 8, 9));
        SetProgramName("/opt/game/garvessa.exe");
    }
    // The fixed time is held by Clock itself, not by this object, so it would carry over into
    // later tests of the same process.
    ~LogTest() override { Clock::UseSystemClock(); }

    // With start-up lines on, engine.log would hold text before the test begins, and the
    // comparisons with the whole file would fail.
    static StartUpSettings Quiet() {
        StartUpSettings s;
        s.logStartUpLines = false;
        return s;
    }
    // The tests count on a file that does not exist reading as empty text, since they delete logs
    // and then check that nothing was written.
    std::string Log(const char* name) const { return home_.Read(std::string("Logs/") + name); }

    TestHome home_;
};

// Debug, Error and Trace take the long form with file, line and function; Info, Notice and Warning
// take the short one. The file loses its folders with either kind of slash, so
// "C:\src\Base\Map.cpp" is shown as "Map.cpp".
TEST_F(LogTest, HeadersTakeTheShortOrLongFormBySeverity) {
    struct Case {
        int severity;
        const char* file;
        const char* expected;
    } cases[] = {
        {LogSeverity::Debug, "C:\\src\\Base\\Map.cpp",
         " garvessa.exe: [DEBUG ID 7] (Map.cpp, line 42, Fn()) msg 5\n"},
        {LogSeverity::Info, "x.cpp", " garvessa.exe: [INFO ID 7] msg 5\n"},
        {LogSeverity::Notice, "x.cpp", " garvessa.exe: [NOTICE ID 7] msg 5\n"},
        {LogSeverity::Warning, "x.cpp", " garvessa.exe: [WARNING ID 7] msg 5\n"},
        {LogSeverity::Error, "src/util/Log.cpp",
         " garvessa.exe: [ERROR ID 7] (Log.cpp, line 42, Fn()) msg 5\n"},
        {LogSeverity::Trace, "plain.cpp",
         " garvessa.exe: [TRACE ID 7] (plain.cpp, line 42, Fn()) msg 5\n"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(home_.Path() / "Logs" / "engine.log");
        LogMessage(LogDest::Engine, false, c.severity, 7, c.file, 42, "Fn", "msg %d", 5);
        EXPECT_EQ(Log("engine.log"), std::string(kStamp) + c.expected) << SeverityName(c.severity);
    }
}

// A line for the error log is also written to engine.log, hence "EN--". Numbers that name no
// destination, here 7 and -1, reach neither a file nor stderr.
TEST_F(LogTest, EachDestinationReachesItsFiles) {
    struct Case {
        int destination;
        const char* files; // which of error, engine, ai, path got the line
        bool toStderr;
    } cases[] = {
        {LogDest::Stderr, "----", true},
        {LogDest::Error, "EN--", false},
        {LogDest::Engine, "-N--", false},
        {LogDest::Ai, "--A-", false},
        {LogDest::Path, "---P", false},
        {7, "----", false},
        {-1, "----", false},
    };
    const char* names[] = {"error.log", "engine.log", "ai.log", "path.log"};
    for (const auto& c : cases) {
        for (const char* n : names)
            std::filesystem::remove(home_.Path() / "Logs" / n);
        // Made anew for each case, so that the line of the Stderr case cannot count for the cases
        // after it.
        StderrCapture err;
        LogMessage(c.destination, false, LogSeverity::Info, 1, LOG_HERE, "Fn", "to %d",
                   c.destination);
        // Position i of the mask belongs to names[i]. Any character but '-' means that the file
        // must hold text; the letters themselves are not compared.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(!Log(names[i]).empty(), c.files[i] != '-')
                << "destination " << c.destination << ", " << names[i];
        EXPECT_EQ(!err.Text().empty(), c.toStderr) << "destination " << c.destination;
    }
}

// A line break standing alone becomes a space, while a run of two or more is kept.
// "a\nb\nc\n\n\nd" thus gives "a b c\n\n\nd" and the closing break. In "one\n" the message's own
// break meets the closing one, which makes a run of two, so both stay.
TEST_F(LogTest, AiLogFoldsSingleLineBreaksOnly) {
    struct Case {
        const char* message;
        const char* expected;
    } cases[] = {
        {"one\ntwo", "one two\n"},
        {"one\n\ntwo", "one\n\ntwo\n"},
        {"one\n", "one\n\n"},
        {"a\nb\nc\n\n\nd", "a b c\n\n\nd\n"},
    };
    const std::string head = std::string(kStamp) + " garvessa.exe: [INFO ID 0] ";
    for (const auto& c : cases) {
        std::filesystem::remove(home_.Path() / "Logs" / "ai.log");
        std::filesystem::remove(home_.Path() / "Logs" / "engine.log");
        LogMessage(LogDest::Ai, false, LogSeverity::Info, 0, LOG_HERE, "Fn", "%s", c.message);
        LogMessage(LogDest::Engine, false, LogSeverity::Info, 0, LOG_HERE, "Fn", "%s", c.message);
        EXPECT_EQ(Log("ai.log"), head + c.expected);
        EXPECT_EQ(Log("engine.log"), head + c.message + "\n") << "only ai.log folds its lines";
    }
}

TEST_F(LogTest, LongMessagesAreCutAtTheBufferButKeepTheLineBreak) {
    // The limit covers the whole line: header, message and line break share 16384 characters. The
    // break is at index 16383, so index 16382 must be the last 'x' that fitted.
    const std::string longText(20000, 'x');
    LogMessage(LogDest::Engine, false, LogSeverity::Info, 0, LOG_HERE, "Fn", "%s",
               longText.c_str());
    const std::string line = Log("engine.log");
    ASSERT_EQ(line.size(), 16384u);
    EXPECT_EQ(line.back(), '\n');
    EXPECT_EQ(line[16382], 'x');
}

TEST_F(LogTest, RawTextHasNoHeaderNoLineBreakAndAt255Characters) {
    // Folding would have turned this into "12 ms next", and framing would have put a time stamp in
    // front.
    LogRaw(LogDest::Ai, "AI::Plan", "%d ms\n%s", 12, "next");
    EXPECT_EQ(Log("ai.log"), "12 ms\nnext") << "raw text must not be folded or framed";
    const std::string longText(300, 'y');
    LogRaw(LogDest::Path, "MinPath", "%s", longText.c_str());
    EXPECT_EQ(Log("path.log"), std::string(255, 'y'));
    // Raw text follows the same routing as framed lines: what goes to the error log appears in
    // engine.log too.
    LogRaw(LogDest::Error, "X", "both");
    EXPECT_EQ(Log("error.log"), "both");
    EXPECT_EQ(Log("engine.log"), "both");
}

// A tool that prints the A/I log takes its lines, also while the others are
// dropped; the other logs and, once the sink is gone, "ai.log" are as before.
TEST_F(LogTest, AnAiSinkTakesTheAiLinesOnly) {
    std::string taken;
    // The sink holds a reference to the local string, so it has to be removed before the test
    // returns.
    SetAiLogSink([&](const std::string& line) { taken += line; });
    SetLogLinesDropped(true);
    // The sink gets this line although lines are being dropped, while the next one, for path.log,
    // is lost.
    LogRaw(LogDest::Ai, "AI::LogOrder", "%s\n", "one");
    LogRaw(LogDest::Path, "MinPath", "dropped");
    SetLogLinesDropped(false);
    // The sink receives the finished line, with header added and the single break already folded
    // to a space.
    LogMessage(LogDest::Ai, false, LogSeverity::Info, 0, LOG_HERE, "F", "two\nlines");
    LogRaw(LogDest::Engine, "X", "engine");
    SetAiLogSink(nullptr);
    LogRaw(LogDest::Ai, "AI::LogOrder", "three");

    EXPECT_EQ(taken, "one\n" + std::string(kStamp) + " garvessa.exe: [INFO ID 0] two lines\n");
    EXPECT_EQ(Log("ai.log"), "three");
    EXPECT_EQ(Log("path.log"), "");
    EXPECT_EQ(Log("engine.log"), "engine");
}

TEST_F(LogTest, BoxShowsTheLineCaptionedWithTheSeverity) {
    MessageBoxRecorder boxes;
    // Destination 7 writes no line anywhere, which shows that the box does not depend on the log
    // files. Its text is the log line without the closing line break.
    LogMessage(7, true, LogSeverity::Warning, 3, LOG_HERE, "Fn", "careful");
    ASSERT_EQ(boxes.Boxes().size(), 1u) << "a box is shown even where no line is written";
    EXPECT_EQ(boxes.Boxes()[0].text, std::string(kStamp) + " garvessa.exe: [WARNING ID 3] careful");
    EXPECT_EQ(boxes.Boxes()[0].caption, "WARNING");
    EXPECT_EQ(boxes.Boxes()[0].style, platform::mb::Ok);
    EXPECT_FALSE(boxes.Boxes()[0].owned);
}

// The "entering" trace is judged by the level before the change and "exiting" by the level after
// it. Going from 0 to 3 therefore logs only "exiting" (ID 2012), and going from 3 to 0 only
// "entering" (ID 2011).
TEST_F(LogTest, SetLogLevelFramesItsLineByTheOldAndNewLevels) {
    MessageBoxRecorder boxes;
    const std::string at = std::string(kStamp) + " garvessa.exe: ";
    SetLogLevel(3);
    EXPECT_EQ(TraceLevel(), 3);
    const std::string up = Log("engine.log");
    EXPECT_EQ(up.find("entering"), std::string::npos) << "entering written at old level 0";
    EXPECT_NE(up.find(at + "[INFO ID 1] in SetLogLevel(), old log level 0, new log level 3\n"),
              std::string::npos);
    EXPECT_NE(up.find("[TRACE ID 2012] (Log.cpp, line "), std::string::npos);
    EXPECT_NE(up.find("SetLogLevel()) exiting SetLogLevel()\n"), std::string::npos);

    // Without this, the "exiting" line of the first call would still be found in the second text.
    std::filesystem::remove(home_.Path() / "Logs" / "engine.log");
    SetLogLevel(0);
    const std::string down = Log("engine.log");
    EXPECT_NE(down.find("[TRACE ID 2011]"), std::string::npos);
    EXPECT_NE(down.find("SetLogLevel()) entering SetLogLevel()\n"), std::string::npos);
    EXPECT_NE(down.find("old log level 3, new log level 0"), std::string::npos);
    EXPECT_EQ(down.find("exiting"), std::string::npos) << "exiting written at new level 0";
    EXPECT_EQ(boxes.Boxes().size(), 2u) << "only the INFO line has a box";
}

TEST_F(LogTest, UnwritableLogFileIsReportedOnceAndItsLinesGoToStderr) {
    std::filesystem::remove_all(home_.Path() / "Logs");
    // A plain file in place of the folder makes every open below it fail, even for a user whom
    // permissions would not stop.
    home_.Write("Logs", "a file where the folder should be");
    StderrCapture err;
    LogMessage(LogDest::Error, false, LogSeverity::Info, 0, LOG_HERE, "Caller", "first");
    LogMessage(LogDest::Error, false, LogSeverity::Info, 0, LOG_HERE, "Caller", "second");
    const std::string text = err.Text();
    const std::string report =
        "in logit() (called from Caller()): " + LogFilePath(LogDest::Error) + " file open error\n";
    ASSERT_NE(text.find(report), std::string::npos) << text;
    // The first and the last match are at the same place only if the report occurs once.
    EXPECT_EQ(text.find(report), text.rfind(report)) << "the open error was reported twice";
    EXPECT_NE(text.find("engine.log file open error"), std::string::npos)
        << "a failed error.log must not stop engine.log being tried";
    EXPECT_NE(text.find("[INFO ID 0] second\n"), std::string::npos) << "a line was lost";
}

TEST_F(LogTest, ReopenedLogFileIsUsedAgain) {
    std::filesystem::remove_all(home_.Path() / "Logs");
    {
        // The folder is missing here, so the open fails. The later line must still reach path.log,
        // so a failed open may not shut the destination for good.
        StderrCapture err;
        LogMessage(LogDest::Path, false, LogSeverity::Info, 0, LOG_HERE, "Fn", "lost");
    }
    std::filesystem::create_directory(home_.Path() / "Logs");
    LogMessage(LogDest::Path, false, LogSeverity::Info, 0, LOG_HERE, "Fn", "kept");
    EXPECT_NE(Log("path.log").find("kept"), std::string::npos);
}

TEST_F(LogTest, FatalLineEndsTheProcessWithCodeOne) {
    // The statement runs in a child process, so the exit does not end the test run. The pattern is
    // matched against the child's stderr, which is why the line goes there, and brackets are
    // escaped because it is a regular expression.
    EXPECT_EXIT(LogFatal(LogDest::Stderr, false, LogSeverity::Error, 200, LOG_HERE, "GameFile",
                         "calloc() failure"),
                ::testing::ExitedWithCode(1),
                "\\[ERROR ID 200\\] \\(LogTest.cpp, line [0-9]+, "
                "GameFile\\(\\)\\) calloc\\(\\) failure");
}

} // namespace
