/*
 * Checks the order-of-battle tree: nations become force indices, records are added under top-level
 * items, and dotted paths, collections and name searches read them back. AddNation comes first, as
 * it hands out the force index that the top-level records are built with. Added records move into
 * the tree as unique pointers, and the tests keep the plain pointers that the add calls return.
 * The path tests share a fixture whose small tree is built afresh for each test.
 */
#include "src/Units/OrderOfBattle.h"
#include "src/Units/CompoundItem.h"
#include "src/Units/Leader.h"
#include "src/Units/SupplyType.h"
#include "src/Units/UnitItem.h"

#include <gtest/gtest.h>

namespace {

enum Nation { kFrench = 0, kBritish = 1, kPrussian = 2, kRussian = 3, kAustrian = 4, kSpanish = 5 };

TEST(OrderOfBattleTest, ForceIndicesFollowTheOrderNationsFirstAppear) {
    OrderOfBattle oob;
    // French and British get 0 and 1 whichever comes first; the other nations take the next index
    // as they appear, so Austrian gets 2 and Prussian, added later, gets 3.
    EXPECT_EQ(oob.AddNation(kBritish), 1);
    EXPECT_EQ(oob.AddNation(kFrench), 0);
    EXPECT_EQ(oob.AddNation(kAustrian), 2);
    EXPECT_EQ(oob.AddNation(kBritish), 1) << "a nation already present keeps its index";
    EXPECT_EQ(oob.nationCount, 3);
    EXPECT_STREQ(oob.NationName(0), "French");
    EXPECT_STREQ(oob.NationName(1), "British");
    EXPECT_STREQ(oob.NationName(3), "Unknown");
    EXPECT_EQ(oob.AddNation(kPrussian), 3);
    EXPECT_EQ(oob.AddNation(kRussian), 4);
    EXPECT_EQ(oob.AddNation(kSpanish), 5);
    EXPECT_EQ(oob.nationCount, 6);
    EXPECT_EQ(oob.AddNation(6), -1);
    EXPECT_EQ(oob.AddNation(-1), -1);
    EXPECT_STREQ(oob.NationName(-1), "Unknown");
    oob.Clear();
    EXPECT_EQ(oob.nationCount, 0);
    EXPECT_EQ(oob.NationOfForce(1), -1);
}

// Three top-level records; the second holds a division whose third child is
// the unit "Target".
class PathTest : public ::testing::Test {
protected:
    void SetUp() override {
        const int force = oob.AddNation(kFrench);
        for (int i = 0; i < 3; ++i) {
            auto corps = std::make_unique<CompoundItem>(kCorps, kFrench, force, nullptr, false);
            auto* added = static_cast<CompoundItem*>(oob.AddTopLevel(std::move(corps)));
            tops.push_back(added);
        }
        auto* division = static_cast<CompoundItem*>(tops[1]->AddChild(
            std::make_unique<CompoundItem>(kDivision, kFrench, 1, tops[1], false)));
        tops[1]->AddChild(std::make_unique<Leader>(kFrench, 1, tops[1], false));
        for (int i = 0; i < 3; ++i) {
            auto* unit =
                division->AddChild(std::make_unique<UnitItem>(kFrench, 1, division, false));
            unit->name = i == 2 ? "Target" : "Other";
        }
        // Child counts from 0 while paths count from 1, so Child(2) is the last step of 2.1.3.
        target = division->Child(2);
    }

    OrderOfBattle oob;
    std::vector<CompoundItem*> tops;
    Item* target = nullptr;
};

TEST_F(PathTest, PathsAreOneBasedChildIndicesFromTheTopLevelList) {
    EXPECT_EQ(oob.ItemPath(target), "2.1.3");
    EXPECT_EQ(oob.FindItemByPath("2.1.3"), target);
    EXPECT_EQ(oob.ItemPath(tops[2]), "3");
    EXPECT_EQ(oob.FindItemByPath("3"), tops[2]);
    UnitItem stray(kFrench, 1, nullptr, false);
    EXPECT_EQ(oob.ItemPath(&stray), "0");
    EXPECT_EQ(oob.ItemPath(nullptr), "0");
}

// The path is built up the parent chain; a record that only looks like one
// of ours is still not in the tree.
TEST_F(PathTest, RecordsOutsideTheTreeHaveNoPathWhateverTheirParents) {
    // The parent chain leads to the division, but the division does not list this unit, so
    // following parents alone is not enough to give a record its path.
    UnitItem unadded(kFrench, 1, static_cast<CompoundItem*>(tops[1]->Child(0)), false);
    EXPECT_EQ(oob.ItemPath(&unadded), "0") << "a parent set but never added";
    OrderOfBattle other;
    auto* top = static_cast<CompoundItem*>(
        other.AddTopLevel(std::make_unique<CompoundItem>(kCorps, kFrench, 1, nullptr, false)));
    Item* child = top->AddChild(std::make_unique<UnitItem>(kFrench, 1, top, false));
    EXPECT_EQ(other.ItemPath(child), "1.1");
    EXPECT_EQ(oob.ItemPath(child), "0") << "a record of another order of battle";
    EXPECT_EQ(oob.ItemPath(top), "0");
}

TEST_F(PathTest, PathsThatLeadNowhereGiveNull) {
    // There are three top-level records, two children under the second and three units in the
    // division, so 4, 2.3 and 2.1.4 each go one step too far; 2.0 fails because steps start at 1.
    for (const char* path : {"0", "", "x", "4", "-1", "2.0", "2.3", "2.1.4", "2.", "2.x"}) {
        EXPECT_EQ(oob.FindItemByPath(path), nullptr) << path;
    }
    // A path that goes on below a unit stops at the unit.
    EXPECT_EQ(oob.FindItemByPath("2.1.3.7"), target);
}

TEST_F(PathTest, CollectionsEmptyTheListFirst) {
    // The list starts with one entry, so a collection that merely appended would give 5 here
    // instead of 4.
    ItemList list{target};
    oob.CollectUnits(list);
    EXPECT_EQ(list.size(), 4u) << "three units and one leader, no formations";
    oob.CollectFormations(list);
    EXPECT_EQ(list.size(), 4u) << "three corps and a division";
    oob.FindByName("target", list);
    EXPECT_EQ(list, ItemList{target});
    // The leader was built with nation 0 and a second argument of 1; it is found under 0 and not
    // under 1.
    oob.CollectLeaders(0, list);
    EXPECT_EQ(list.size(), 1u);
    oob.CollectLeaders(1, list);
    EXPECT_TRUE(list.empty());
}

TEST(OrderOfBattleTest, TopRecordIsTheForcesFirstFormation) {
    OrderOfBattle oob;
    const int force = oob.AddNation(kPrussian);
    // While the force has no formation, its supply record serves as the top record. The army takes
    // over although it was added later, and the corps after it changes nothing.
    Item* supply = oob.AddTopLevel(std::make_unique<SupplyType>(kPrussian, force, nullptr, false));
    EXPECT_EQ(oob.TopRecord(force), supply);
    Item* army =
        oob.AddTopLevel(std::make_unique<CompoundItem>(kArmy, kPrussian, force, nullptr, false));
    oob.AddTopLevel(std::make_unique<CompoundItem>(kCorps, kPrussian, force, nullptr, false));
    EXPECT_EQ(oob.TopRecord(force), army);
    EXPECT_EQ(oob.TopRecord(0), nullptr);
    EXPECT_EQ(oob.TopRecord(7), nullptr);
}

} // namespace
