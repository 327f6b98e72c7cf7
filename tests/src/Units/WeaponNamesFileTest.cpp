/*
 * Feeds weapon records to the parser through a string stream, then to WeaponName through a data
 * file under a temporary home, where an unknown letter or a missing file gives an empty name.
 */
#include "src/Units/WeaponNamesFile.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

TEST(WeaponNamesFileTest, RecordsAreALetterASeparatorAndTheRestOfTheLine) {
    WeaponNames names;
    std::istringstream in("M Smoothbore musket\r\n  b\tMedium guns, 8-pdr\n7 Not a letter\n"
                          "C\nz Last line without its end");
    ReadWeaponNames(in, names);
    // Capitals take slots 0 to 25 and small letters 26 to 51, so M lands in 12, b in 26 + 1 = 27
    // and z in 51.
    EXPECT_EQ(names.names[12], "Smoothbore musket") << "M; the CR is dropped";
    EXPECT_EQ(names.names[27], "Medium guns, 8-pdr") << "b, after leading blanks";
    EXPECT_EQ(names.names[2], "") << "C has no name, and the next line is not taken for it";
    EXPECT_EQ(names.names[51], "Last line without its end");
}

TEST(WeaponNamesFileTest, NamesComeFromTheHomesDataFolderOnce) {
    testing_support::TestHome home;
    home.Write("Data/weapon.dat", "R Rifle\nh Howitzer\n");
    EXPECT_EQ(WeaponName('R'), "Rifle");
    EXPECT_EQ(WeaponName('h'), "Howitzer");
    EXPECT_EQ(WeaponName('Q'), "");
    EXPECT_EQ(WeaponName('$'), "");
    home.Write("Data/weapon.dat", "R Carbine\n");
    EXPECT_EQ(WeaponName('R'), "Rifle") << "the file is read on the first call only";
}

TEST(WeaponNamesFileTest, AMissingFileLeavesEveryNameEmpty) {
    testing_support::TestHome home;
    EXPECT_EQ(WeaponName('M'), "");
}

} // namespace
