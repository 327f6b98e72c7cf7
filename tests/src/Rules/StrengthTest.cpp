// Strength sums, detachment reach and the small hex queries.
#include <gtest/gtest.h>

#include "src/Base/MapCell.h"
#include "tests/support/SmallBattle.h"

namespace {

using namespace testing_support;

// Checks the strength sums, detachment distances, entry costs and state queries of the engine on
// an 8 by 5 battle. Most tests build a stack in the one hex (2, 2), through Add or Place, and then
// ask the engine about that hex. Results depend on strength, flags and facing, so the tests set
// these themselves, and some change the parameters or the season between two queries.
class StrengthTest : public ::testing::Test {
protected:
    StrengthTest() : engine(MakeRulesBattle(8, 5, kRulesOrderOfBattle)) {}

    // The flags are replaced, not added to, so marks that come with the record are gone: cavalry
    // added with flags 0 stands dismounted. The facing is left as Place set it.
    UnitState& Add(const char* path, int strength, std::uint32_t flags) {
        UnitState& unit = Place(*engine, path, 2, 2);
        unit.strength = strength;
        unit.flags = flags;
        return unit;
    }

    std::unique_ptr<Control> engine;
    const Hex hex{2, 2};
};

// The units take positions 1 to 11 in the order added, and the selection further down relies on
// those numbers.
TEST_F(StrengthTest, SumsOfAHex) {
    engine->parameters.values.menPerGun = 20;
    Add("1.1", 3, 0);
    Add("1.2", 547, UnitFlag::Fired);
    Add("1.5", 96, UnitFlag::Skirmisher | UnitFlag::Fired);
    Add("1.6", 400, UnitFlag::Column);                        // mounted
    Add("1.6", 200, UnitFlag::Column | UnitFlag::Disordered); // mounted
    Add("2.1", 1460, 0).facing = Direction::Down;
    Add("1.6", 100, 0);              // dismounted
    Add("1.7", 8, UnitFlag::Fired);  // unlimbered
    Add("1.8", 6, UnitFlag::Column); // limbered
    Add("1.7", 4, UnitFlag::Uncrewed);
    Add("3", 500, 0);

    const int men = 547 + 96 + 400 + 200 + 1460 + 100;
    EXPECT_EQ(engine->HexStrength(hex, false), men);
    EXPECT_EQ(engine->HexStrength(hex, true), 8 + 6 + 4) << "the guns alone";
    // A crewed gun counts as 50 men here, whatever menPerGun says, and the 4 uncrewed guns count
    // nothing.
    EXPECT_EQ(engine->HexManStrength(hex), men + 50 * (8 + 6));
    // The 100 dismounted cavalry count at three quarters, 75; mounted men are left out.
    EXPECT_EQ(engine->FootStrength(hex), 547 + 96 + 1460 + 75);
    EXPECT_EQ(engine->ArtilleryStrength(hex), 14);
    // The second argument decides whether the 200 disordered horsemen count.
    EXPECT_EQ(engine->MountedCavalryStrength(hex, false), 400);
    EXPECT_EQ(engine->MountedCavalryStrength(hex, true), 600);
    EXPECT_EQ(engine->SkirmisherStrength(hex), 96);
    // Fired guns enter as men through menPerGun: 8 x 20 = 160. The second argument adds the 96
    // skirmishers.
    EXPECT_EQ(engine->FiredStrength(hex, false), 547 + 160);
    EXPECT_EQ(engine->FiredStrength(hex, true), 547 + 96 + 160);
    EXPECT_EQ(engine->CountNonLeadersInHex(hex), 10);
    EXPECT_EQ(engine->CountFormedUnits(hex), 8) << "less the skirmishers and the uncrewed guns";

    // Men and guns are shown apart; limbered guns only set the flag.
    bool limbered = true;
    // Units are rounded one by one before they are added: 547 counts 500, 96 counts 100 and 1460
    // counts 1000. The flag starts as true to show that the call also clears it.
    EXPECT_EQ(engine->RoundedHexStrength(hex, limbered, false), 500 + 100 + 400 + 200 + 1000 + 100);
    EXPECT_FALSE(limbered);
    // The uncrewed guns are part of this figure, unlike in ArtilleryStrength.
    EXPECT_EQ(engine->RoundedHexStrength(hex, limbered, true), 8 + 4);
    EXPECT_TRUE(limbered);

    // Positions 1, 2 and 8 are the leader, the 547 infantry and the 8 fired guns. The leader adds
    // nothing to either strength or to the count.
    UnitSelection selection(hex);
    selection.Add(1);
    selection.Add(2);
    selection.Add(8);
    EXPECT_EQ(engine->SelectedCombatStrength(selection), 547 + 160);
    EXPECT_EQ(engine->SelectedArtilleryStrength(selection), 8);
    EXPECT_EQ(engine->CountNonLeaders(selection), 2);
}

// Just the first unit passes: the second faces the wrong way, the third has a value20 other than 0
// and the fourth is disordered.
TEST_F(StrengthTest, FreshMountedCavalryOnABearing) {
    Add("1.6", 400, UnitFlag::Column).facing = Direction::Up;
    Add("1.6", 300, UnitFlag::Column).facing = Direction::Down;
    UnitState& spent = Add("1.6", 200, UnitFlag::Column);
    spent.facing = Direction::Up;
    spent.value20 = 1;
    Add("1.6", 100, UnitFlag::Column | UnitFlag::Disordered).facing = Direction::Up;
    EXPECT_EQ(engine->FreshMountedCavalryStrength(hex, Direction::Up), 400);
}

// A distance of 3 is within reach and 4 is not. With no parent found the distance is 0, so the
// detachment is not held back.
TEST_F(StrengthTest, DetachmentsReachTheirParentWithinFourHexes) {
    UnitState& detachment = Place(*engine, "1.2", 2, 2);
    detachment.flags = UnitFlag::Skirmisher;
    EXPECT_EQ(engine->DistanceToItem(detachment, hex), 0) << "no parent on the map";
    EXPECT_TRUE(engine->DetachmentInReach(detachment, hex));
    Place(*engine, "1.2", 6, 2);
    EXPECT_EQ(engine->DistanceToItem(detachment, hex), 4);
    EXPECT_FALSE(engine->DetachmentInReach(detachment, hex));
    EXPECT_FALSE(engine->CanRally(detachment, hex));
    Place(*engine, "1.2", 5, 2);
    EXPECT_EQ(engine->DistanceToItem(detachment, hex), 3) << "the first in scan order";
    EXPECT_TRUE(engine->CanRally(detachment, hex));

    // Skirmisher battalions go where they like.
    UnitState& tirailleurs = Place(*engine, "1.5", 0, 0);
    // With its flags cleared this battalion can stand as the parent, at least 7 hexes away, so
    // distance alone would rule the other one out.
    Place(*engine, "1.5", 7, 4).flags = 0;
    EXPECT_TRUE(engine->DetachmentInReach(tirailleurs, Hex(0, 0)));
}

// Costs come from the table of infantry in column. The steps build on each other, so the order
// matters: the weather goes back to 100 and the season to 0 before the next part.
TEST_F(StrengthTest, EntryCostRoadsAndFire) {
    MoveClassCosts& column = engine->parameters.values.moveCosts[kColumnInfantryClass];
    column.terrain[kForest] = 5;
    column.hexside[kRoad] = 1;
    column.hexside[kPath] = 0;
    SetTerrain(*engine, 2, 2, kForest);
    EXPECT_EQ(engine->EntryCost(hex), 5);
    EXPECT_FALSE(engine->HasRoad(hex));
    SetHexside(*engine, 2, 2, Direction::Up, kPath);
    EXPECT_EQ(engine->EntryCost(hex), 5) << "a road value of 0 is no way in";
    // HasRoad asks whether a path or road is there, not whether its cost is usable.
    EXPECT_TRUE(engine->HasRoad(hex));
    // Set from the hex above, on the edge it shares with (2, 2). A road counts for the hex from
    // either side, and its 1 replaces the forest's 5.
    SetHexside(*engine, 2, 1, Direction::Down, kRoad);
    EXPECT_EQ(engine->EntryCost(hex), 1);
    // The weather figure is a percentage: 1 x 300 / 100 = 3.
    SetWeatherMoveCost(*engine, 300);
    EXPECT_EQ(engine->EntryCost(hex), 3);
    SetWeatherMoveCost(*engine, 100);

    // A ford: the path into water pays the stream too, unless it is frozen.
    const Hex ford(5, 2);
    column.terrain[kWater] = 0;
    column.terrain[kField] = 4;
    column.hexside[kPath] = 1;
    column.hexside[kStream] = 2;
    SetTerrain(*engine, ford.x, ford.y, kWater);
    SetHexside(*engine, ford.x, ford.y, Direction::Up, kPath);
    // Path 1 plus stream 2; in the frozen season the path's 1 remains.
    EXPECT_EQ(engine->EntryCost(ford), 3);
    engine->season = Count::kFrozenSeason;
    EXPECT_EQ(engine->EntryCost(ford), 1);
    engine->season = 0;

    EXPECT_TRUE(engine->HexCannotFire(hex));
    Place(*engine, "1.1", 2, 2);
    EXPECT_TRUE(engine->HexCannotFire(hex)) << "a leader has no weapon";
    UnitState& line = Place(*engine, "1.2", 2, 2);
    // Compared with the weapon's range, so the test holds whatever range the infantry's weapon
    // has.
    EXPECT_EQ(engine->HexCannotFire(hex), engine->WeaponMaxRange(line) == 0);
    line.flags |= UnitFlag::OutOfAmmunition;
    EXPECT_TRUE(engine->HexCannotFire(hex));
}

TEST_F(StrengthTest, UnitStateQueries) {
    UnitState line(Record(*engine, "1.2"));
    line.flags = 0;
    // The second argument, when true, shuts out units in square.
    EXPECT_TRUE(Count::IsDeployedInfantryOrCavalry(line, true));
    line.flags = UnitFlag::Square;
    EXPECT_TRUE(Count::IsDeployedInfantryOrCavalry(line, false));
    EXPECT_FALSE(Count::IsDeployedInfantryOrCavalry(line, true));
    line.flags = UnitFlag::Column;
    EXPECT_FALSE(Count::IsDeployedInfantryOrCavalry(line, false));
    EXPECT_TRUE(Count::IsFormedInfantryColumn(line));
    line.flags |= UnitFlag::Skirmisher;
    EXPECT_FALSE(Count::IsFormedInfantryColumn(line));
    // Cavalry made from its record starts mounted, without any flag set here.
    UnitState hussars(Record(*engine, "1.6"));
    EXPECT_TRUE(Count::IsMountedCavalry(hussars));
    EXPECT_FALSE(Count::IsDeployedInfantryOrCavalry(hussars, false));

    UnitState& acted = Place(*engine, "1.2", 2, 2);
    EXPECT_FALSE(engine->HasActiveUnitOf(hex, nullptr));
    acted.flags |= UnitFlag::Acted;
    // A null record matches any acted unit. Otherwise the unit must belong to the given formation,
    // and a leader's record, such as 1.1, stands for the formation he is in.
    EXPECT_TRUE(engine->HasActiveUnitOf(hex, nullptr));
    EXPECT_TRUE(engine->HasActiveUnitOf(hex, Record(*engine, "1")));
    EXPECT_TRUE(engine->HasActiveUnitOf(hex, Record(*engine, "1.1")));
    EXPECT_FALSE(engine->HasActiveUnitOf(hex, Record(*engine, "2")));
}

} // namespace
