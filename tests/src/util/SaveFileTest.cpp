/*
 * Checks that a save either puts a whole new file in place or leaves the previous one untouched,
 * with no temporary file beside it. Every test starts from a folder holding one known file, saves
 * over it, and then compares both the file's text and the folder's names. Failures are provoked by
 * writers that fail or throw, by impossible targets and by the system's file-size limit. The case
 * of a killed save runs in a forked child, so that the signal does not end the tests.
 */
#include "src/util/SaveFile.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ostream>
#include <set>
#include <stdexcept>
#include <thread>

#include "tests/support/TestHome.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TestHome;

// Every name in the folder.
std::set<std::string> Names(const fs::path& folder) {
    // A set, because directory iteration has no specified order and the tests compare whole
    // folders.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Caps the size of any file this process writes; SIGXFSZ is ignored, so a
// write past the cap fails with EFBIG the way a full disk fails with ENOSPC.
class FileSizeCap {
public:
    // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can raise
    // the soft one again without special rights.
    explicit FileSizeCap(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Must come before the limit is lowered: by default SIGXFSZ ends the process.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit cap = saved_;
        cap.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &cap);
    }
    // The limit is lifted first, so that there is no moment with the cap in force and the signal
    // no longer ignored.
    ~FileSizeCap() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

class SaveFileTest : public ::testing::Test {
protected:
    fs::path Target() const { return home_.Path() / "Saves" / "battle.btl"; }
    // Gives each test a file to replace, whose text "previous" shows afterwards whether a failed
    // save touched it.
    void SetUp() override {
        fs::create_directories(Target().parent_path());
        home_.Write("Saves/battle.btl", "previous\n");
    }
    std::string Saved() const { return home_.Read("Saves/battle.btl"); }
    std::set<std::string> Folder() const { return Names(Target().parent_path()); }

    TestHome home_;
};

TEST_F(SaveFileTest, ReplacesTheTargetAndLeavesNothingElse) {
    std::string error;
    ASSERT_TRUE(SaveFile(Target(), std::string_view("new text\n"), &error)) << error;
    EXPECT_EQ(Saved(), "new text\n");
    // The writer form reports success through its return value, here the state of the stream after
    // writing. The error string may be left out.
    ASSERT_TRUE(SaveFile(Target(), [](std::ostream& out) { return bool(out << 1.5 << '\n'); }));
    EXPECT_EQ(Saved(), "1.5\n");
    EXPECT_EQ(Folder(), std::set<std::string>{"battle.btl"});
}

TEST_F(SaveFileTest, KeepsThePermissionsOfTheFileItReplaces) {
    fs::permissions(Target(), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(SaveFile(Target(), std::string_view("new\n")));
    // The mask limits the comparison to the nine read, write and execute bits, which must still be
    // 0600.
    EXPECT_EQ(fs::status(Target()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// The old fixed temporary names, planted as links to a file elsewhere, and a
// target that is itself a link: the file they point to is never written.
TEST_F(SaveFileTest, PlantedLinksNeverRedirectTheSave) {
    home_.Write("victim.txt", "victim\n");
    const fs::path victim = home_.Path() / "victim.txt";
    const fs::path folder = Target().parent_path();
    for (const char* planted : {"battle.btl.part", "battle.btl.tmp", ".battle.btl.tmp"})
        fs::create_symlink(victim, folder / planted);
    ASSERT_TRUE(SaveFile(Target(), std::string_view("saved\n")));
    EXPECT_EQ(home_.Read("victim.txt"), "victim\n");
    EXPECT_EQ(Saved(), "saved\n");

    const fs::path linked = folder / "linked.btl";
    fs::create_symlink(victim, linked);
    // Saving to a link replaces the link itself with a regular file; the file it pointed to keeps
    // its text.
    ASSERT_TRUE(SaveFile(linked, std::string_view("through the link\n")));
    EXPECT_EQ(home_.Read("victim.txt"), "victim\n");
    EXPECT_FALSE(fs::is_symlink(linked));
    EXPECT_EQ(home_.Read("Saves/linked.btl"), "through the link\n");
    // The five are battle.btl, the three planted links, which stay where they are, and linked.btl.
    EXPECT_EQ(Folder().size(), 5u) << "a temporary file was left";
}

TEST_F(SaveFileTest, ConcurrentSavesToOneTargetEachLeaveAWholeFile) {
    // The texts differ in both length and letter, so a mixture or a cut file equals neither of
    // them.
    const std::string first(300000, 'a');
    const std::string second(200000, 'b');
    auto saveMany = [this](const std::string& text, bool& ok) {
        ok = true;
        // The save stands left of &&, so it runs even after a failure, and one failure keeps the
        // flag false.
        for (int i = 0; i < 40; ++i)
            ok = SaveFile(Target(), std::string_view(text)) && ok;
    };
    bool firstOk = false;
    bool secondOk = false;
    // std::thread copies its arguments, so the flags need std::ref to reach the locals. Each is
    // written by one thread and read only after join().
    std::thread one(saveMany, std::cref(first), std::ref(firstOk));
    std::thread two(saveMany, std::cref(second), std::ref(secondOk));
    one.join();
    two.join();
    EXPECT_TRUE(firstOk);
    EXPECT_TRUE(secondOk);
    const std::string saved = Saved();
    EXPECT_TRUE(saved == first || saved == second) << saved.size() << " bytes";
    EXPECT_EQ(Folder(), std::set<std::string>{"battle.btl"});
}

TEST_F(SaveFileTest, AFailedSaveLeavesThePreviousFileAndNoTemporaryFile) {
    struct Case {
        const char* name;
        fs::path target;
        SaveWriter writer;
    };
    // 1 << 20 is 1048576 bytes, well past the cap of 64 * 1024 = 65536 used below.
    const std::string big(1 << 20, 'x');
    const Case cases[] = {
        {"the writer fails", Target(), [](std::ostream& out) { return !(out << "half"); }},
        {"the writer throws", Target(),
         [](std::ostream&) -> bool { throw std::runtime_error("no"); }},
        {"the folder is missing", home_.Path() / "Nowhere" / "battle.btl",
         [](std::ostream& out) { return bool(out << "x"); }},
        {"the target is a folder", Target().parent_path(),
         [](std::ostream& out) { return bool(out << "x"); }},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SaveFile(c.target, c.writer, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_EQ(Saved(), "previous\n") << c.name;
        EXPECT_EQ(Folder(), std::set<std::string>{"battle.btl"}) << c.name;
    }
    std::string error;
    {
        // The cap applies to every file the process writes, so its scope ends before the checks
        // that follow.
        FileSizeCap cap(64 * 1024);
        EXPECT_FALSE(SaveFile(Target(), std::string_view(big), &error)) << "the disk is full";
    }
    EXPECT_NE(error.find("battle.btl"), std::string::npos) << error;
    EXPECT_EQ(Saved(), "previous\n");
    EXPECT_EQ(Folder(), std::set<std::string>{"battle.btl"});
}

// A save killed half-way through writing (here by the file-size signal, at a
// fixed point of the write) leaves the previous file whole.
TEST_F(SaveFileTest, AKilledSaveLeavesThePreviousFile) {
    const std::string big(1 << 20, 'x');
    // The child gets its own copy of the limits and signal actions, so nothing has to be restored
    // in the parent.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Ending by SIGXFSZ can leave a core file; a limit of zero prevents that.
        rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        rlimit cap{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &cap);
        std::signal(SIGXFSZ, SIG_DFL);
        // Should the save return, the child leaves with _exit(0), and the WIFSIGNALED check in the
        // parent fails.
        SaveFile(Target(), std::string_view(big));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not killed";
    EXPECT_EQ(Saved(), "previous\n");
    // A killed process cannot clean up after itself, so the unfinished text must not have had a
    // name in this folder when the signal came.
    EXPECT_EQ(Folder(), std::set<std::string>{"battle.btl"});
}

} // namespace
