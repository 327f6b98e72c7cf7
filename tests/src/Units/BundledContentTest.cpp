// Our bundled order of battle and parameters: they read, they hold what the
// rules need to exercise, and they survive being written and read again.
#include "src/Base/Phase.h"
#include "src/Units/CompoundItem.h"
#include "src/Units/OrderOfBattle.h"
#include "src/Units/OrderOfBattleFile.h"
#include "src/Units/Parameters.h"
#include "src/Units/UnitItem.h"
#include "src/Units/WeaponNamesFile.h"
#include "tests/support/BundledData.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {

TEST(BundledContentTest, TheOrderOfBattleHasOneNationOnSideZeroAndTwoOnSideOne) {
    OrderOfBattle oob;
    testing_support::LoadBundledOrderOfBattle(oob);
    ASSERT_EQ(oob.nationCount, 3);
    std::multiset<int> sides;
    for (int force = 0; force < kMaxForces; ++force) {
        // A negative nation marks a force number with no nation behind it, so the loop can run
        // over the whole range and skip the gaps before asking for a top record.
        if (oob.NationOfForce(force) >= 0) {
            sides.insert(SideOfForce(force));
            ASSERT_NE(oob.TopRecord(force), nullptr) << force;
            EXPECT_EQ(oob.TopRecord(force)->Kind(), kArmy) << force;
        }
    }
    // A multiset keeps duplicates: two nations on side 1 give {0, 1, 1}, where a plain set would
    // shrink to {0, 1} and hide a lost nation.
    EXPECT_EQ(sides, (std::multiset<int>{0, 1, 1}));
}

TEST(BundledContentTest, TheOrderOfBattleHoldsEveryKindOfTroops) {
    OrderOfBattle oob;
    testing_support::LoadBundledOrderOfBattle(oob);
    ItemList all;
    oob.CollectUnits(all);
    EXPECT_GE(all.size(), 250u);
    std::set<char> codes;
    std::set<int> kinds;
    for (Item* item : all) {
        kinds.insert(item->Kind());
        // TypeCode belongs to UnitItem, so the cast is valid only once the kind has been checked.
        if (item->Kind() == kUnitKind) {
            codes.insert(static_cast<UnitItem*>(item)->TypeCode());
        }
        if (item->Kind() == kLeaderKind) {
            EXPECT_GE(item->Strength(), 1) << item->name;
            EXPECT_LE(item->Strength(), 6) << item->name;
        }
    }
    // Equality works both ways: a missing kind fails, and so does a formation that slips into the
    // collected units.
    EXPECT_EQ(kinds, (std::set<int>{kLeaderKind, kUnitKind, kSupplyKind, kShipKind}));
    // The check runs one way: a listed letter without a unit fails, while a code outside the list
    // passes.
    for (char code : std::string("IGFTVUMRSPABECHLKD")) {
        EXPECT_TRUE(codes.count(code)) << "no unit of type code " << code;
    }
    // Every formation is commanded by a leader, its first child.
    ItemList formations;
    oob.CollectFormations(formations);
    for (Item* formation : formations) {
        ASSERT_NE(formation->Commander(), nullptr) << formation->name;
        EXPECT_EQ(formation->Commander()->Kind(), kLeaderKind) << formation->name;
    }
}

TEST(BundledContentTest, WritingThenReadingTheOrderOfBattleGivesTheSameTree) {
    OrderOfBattle oob;
    testing_support::LoadBundledOrderOfBattle(oob);
    std::ostringstream first;
    WriteOrderOfBattle(first, oob);
    // Binary mode keeps the bytes as stored; line-end translation on some platforms would break
    // the exact comparison below.
    std::ifstream file(testing_support::BundledFile("OOBs/Vesne.oob"), std::ios::binary);
    std::ostringstream original;
    original << file.rdbuf();
    EXPECT_EQ(first.str(), original.str()) << "the file is in the writer's own form";
    OrderOfBattle again;
    std::istringstream in(first.str());
    ASSERT_TRUE(ReadOrderOfBattle(in, again));
    ItemList a;
    ItemList b;
    oob.CollectUnits(a);
    again.CollectUnits(b);
    // The loop indexes both lists with one counter, so unequal sizes have to stop the test here.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(oob.ItemPath(a[i]), again.ItemPath(b[i]));
        EXPECT_EQ(a[i]->name, b[i]->name);
        EXPECT_EQ(a[i]->force, b[i]->force);
    }
}

TEST(BundledContentTest, EveryWeaponOfTheOrderOfBattleIsInTheTableAndNamed) {
    OrderOfBattle oob;
    testing_support::LoadBundledOrderOfBattle(oob);
    Parameters p;
    testing_support::LoadBundledParameters(p, oob.nationCount);
    WeaponNames names;
    std::ifstream file(testing_support::BundledFile("Data/weapon.dat"));
    ReadWeaponNames(file, names);
    ItemList all;
    oob.CollectUnits(all);
    for (Item* item : all) {
        const char weapon = item->WeaponCode();
        if (item->Kind() != kUnitKind && item->Kind() != kShipKind) {
            continue;
        }
        const int index = Weapons::CodeIndex(weapon);
        // The next line casts the index to size_t, where -1 would become a huge subscript, so a
        // failure must end the test.
        ASSERT_GE(index, 0) << item->name;
        EXPECT_NE(names.names[static_cast<size_t>(index)], "") << weapon;
        int cache = 0;
        const bool meleeOnly = weapon == 'E' || weapon == 'L';
        // Comparing two truth values tests both directions: codes E and L must have a longest
        // range of 0, and any other code must not.
        EXPECT_EQ(p.WeaponMaxRange(weapon, cache).longest == 0, meleeOnly) << weapon;
        if (item->IsArtillery()) {
            // WeaponMaxRange has filled cache through its second parameter by now.
            EXPECT_GE(cache, 6) << item->name;
        }
    }
}

} // namespace
