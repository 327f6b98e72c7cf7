/*
 * Checks the records of an order of battle: type codes turned into type and flags and back, the
 * words shown for a unit, records made from file codes, and queries over a tree of formations,
 * leaders and units. The unit tests use loose records from a small helper. The tree tests use
 * SmallTree, whose pointers serve as the expected results. The last test changes the second side's
 * name, which is shared by the whole process, and so resets that state before and after.
 */
#include "common/addons/lib/ProcessState.h"
#include "src/Units/CompoundItem.h"
#include "src/Units/ItemText.h"
#include "src/Units/Leader.h"
#include "src/Units/Ship.h"
#include "src/Units/SupplyType.h"
#include "src/Units/UnitItem.h"
#include "src/util/StartUp.h"

#include <gtest/gtest.h>

namespace {

// Makes a unit without a parent. The code sets type and flags, while the weapon is a field of its
// own and is filled in separately.
std::unique_ptr<UnitItem> Unit(char code, char weapon = 'M') {
    auto unit = std::make_unique<UnitItem>(0, 1, nullptr, false);
    EXPECT_TRUE(unit->SetTypeCode(code)) << code;
    unit->weapon = weapon;
    return unit;
}

struct CodeCase {
    char code;
    int type;
    const char* flags; // letters: l light, m militia, g guard, t two-rank, r restricted,
                       // s skirmisher, p pioneer, d dragoon, e emplaced
};

// The letters come in a fixed order, so the expected strings must keep to it: a light militia unit
// gives "lm", not "ml". Comparing the whole string also catches a flag that should not be set.
std::string FlagLetters(const UnitItem& u) {
    std::string f;
    if (u.IsLight())
        f += 'l';
    if (u.IsMilitiaOrCossack())
        f += 'm';
    if (u.IsGuard())
        f += 'g';
    if (u.IsTwoRankLine())
        f += 't';
    if (u.IsRestricted())
        f += 'r';
    if (u.IsSkirmisherUnit())
        f += 's';
    if (u.IsPioneer())
        f += 'p';
    if (u.IsDragoon())
        f += 'd';
    if (u.IsEmplaced())
        f += 'e';
    return f;
}

TEST(UnitItemTest, EveryTypeCodeGivesItsTypeAndFlagsAndIsWrittenBackTheSame) {
    const CodeCase cases[] = {
        {'I', kInfantry, ""},   {'G', kInfantry, "g"},      {'F', kInfantry, "gt"},
        {'T', kInfantry, "t"},  {'V', kInfantry, "l"},      {'U', kInfantry, "lt"},
        {'M', kInfantry, "m"},  {'R', kInfantry, "r"},      {'S', kInfantry, "s"},
        {'P', kInfantry, "p"},  {'A', kArtillery, ""},      {'B', kArtillery, "l"},
        {'E', kArtillery, "e"}, {'C', kHorseArtillery, ""}, {'H', kCavalry, ""},
        {'L', kCavalry, "l"},   {'K', kCavalry, "lm"},      {'D', kCavalry, "d"},
    };
    for (const auto& c : cases) {
        auto unit = Unit(c.code);
        EXPECT_EQ(unit->type, c.type) << c.code;
        EXPECT_EQ(FlagLetters(*unit), c.flags) << c.code;
        // The code is worked out again from type and flags, so no two codes may share a
        // combination: 'V' is light infantry, 'U' light infantry in two ranks.
        EXPECT_EQ(unit->TypeCode(), c.code) << c.code;
    }
    UnitItem unit(0, 1, nullptr, false);
    EXPECT_FALSE(unit.SetTypeCode('X')) << "a code outside the table must fail the unit";
}

TEST(UnitItemTest, SubtypeAndTypeNamesFollowTypeFlagsAndWeapon) {
    // Several flags can be set, and one of them names the unit: 'F' is guard and two-rank but
    // reads "Guard", 'K' is light and militia but reads "Cossack". The weapon counts too: 'L' is a
    // "Lancer" with weapon 'L' and has no subtype name with 'C'.
    struct Case {
        char code;
        char weapon;
        const char* subtype;
        const char* type;
    } cases[] = {
        {'F', 'M', "Guard", "Infantry"},   {'G', 'M', "Guard", "Infantry"},
        {'I', 'M', "", "Infantry"},        {'V', 'N', "Light", "Infantry"},
        {'M', 'O', "Militia", "Infantry"}, {'K', 'K', "Cossack", "Cavalry"},
        {'D', 'C', "Dragoon", "Cavalry"},  {'H', 'E', "Heavy", "Cavalry"},
        {'L', 'C', "", "Cavalry"},         {'L', 'L', "Lancer", "Cavalry"},
        {'A', 'b', "Heavy", "Artillery"},  {'B', 'a', "Light", "Artillery"},
        {'E', 'c', "Heavy", "Artillery"},  {'C', 'd', "Horse Artillery", "Artillery"},
    };
    for (const auto& c : cases) {
        auto unit = Unit(c.code, c.weapon);
        EXPECT_STREQ(UnitSubtypeName(*unit), c.subtype) << c.code << c.weapon;
        EXPECT_STREQ(UnitTypeName(*unit), c.type) << c.code;
    }
    // Light dragoons are dragoons; a guard cavalry unit without other marks is guard.
    auto lightDragoon = Unit('L', 'C');
    lightDragoon->dragoon = true;
    EXPECT_STREQ(UnitSubtypeName(*lightDragoon), "Dragoon");
    auto guardLight = Unit('L', 'C');
    guardLight->guard = true;
    EXPECT_STREQ(UnitSubtypeName(*guardLight), "Guard");

    Ship ship(1, 0, nullptr, false);
    SupplyType wagons(1, 0, nullptr, false);
    Leader leader(1, 0, nullptr, false);
    EXPECT_STREQ(UnitTypeName(ship), "Ship");
    EXPECT_STREQ(UnitTypeName(wagons), "Wagons");
    EXPECT_STREQ(UnitTypeName(leader), "Unknown");
    EXPECT_STREQ(UnitSubtypeName(ship), "");
}

TEST(UnitItemTest, StrengthNounsAndArtilleryTests) {
    auto infantry = Unit('I');
    auto guns = Unit('C');
    Ship ship(1, 0, nullptr, false);
    SupplyType wagons(1, 0, nullptr, false);
    EXPECT_STREQ(StrengthNoun(*infantry, 1), "Man");
    // The singular is for exactly 1, so 0 takes the plural.
    EXPECT_STREQ(StrengthNoun(*infantry, 0), "Men");
    EXPECT_STREQ(StrengthNoun(*guns, 1), "Gun");
    EXPECT_STREQ(StrengthNoun(ship, 12), "Guns");
    EXPECT_STREQ(StrengthNoun(wagons, 1), "Supply");
    EXPECT_STREQ(StrengthNoun(wagons, 2), "Supplies");

    // A ship counts as artillery although it is no UnitItem with an artillery code.
    EXPECT_TRUE(ship.IsArtillery());
    EXPECT_TRUE(guns->IsArtillery());
    EXPECT_FALSE(infantry->IsArtillery());
    EXPECT_TRUE(Unit('K')->IsLightCavalry());
    EXPECT_TRUE(Unit('L')->IsLightCavalry());
    EXPECT_FALSE(Unit('H')->IsLightCavalry());
    EXPECT_FALSE(Unit('V')->IsLightCavalry()) << "light infantry is no light cavalry";
}

TEST(ItemTest, KindsFollowTheFileCodes) {
    // The numbers are the kinds in the order of their codes, so moving a kind in the list breaks
    // this table.
    const std::pair<const char*, int> cases[] = {{"A", 0}, {"W", 1}, {"C", 2}, {"D", 3}, {"B", 4},
                                                 {"L", 5}, {"U", 6}, {"S", 7}, {"G", 8}};
    for (const auto& [code, kind] : cases) {
        auto record = CreateItemForCode(2, 0, code, nullptr, false);
        ASSERT_NE(record, nullptr) << code;
        EXPECT_EQ(record->Kind(), kind) << code;
        EXPECT_EQ(record->nation, 2);
    }
    // A code must be exactly one known capital letter; an empty, unknown, longer or lower-case one
    // gives null, which callers have to test for.
    for (const char* bad : {"", "X", "AB", "a"}) {
        EXPECT_EQ(CreateItemForCode(0, 1, bad, nullptr, false), nullptr) << bad;
    }
}

// Corps "II Corps" > [leader "Gen Orvane", division "3e Division" > [leader,
// unit "Grenadiers", unit "Voltigeurs"]].
struct SmallTree {
    // The leader is added first in each formation, as the tests for first and second child rely on
    // that order. The children hold the address of corps as their parent, so a SmallTree must stay
    // where it was built and not be copied.
    SmallTree() : corps(kCorps, 0, 1, nullptr, false) {
        corpsLeader = Add<Leader>(corps, "Gen Orvane");
        division = static_cast<CompoundItem*>(
            corps.AddChild(std::make_unique<CompoundItem>(kDivision, 0, 1, &corps, false)));
        division->name = "3e Division";
        divisionLeader = Add<Leader>(*division, "Gen Pradonne");
        grenadiers = Add<UnitItem>(*division, "Grenadiers");
        voltigeurs = Add<UnitItem>(*division, "Voltigeurs");
        corps.name = "II Corps";
    }
    // Passes on the parent's nation and force, hands the record over to the parent and keeps a
    // plain pointer. The cast down is valid because the record was made as a T one line before.
    template <class T> T* Add(CompoundItem& parent, const char* name) {
        auto* item = static_cast<T*>(
            parent.AddChild(std::make_unique<T>(parent.nation, parent.force, &parent, false)));
        item->name = name;
        return item;
    }

    CompoundItem corps;
    // These point into the tree under corps, which owns the records and frees them.
    Leader* corpsLeader;
    CompoundItem* division;
    Leader* divisionLeader;
    UnitItem* grenadiers;
    UnitItem* voltigeurs;
};

TEST(ItemTest, TreeQueriesWalkParentsAndChildren) {
    SmallTree t;
    EXPECT_EQ(t.corps.Commander(), t.corpsLeader);
    EXPECT_EQ(t.division->Commander(), t.divisionLeader);
    EXPECT_EQ(t.grenadiers->Commander(), nullptr);
    EXPECT_TRUE(t.corps.HasLeader());
    EXPECT_TRUE(t.divisionLeader->IsFirstChild());
    EXPECT_TRUE(t.grenadiers->IsSecondChild());
    EXPECT_FALSE(t.voltigeurs->IsFirstChild());
    EXPECT_FALSE(t.corps.IsFirstChild()) << "a top-level record is nobody's child";
    EXPECT_TRUE(t.corps.IsAncestorOf(t.voltigeurs));
    // A record counts as its own ancestor, so a caller that wants true descendants has to rule out
    // equality.
    EXPECT_TRUE(t.division->IsAncestorOf(t.division));
    EXPECT_FALSE(t.division->IsAncestorOf(t.corpsLeader));
    EXPECT_FALSE(t.grenadiers->IsAncestorOf(t.division));
    // The name runs from the record up to the top of the tree.
    EXPECT_EQ(ItemFullName(*t.voltigeurs), "Voltigeurs, 3e Division, II Corps");
    EXPECT_EQ(ItemFullName(t.corps), "II Corps");
}

TEST(ItemTest, CollectionsGatherTheirKindsInTreeOrder) {
    SmallTree t;
    ItemList list;
    t.corps.CollectLeaves(list);
    // Depth first, in the order the children were added; leaders count as leaves.
    EXPECT_EQ(list, (ItemList{t.corpsLeader, t.divisionLeader, t.grenadiers, t.voltigeurs}));
    list.clear();
    t.corps.CollectFormations(list);
    EXPECT_EQ(list, (ItemList{&t.corps, t.division}));
    list.clear();
    // The text may stand anywhere in the name: "DIVISION" finds "3e Division".
    t.corps.CollectByName("DIVISION", list);
    EXPECT_EQ(list, (ItemList{t.division})) << "name search ignores letter case";
    list.clear();
    t.corps.CollectByName("gen", list);
    EXPECT_EQ(list, (ItemList{t.corpsLeader, t.divisionLeader}));
    list.clear();
    // The argument is a side, not a force number: the records carry force 1 and are found under
    // side 0, while side 1 gives nothing.
    t.corps.CollectLeaders(0, list); // force 1 is the first side
    EXPECT_EQ(list, (ItemList{t.corpsLeader, t.divisionLeader}));
    list.clear();
    t.corps.CollectLeaders(1, list);
    EXPECT_TRUE(list.empty());
}

TEST(ItemTest, SideNamesUseTheSecondSidesName) {
    // An earlier test in the same process may have renamed the second side, so the default name
    // has to be restored first.
    ResetProcessState();
    EXPECT_STREQ(SideName(0), "French");
    EXPECT_STREQ(SideName(1), "Allies");
    EXPECT_STREQ(SideName(2), "Unknown");
    EXPECT_STREQ(SideName(-1), "Unknown");
    SetSecondSideName("Coalition");
    EXPECT_STREQ(SideName(1), "Coalition");
    ResetProcessState();
}

} // namespace
