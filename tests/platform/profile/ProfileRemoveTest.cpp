/*
 * Removing a key or a section must show both in the live store and in the file, so one store makes
 * the changes and a second store, plus a raw read of the text, checks what was written.
 */
#include "platform/profile/ProfileStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

TEST(ProfileRemove, RemovesOneKeyOrAWholeSectionAndKeepsTheRest) {
    // The process id keeps test processes that run at the same time off each other's file.
    const auto file = std::filesystem::temp_directory_path() /
                      ("profile-remove-" + std::to_string(::getpid()) + ".ini");
    {
        platform::ProfileStore store(file);
        store.SetInt("Options", "sound", 1);
        store.SetInt("DialogPreferences", "FindDialog_POS_X", 12);
        store.SetInt("DialogPreferences", "FindDialog_POS_Y", 34);
        store.SetText("Install", "music", "Music");

        EXPECT_TRUE(store.Remove("dialogpreferences", "finddialog_pos_x"));
        EXPECT_FALSE(store.Has("DialogPreferences", "FindDialog_POS_X"));
        EXPECT_EQ(store.GetInt("DialogPreferences", "FindDialog_POS_Y", 0), 34);

        EXPECT_TRUE(store.RemoveSection("DialogPreferences"));
        EXPECT_FALSE(store.Has("DialogPreferences", "FindDialog_POS_Y"));
    }
    // What is left is what the file holds.
    platform::ProfileStore reread(file);
    EXPECT_EQ(reread.GetInt("Options", "sound", 0), 1);
    EXPECT_EQ(reread.GetText("Install", "music", ""), "Music");
    EXPECT_FALSE(reread.Has("DialogPreferences", "FindDialog_POS_Y"));
    // A section header left behind without keys would not show through Has, so the raw text is
    // searched for it.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().find("DialogPreferences"), std::string::npos);
    std::filesystem::remove(file);
}

} // namespace
