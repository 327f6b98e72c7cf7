// Resupply of the side to move from wagons in reach.
#include <gtest/gtest.h>

#include "src/Base/MapCell.h"
#include "tests/support/SmallBattle.h"

namespace {

using namespace testing_support;

// kRulesOrderOfBattle: 1.2 line infantry (600), 3 the French train (500),
// 5.2 British infantry.
class SupplyTest : public ::testing::Test {
protected:
    SupplyTest() : engine(MakeRulesBattle(20, 20, kRulesOrderOfBattle)) {}

    // The mark is added to the flags from Place and is what makes the unit count as checked. The
    // default 250 men need 25 points.
    UnitState& LowUnit(int x, int y, int strength = 250) {
        UnitState& unit = Place(*engine, "1.2", x, y);
        unit.strength = strength;
        unit.flags |= UnitFlag::AmmunitionMark;
        return unit;
    }

    // The list is emptied first, so HasHex and IsEmpty speak of the latest call alone.
    CharString Resupply() {
        hexes = List<Hex>();
        return engine->Resupply(hexes);
    }

    bool HasHex(const Hex& hex) const {
        for (const Hex& held : hexes) {
            if (held == hex) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<Control> engine;
    // Filled by Resupply with the hexes it changed: those of supplied units and of the wagons they
    // drew on.
    List<Hex> hexes;
};

// Parts of ten round up: 25 men need 3 points and 31 need 4, while 30 need exactly 3 and no men
// need none.
TEST_F(SupplyTest, TheNeedIsOnePointPerTenMenOrPart) {
    const int cases[][2] = {{25, 3}, {30, 3}, {31, 4}, {1, 1}, {10, 1}, {0, 0}};
    for (const auto& c : cases) {
        UnitState unit;
        unit.strength = c[0];
        EXPECT_EQ(Control::AmmoNeed(unit), c[1]) << c[0] << " men";
    }
}

// 31 men draw 4 points, all from the wagon beside them; the one in the next hex stays at 500.
TEST_F(SupplyTest, AWagonInTheUnitsHexGivesFirst) {
    UnitState& unit = LowUnit(5, 5, 31);
    UnitState& wagon = Place(*engine, "3", 5, 5);
    UnitState& other = Place(*engine, "3", 5, 6);
    EXPECT_EQ(Resupply(), "***** 1 units resupplied out of 1 units checked *****\n");
    EXPECT_FALSE(unit.Has(UnitFlag::AmmunitionMark));
    EXPECT_EQ(wagon.strength, 500 - 4);
    EXPECT_EQ(other.strength, 500);
    EXPECT_TRUE(HasHex(Hex(5, 5)));
}

TEST_F(SupplyTest, AnEmptiedWagonLeavesTheMap) {
    // Drawn dry in the unit's own hex, it goes once the hex is done; drawn
    // dry elsewhere, at once.
    LowUnit(5, 5, 100);
    // 100 men need 10 points, exactly what each wagon holds, so the units are supplied and the
    // wagons end at 0.
    Place(*engine, "3", 5, 5).strength = 10;
    LowUnit(10, 5, 100);
    Place(*engine, "3", 10, 7).strength = 10;
    Resupply();
    EXPECT_FALSE(engine->HexHasSupplyUnit(5, 5));
    EXPECT_FALSE(engine->HexHasSupplyUnit(10, 7));
    EXPECT_TRUE(HasHex(Hex(10, 7)));
    EXPECT_TRUE(HasHex(Hex(10, 5)));
}

TEST_F(SupplyTest, ASourceFiveHexesAwayIsFoundSixIsNot) {
    UnitState& unit = LowUnit(5, 2);
    UnitState& wagon = Place(*engine, "3", 5, 7);
    Resupply();
    EXPECT_FALSE(unit.Has(UnitFlag::AmmunitionMark));
    EXPECT_EQ(wagon.strength, 500 - 25);

    // The first call took the mark away, so the unit needs a new one to be checked again.
    // OutOfAmmunition serves as well as AmmunitionMark.
    unit.flags |= UnitFlag::OutOfAmmunition;
    ListClear(engine->stacks(5, 7));
    // Six hexes from the unit. It still counts as checked, but no hex is reported because nothing
    // changed.
    Place(*engine, "3", 5, 8);
    EXPECT_EQ(Resupply(), "***** 0 units resupplied out of 1 units checked *****\n");
    EXPECT_TRUE(unit.Has(UnitFlag::OutOfAmmunition));
    EXPECT_TRUE(hexes.IsEmpty());
}

// The British at (5, 7) touch the wagon's hex, not the unit's. Once they are gone the same wagon
// serves, and the unit still has its mark from the failed try.
TEST_F(SupplyTest, AWagonNextToTheEnemyIsOutOfReach) {
    UnitState& unit = LowUnit(5, 5);
    Place(*engine, "3", 5, 6);
    Place(*engine, "5.2", 5, 7);
    Resupply();
    EXPECT_TRUE(unit.Has(UnitFlag::AmmunitionMark));
    ListClear(engine->stacks(5, 7));
    Resupply();
    EXPECT_FALSE(unit.Has(UnitFlag::AmmunitionMark));
}

// The detour is one step longer than the straight 2, well inside the reach of 5.
TEST_F(SupplyTest, TheSearchGoesAroundEnemiesAndBlockedHexsides) {
    // The straight way down the column is closed: a High hexside below the
    // unit. The search steps around it.
    UnitState& unit = LowUnit(5, 5);
    Place(*engine, "3", 5, 7);
    SetHexside(*engine, 5, 5, Direction::Down, kHigh);
    Resupply();
    EXPECT_FALSE(unit.Has(UnitFlag::AmmunitionMark));
}

TEST_F(SupplyTest, RoutedUnitsCountButAreNotResupplied) {
    UnitState& routed = LowUnit(5, 5);
    routed.flags |= UnitFlag::Routed;
    UnitState& wagon = Place(*engine, "3", 5, 5);
    // Takes back the mark LowUnit has just set. This unit is then not checked at all, which is why
    // the report says 1 and not 2.
    LowUnit(8, 8).flags &= ~UnitFlag::AmmunitionMark;
    EXPECT_EQ(Resupply(), "***** 0 units resupplied out of 1 units checked *****\n");
    EXPECT_EQ(wagon.strength, 500);
}

// 600 men need 60 points. A wagon with 59 gives no part of it, so the mark stays.
TEST_F(SupplyTest, AWagonTooSmallForTheNeedGivesNothing) {
    UnitState& unit = LowUnit(5, 5, 600);
    Place(*engine, "3", 5, 6).strength = 59;
    Resupply();
    EXPECT_TRUE(unit.Has(UnitFlag::AmmunitionMark));
}

// The report depends on units checked, not on units supplied: with none in need the text is empty,
// without the line of zeros that other tests see.
TEST_F(SupplyTest, NothingToCheckWritesNoParagraph) {
    Place(*engine, "1.2", 5, 5);
    Place(*engine, "3", 5, 6);
    EXPECT_EQ(Resupply(), "");
    // The other side's units wait for their own turn.
    UnitState& british = Place(*engine, "5.2", 10, 10);
    british.flags |= UnitFlag::OutOfAmmunition;
    EXPECT_EQ(Resupply(), "");
    EXPECT_TRUE(british.Has(UnitFlag::OutOfAmmunition));
}

} // namespace
