/*
 * Checks how profile values survive the trip to an ini file and back, and what a reader gets when
 * a value or the file itself is unusable. Most tests work in a TestHome folder, either writing
 * through one store and reading through a fresh one, or planting a file by hand and comparing its
 * text afterwards. The last test touches no profile and only checks the default path worked out
 * from the environment.
 */
#include "platform/profile/ProfileStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "tests/support/TestHome.h"

namespace {

using platform::ProfileStore;
using testing_support::TestHome;

TEST(ProfileStoreTest, ValuesRoundTripThroughTheFile) {
    TestHome home;
    const auto file = home.Path() / "cfg" / "profile.ini";
    {
        ProfileStore store(file);
        EXPECT_TRUE(store.SetInt("Options", "rules", 0x0571798A));
        EXPECT_TRUE(store.SetInt("Options", "toolbarcategory", -1));
        // In a file of one entry per line, a raw line break would cut this value short and
        // trimming would eat its outer blanks, so the store has to encode both.
        EXPECT_TRUE(store.SetText("Install", "Path", " C:\\Games\\x\nsecond line "));
        EXPECT_TRUE(store.SetText("Install", "Empty", ""));
    }
    ProfileStore again(file);
    EXPECT_EQ(again.GetInt("Options", "rules", 0), 0x0571798A);
    EXPECT_EQ(again.GetInt("Options", "toolbarcategory", 0), -1);
    EXPECT_EQ(again.GetText("Install", "Path", ""), " C:\\Games\\x\nsecond line ")
        << "text with blanks at the ends, a backslash or a line break was not kept";
    // A stored empty text counts as present and wins over the default; read as a number, an empty
    // value gives the default instead.
    EXPECT_TRUE(again.Has("Install", "Empty"));
    EXPECT_EQ(again.GetText("Install", "Empty", "default"), "");
}

TEST(ProfileStoreTest, MissingOrMalformedValuesGiveTheDefault) {
    TestHome home;
    // Trailing letters spoil the whole number, so 12x does not read as 12, and 99999999999 is
    // beyond a 32-bit int; a plus sign and blanks around the value are accepted.
    home.Write("p.ini", "[Options]\nbad=12x\nbig=99999999999\nempty=\nplus=+7\nspaced = 42 \n");
    ProfileStore store(home.Path() / "p.ini");
    struct Case {
        const char* key;
        int expected;
    } cases[] = {{"missing", -5}, {"bad", -5}, {"big", -5},
                 {"empty", -5},   {"plus", 7}, {"spaced", 42}};
    for (const auto& c : cases)
        EXPECT_EQ(store.GetInt("Options", c.key, -5), c.expected) << c.key;
    EXPECT_EQ(store.GetInt("Elsewhere", "spaced", -5), -5) << "a key was found in another section";
}

TEST(ProfileStoreTest, ChangesKeepTheRestOfAHandEditedFile) {
    TestHome home;
    home.Write("p.ini",
               "; my settings\r\n[options]\r\nSound=0\r\n\r\n[DialogPreferences]\r\nX=3\r\n");
    ProfileStore store(home.Path() / "p.ini");
    EXPECT_EQ(store.GetInt("Options", "sound", 1), 0) << "names must match regardless of case";
    store.SetInt("Options", "sound", 1);
    store.SetInt("Options", "music", 1);
    store.SetInt("Install", "Done", 1);
    // Line ends become plain newlines, and the comment and the [options] spelling stay, but the
    // key takes the caller's spelling, Sound to sound. A new key goes after the section's last
    // entry, before the blank line, and a new section goes at the end.
    EXPECT_EQ(home.Read("p.ini"), "; my settings\n[options]\nsound=1\nmusic=1\n\n"
                                  "[DialogPreferences]\nX=3\n\n[Install]\nDone=1\n");
}

TEST(ProfileStoreTest, TwoStoresOnOneFileKeepEachOthersValues) {
    TestHome home;
    const auto file = home.Path() / "p.ini";
    ProfileStore first(file);
    // Opened before the first store writes, so it must take in the file's newer contents when it
    // saves.
    ProfileStore second(file);
    first.SetInt("Options", "sound", 0);
    second.SetInt("DialogPreferences", "POS_X", 40);
    ProfileStore reader(file);
    EXPECT_EQ(reader.GetInt("Options", "sound", 1), 0)
        << "the second writer dropped the first's value";
    EXPECT_EQ(reader.GetInt("DialogPreferences", "POS_X", 0), 40);
    for (const auto& entry : std::filesystem::directory_iterator(home.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
            << "a file written aside was left behind: " << entry.path();
}

// The name it once wrote aside, planted as a link to another file.
TEST(ProfileStoreTest, APlantedLinkBesideTheFileIsNeverWrittenThrough) {
    TestHome home;
    home.Write("victim.txt", "victim\n");
    const auto file = home.Path() / "p.ini";
    std::filesystem::create_symlink(home.Path() / "victim.txt",
                                    home.Path() / ("p.ini.tmp" + std::to_string(::getpid())));
    ProfileStore store(file);
    EXPECT_TRUE(store.SetInt("Options", "sound", 0));
    EXPECT_EQ(home.Read("victim.txt"), "victim\n");
    EXPECT_EQ(home.Read("p.ini"), "[Options]\nsound=0\n");
}

TEST(ProfileStoreTest, AFileThatCannotBeWrittenKeepsTheValueInMemory) {
    TestHome home;
    home.Write("blocker", "a file where a folder should be");
    // A regular file stands where the parent folder would be, so the folder cannot be created,
    // whatever rights the test runs with.
    ProfileStore store(home.Path() / "blocker" / "p.ini");
    EXPECT_FALSE(store.SetInt("Options", "sound", 0));
    EXPECT_EQ(store.GetInt("Options", "sound", 1), 0);
    // A store made without a file has nothing to write, so setting a value succeeds.
    ProfileStore memory;
    EXPECT_TRUE(memory.SetText("A", "b", "c"));
    EXPECT_EQ(memory.GetText("A", "b", ""), "c");
}

TEST(ProfileStoreTest, DefaultFileFollowsTheConfigurationFolder) {
    const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
    // Copied because a later setenv may invalidate the pointer getenv returned.
    const std::string saved = savedXdg ? savedXdg : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(ProfileStore::DefaultFile("Co", "App"), "/tmp/xdg/Co/App.ini");
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    ::setenv("HOME", "/home/u", 1);
    EXPECT_EQ(ProfileStore::DefaultFile("Co", "App"), "/home/u/.config/Co/App.ini")
        << "a relative XDG_CONFIG_HOME must be ignored";
    // A variable that was not set is removed again, since setting it to an empty text would not be
    // the same state.
    if (savedXdg)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

} // namespace
