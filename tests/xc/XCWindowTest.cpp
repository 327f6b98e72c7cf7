/*
 * Drives a document window through closing, opening, saving and commands, and checks what it asks
 * the user, what reaches the disk and what becomes of the file name and the modified flag. A
 * window subclass plays the document, with switches that make its read or write fail. Answers to
 * message boxes and file dialogs are queued on a fake prompter before the call that needs them,
 * and the prompter's records are read afterwards. Files live in a temporary folder made for the
 * running test.
 */
#include "xc/XCWindow.h"

#include "tests/support/FakePrompter.h"
#include "xc/XCFileDialog.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
namespace mb = platform::mb;
using testing_support::FakePrompter;

namespace {

// A frame whose document is one line of text.
class TextWindow : public XCWindow {
public:
    bool readSucceeds = true;
    bool writeSucceeds = true;
    // Breaks the stream while WriteDocument still returns true, so a stream error can be told
    // apart from a write that the document itself refuses.
    bool failStreamAfterWrite = false;
    std::string content = "battle";
    std::string readContent;
    int newDocuments = 0;

    bool ReadDocument(std::istream& in, const std::string&) override {
        std::getline(in, readContent);
        return readSucceeds;
    }
    bool WriteDocument(std::ostream& out) override {
        out << content << '\n';
        if (failStreamAfterWrite)
            out.setstate(std::ios::failbit);
        return writeSucceeds;
    }
    void NewDocument() override { ++newDocuments; }
    void DescribeOpenFile(FileDialogSpec& dialog) override {
        dialog.SetDefaultExtension("btl");
        // The name brings its own folder. With the file directory also set to Saves, the dialog
        // must still start at Saves/battle.btl and not at Saves/Saves/battle.btl.
        dialog.SetDefaultFileName("Saves/battle.btl");
        dialog.SetFilter("Battle Files (*.btl)|*.btl|");
    }
    void DescribeSaveFile(FileDialogSpec& dialog) override { DescribeOpenFile(dialog); }
};

// The prompter is declared before the window, so it is built first and destroyed last and is there
// for as long as the window lives.
class XCWindowTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs side by side apart. The name of a parameterised test
        // contains a slash, as in AnswersDecideWhetherTheWindowCloses/Cancel, so the path can be
        // nested and needs create_directories rather than create_directory.
        dir_ = fs::temp_directory_path() /
               ("xcwindow-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        window.Create();
    }
    void TearDown() override {
        // The read-only test takes the write right from this folder, and without that right
        // remove_all could not delete entries inside it.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }

    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }
    // Gives the first line without its line end, which is all that WriteText and WriteDocument
    // produce. A file that cannot be opened gives an empty string, so a match with real text also
    // proves that the file exists.
    static std::string ReadText(const std::string& path) {
        std::ifstream in(path);
        std::string line;
        std::getline(in, line);
        return line;
    }
    void WriteText(const std::string& path, const std::string& text) const {
        std::ofstream(path) << text << '\n';
    }

    FakePrompter prompter;
    TextWindow window;
    fs::path dir_;
};

TEST_F(XCWindowTest, AnUnmodifiedDocumentClosesRenewsAndOpensWithoutAQuestion) {
    EXPECT_TRUE(window.SaveModified());
    window.NewFile();
    EXPECT_EQ(window.newDocuments, 1);
    window.OpenFile(); // the open dialog, cancelled
    // No answer was queued, which the prompter treats as a cancelled dialog; the dialog is
    // recorded all the same.
    EXPECT_EQ(prompter.files.size(), 1u);
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(prompter.boxes.empty());
}

// One answer to the save question and its outcome. The count of file dialogs tells the two ways of
// staying open apart: Cancel shows none, while Yes shows one that is then cancelled.
struct CloseCase {
    const char* name;
    int answer;
    std::optional<std::string> saveAs; // answer of the save dialog, when it shows
    bool closes;
    bool staysModified;
    size_t fileDialogs;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class CloseQuestion : public XCWindowTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQuestion, AnswersDecideWhetherTheWindowCloses) {
    const CloseCase& c = GetParam();
    window.SetModified(true);
    prompter.AnswerBox(c.answer);
    if (c.saveAs)
        prompter.AnswerFile(PathOf(*c.saveAs));
    window.show();

    EXPECT_EQ(window.close(), c.closes);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Do you want to save the current file?");
    EXPECT_EQ(prompter.boxes[0].caption, "File Has Changed");
    EXPECT_EQ(prompter.boxes[0].style, mb::YesNoCancel | mb::IconQuestion);
    EXPECT_TRUE(prompter.boxes[0].owned);
    EXPECT_EQ(window.IsModified(), c.staysModified);
    EXPECT_EQ(prompter.files.size(), c.fileDialogs);
    if (c.fileDialogs > 0) {
        // An unnamed document is saved through the save dialog, opened in the scenarios folder.
        EXPECT_TRUE(prompter.files[0].save);
        EXPECT_EQ(prompter.files[0].initialDirectory, "Scenarios");
    }
}

// No drops the changes: the window closes with a clear flag and no file dialog. Yes closes an
// unnamed document only after the save dialog has given a name; cancelling that dialog keeps the
// window open and the document modified.
INSTANTIATE_TEST_SUITE_P(
    Answers, CloseQuestion,
    testing::Values(CloseCase{"Cancel", mb::IdCancel, std::nullopt, false, true, 0},
                    CloseCase{"No", mb::IdNo, std::nullopt, true, false, 0},
                    CloseCase{"YesThenCancelTheDialog", mb::IdYes, std::nullopt, false, true, 1},
                    CloseCase{"YesAndSave", mb::IdYes, "saved.btl", true, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(XCWindowTest, ReadOnlyWorkingDirectoryStillAsksBeforeDroppingChanges) {
    // Guards against closing silently when the working directory cannot be written.
    const fs::path previous = fs::current_path();
    // The default option replaces all permissions, so the owner keeps read and enter rights but
    // loses write. The enter right is what lets current_path move into the folder.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    fs::current_path(dir_);
    window.SetModified(true);
    prompter.AnswerBox(mb::IdCancel);
    // The result is held back until the old working directory is restored. A failing ASSERT leaves
    // the test at once, and later tests in the process would then run from a folder that TearDown
    // deletes.
    const bool closed = window.close();
    fs::current_path(previous);
    EXPECT_FALSE(closed);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].caption, "File Has Changed");
}

TEST_F(XCWindowTest, NewFileAfterTheQuestionForgetsTheName) {
    window.SetFileName(PathOf("old.btl"));
    window.SetModified(true);
    prompter.AnswerBox(mb::IdCancel);
    window.NewFile();
    EXPECT_EQ(window.newDocuments, 0);
    EXPECT_EQ(window.FileName(), PathOf("old.btl"));

    prompter.AnswerBox(mb::IdNo);
    window.NewFile();
    EXPECT_EQ(window.newDocuments, 1);
    EXPECT_EQ(window.FileName(), "");
    EXPECT_FALSE(window.IsModified());
}

TEST_F(XCWindowTest, OpenReadsTheChosenFileAndClearsTheModifiedFlag) {
    WriteText(PathOf("good.btl"), "ligny");
    window.SetFileDirectory("Saves");
    prompter.AnswerFile(PathOf("good.btl"));
    window.OpenFile();
    ASSERT_EQ(prompter.files.size(), 1u);
    EXPECT_FALSE(prompter.files[0].save);
    EXPECT_EQ(prompter.files[0].defaultExtension, "btl");
    EXPECT_EQ(prompter.files[0].initialFileName,
              (fs::current_path() / "Saves/battle.btl").string());
    EXPECT_EQ(window.readContent, "ligny");
    EXPECT_EQ(window.FileName(), PathOf("good.btl"));
    EXPECT_FALSE(window.IsModified());
    EXPECT_TRUE(prompter.boxes.empty());
}

struct ReadFailure {
    const char* name;
    bool fileExists;
    const char* text;
};

void PrintTo(const ReadFailure& c, std::ostream* os) {
    *os << c.name;
}

class OpenFailure : public XCWindowTest, public testing::WithParamInterface<ReadFailure> {};

TEST_P(OpenFailure, KeepsThePreviousNameAndTheModifiedFlag) {
    // Guards against a later Save overwriting the file that failed to load.
    const ReadFailure& c = GetParam();
    if (c.fileExists)
        WriteText(PathOf("bad.btl"), "garbage");
    window.readSucceeds = false;
    window.SetFileName(PathOf("current.btl"));
    window.SetModified(true);
    // Answers the save question, so OpenFile goes on to the file dialog. The error box comes
    // second, which is why it is looked up at index 1 below.
    prompter.AnswerBox(mb::IdNo); // do not save the current battle
    prompter.AnswerFile(PathOf("bad.btl"));
    window.OpenFile();
    window.SetModified(true);

    ASSERT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(prompter.boxes[1].text, c.text);
    EXPECT_EQ(prompter.boxes[1].caption, "File Read Error");
    EXPECT_EQ(prompter.boxes[1].style, mb::Ok | mb::IconWarning);
    EXPECT_EQ(window.FileName(), PathOf("current.btl"));

    // Nothing has created current.btl before this call, so finding the document text in it shows
    // that Save went to the kept name.
    window.Save();
    EXPECT_EQ(ReadText(PathOf("current.btl")), "battle");
    if (c.fileExists) {
        EXPECT_EQ(ReadText(PathOf("bad.btl")), "garbage");
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, OpenFailure,
                         testing::Values(ReadFailure{"Missing", false, "Unable to open file"},
                                         ReadFailure{"Unreadable", true, "Error reading file"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(XCWindowTest, ReadFailureLeavesTheModifiedFlagAsItWas) {
    WriteText(PathOf("bad.btl"), "garbage");
    window.readSucceeds = false;
    window.SetFileName(PathOf("bad.btl"));
    window.SetModified(true);
    // ReadFromFile is called directly, without the save question or a dialog, so only the failed
    // read itself could change the flag.
    EXPECT_FALSE(window.ReadFromFile());
    EXPECT_TRUE(window.IsModified());
}

TEST_F(XCWindowTest, SaveOnANamedDocumentWritesWithoutADialog) {
    window.SetFileName(PathOf("named.btl"));
    window.SetModified(true);
    window.Save();
    EXPECT_TRUE(prompter.files.empty());
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(ReadText(PathOf("named.btl")), "battle");
    EXPECT_FALSE(window.IsModified());
    EXPECT_FALSE(fs::exists(PathOf("named.btl.part")));
}

// The name it once wrote aside, planted as a link to another file.
TEST_F(XCWindowTest, SaveNeverWritesThroughAPlantedLink) {
    WriteText(PathOf("victim.txt"), "victim");
    // If Save opened the .part name for writing, the link would lead it to victim.txt and replace
    // the text there.
    fs::create_symlink(PathOf("victim.txt"), PathOf("named.btl.part"));
    window.SetFileName(PathOf("named.btl"));
    window.SetModified(true);
    window.Save();
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(ReadText(PathOf("victim.txt")), "victim");
    EXPECT_EQ(ReadText(PathOf("named.btl")), "battle");
}

TEST_F(XCWindowTest, SaveAsTakesTheChosenNameAndAsksNothing) {
    window.SetFileName(PathOf("first.btl"));
    window.SetModified(true);
    prompter.AnswerFile(PathOf("second.btl"));
    window.SaveAs();
    ASSERT_EQ(prompter.files.size(), 1u);
    EXPECT_TRUE(prompter.files[0].save);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(window.FileName(), PathOf("second.btl"));
    EXPECT_EQ(ReadText(PathOf("second.btl")), "battle");
    // No file was ever made under the first name, so its absence shows that SaveAs wrote to the
    // chosen path alone.
    EXPECT_FALSE(fs::exists(PathOf("first.btl")));

    // Cancelling the dialog changes nothing.
    window.SetModified(true);
    window.SaveAs();
    EXPECT_EQ(window.FileName(), PathOf("second.btl"));
    EXPECT_TRUE(window.IsModified());
}

struct WriteFailure {
    const char* name;
    const char* file;
    bool writeSucceeds;
    bool failStream;
    const char* text;
};

void PrintTo(const WriteFailure& c, std::ostream* os) {
    *os << c.name;
}

class SaveFailure : public XCWindowTest, public testing::WithParamInterface<WriteFailure> {};

TEST_P(SaveFailure, ReportsAndKeepsThePreviousFileAndTheModifiedFlag) {
    const WriteFailure& c = GetParam();
    // Each case starts with an older text in target.btl, which must outlive the failed save.
    WriteText(PathOf("target.btl"), "previous");
    window.writeSucceeds = c.writeSucceeds;
    window.failStreamAfterWrite = c.failStream;
    window.SetFileName(PathOf(c.file));
    window.SetModified(true);
    window.Save();
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, c.text);
    EXPECT_EQ(prompter.boxes[0].caption, "File Write Error");
    EXPECT_EQ(prompter.boxes[0].style, mb::Ok | mb::IconWarning);
    EXPECT_TRUE(window.IsModified());
    EXPECT_EQ(ReadText(PathOf("target.btl")), "previous");
    EXPECT_FALSE(fs::exists(PathOf("target.btl.part")));
}

// Each case gets one step further than the one before: the file cannot be opened because its
// folder is absent, then WriteDocument refuses, then it succeeds but leaves the stream failed,
// which is reported as a closing error.
INSTANTIATE_TEST_SUITE_P(
    Failures, SaveFailure,
    testing::Values(WriteFailure{"CannotOpen", "no-such-folder/target.btl", true, false,
                                 "Unable to open file"},
                    WriteFailure{"WriteFails", "target.btl", false, false, "Error writing file"},
                    WriteFailure{"StreamFails", "target.btl", true, true, "Error closing file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(XCWindowTest, ExitPostsACloseThatAsksTheSaveQuestion) {
    window.show();
    window.SetModified(true);
    prompter.AnswerBox(mb::IdCancel);
    // The command returns before the window closes. The close waits in the event queue until
    // processEvents delivers it, so the question cannot appear earlier.
    EXPECT_TRUE(window.ExecuteCommand(XCWindow::kExitCommand));
    EXPECT_TRUE(prompter.boxes.empty()); // only posted so far
    QApplication::processEvents();
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_TRUE(window.isVisible());

    prompter.AnswerBox(mb::IdNo);
    window.ExecuteCommand(XCWindow::kExitCommand);
    QApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
}

struct InitialName {
    const char* directory;
    const char* extension;
    const char* defaultName;
    const char* expected;
};

// A command runs only when its update enables it, whichever way it is asked for.
TEST_F(XCWindowTest, ADisabledCommandRunsNeitherFromTheMenuNorDirectly) {
    constexpr int kCommand = 5001;
    int runs = 0;
    // Captured by reference, so each update sees the current value without being registered again.
    bool enabled = false;
    window.Commands().On(kCommand, [&](int) { ++runs; });
    window.Commands().OnUpdate(kCommand, [&](int, CommandState& s) { s.enabled = enabled; });
    QMenuBar bar;
    QMenu* menu = bar.addMenu("Game");
    QAction* action = menu->addAction("Act");
    action->setData(kCommand);
    window.AttachMenuBar(&bar);

    emit bar.triggered(action);
    EXPECT_FALSE(window.ExecuteCommand(kCommand));
    EXPECT_EQ(runs, 0);
    enabled = true;
    emit bar.triggered(action);
    EXPECT_TRUE(window.ExecuteCommand(kCommand));
    // One run comes from the menu signal and one from the direct call; the two refused attempts
    // add nothing.
    EXPECT_EQ(runs, 2);
}

TEST(XCFileDialog, InitialFileNameJoinsTheWorkingDirectoryTheFolderAndTheName) {
    // A folder at the front of the default name gives way to the given one: Scenarios with
    // Saves/sub/battle.btl keeps sub and becomes Scenarios/sub/battle.btl. A backslash counts as a
    // separator too. An empty name gives a pattern such as *.btl in the working directory itself,
    // without the folder.
    const InitialName cases[] = {
        {"Saves", "btl", "Saves\\battle.btl", "/home/g/Saves/battle.btl"},
        {"Saves", "btl", "Saves/battle.btl", "/home/g/Saves/battle.btl"},
        {"Saves", "btl", "battle.btl", "/home/g/Saves/battle.btl"},
        {"Saves", "btl", "", "/home/g/*.btl"},
        {"", "bte", "", "/home/g/*.bte"},
        {"Scenarios", "btl", "Saves/sub/battle.btl", "/home/g/Scenarios/sub/battle.btl"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            XCFileDialog::BuildInitialFileName("/home/g", c.directory, c.extension, c.defaultName),
            c.expected)
            << c.directory << " " << c.defaultName;
    }
    // Long paths are kept whole rather than cut.
    const std::string deep(600, 'd');
    EXPECT_EQ(XCFileDialog::BuildInitialFileName("/" + deep, "Saves", "btl", "x.btl"),
              "/" + deep + "/Saves/x.btl");
}

} // namespace
