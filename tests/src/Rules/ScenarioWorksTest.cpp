// The works of a player turn's start: breastworks, bridge repair, random
// bridge damage and guns recrewed, each with its report and redraw hexes.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "src/util/Dice.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::kRulesOrderOfBattle;
using testing_support::MakeRulesBattle;
using testing_support::Place;
using testing_support::SetBridge;
using testing_support::SetTurn;

// Drives four steps of a turn's start directly on a small battle and checks three outputs of each:
// the changed units or bridges, the report text, and the redraw hexes. The battle, the hex list
// and a fixed random seed come from the fixture, and the helpers turn lists and report lines into
// values that compare easily. Where the number of random draws matters, a test takes the next
// number after the call, seeds again, skips the expected draws and compares. The steps append to a
// shared hex list, so a test that calls one twice has to allow for earlier entries or clear them.
std::vector<Hex> Listed(const List<Hex>& hexes) {
    return std::vector<Hex>(hexes.begin(), hexes.end());
}

// Builds one expected report line: four spaces, the unit's name, then the location text straight
// after it, since LocationText is expected to bring its own separator.
std::string Line(const char* name, int x, int y) {
    return std::string("    ") + name + LocationText(x, y).c_str() + "\n";
}

class WorksTest : public testing::Test {
protected:
    // The seed is set last, so the stream starts at a known point in the test body. Tests that
    // count draws seed with the same 11 again, and a different value here would break their
    // comparison.
    WorksTest() : engine(MakeRulesBattle(5, 5, kRulesOrderOfBattle)) {
        SetTurn(*engine, 0, 0);
        SetRandomSeed(11, false);
    }

    // The facing is overwritten but the flags are added, so whatever Place has set stays. The
    // result refers to the unit inside the engine, and tests keep it across later placements and
    // calls to read the flags afterwards.
    UnitState& At(const char* path, int x, int y, Direction facing, std::uint32_t flags) {
        UnitState& unit = Place(*engine, path, x, y);
        unit.facing = facing;
        unit.flags |= flags;
        return unit;
    }

    std::unique_ptr<Control> engine;
    // Collects the redraw hexes. The tested calls add to it and do not empty it first.
    List<Hex> hexes;
};

// All three units in (2, 2) are at work, but one call completes one side there: the report has one
// line and the hex ends with Up alone. The unit facing Down therefore keeps its flag and its work.
// The enemy also faces Up, yet it stands in another hex and its side is not the one starting its
// turn.
TEST_F(WorksTest, TheFirstUnitToFinishBreastworksStopsThoseFacingTheSameWay) {
    engine->parameters.values.breastworksChance = 100;
    UnitState& first = At("1.2", 2, 2, Direction::Up, UnitFlag::MakingBreastworks);
    UnitState& same = At("1.3", 2, 2, Direction::Up, UnitFlag::MakingBreastworks);
    UnitState& other = At("1.4", 2, 2, Direction::Down, UnitFlag::MakingBreastworks);
    UnitState& enemy = At("5.2", 4, 4, Direction::Up, UnitFlag::MakingBreastworks);

    EXPECT_EQ(std::string(engine->BuildBreastworks(hexes).View()),
              "**** Units constructed breastworks ****\n" + Line("1er Ligne", 2, 2));
    EXPECT_EQ(engine->BreastworkSides(2, 2), DirectionSet(Direction::Up));
    EXPECT_FALSE(first.Has(UnitFlag::MakingBreastworks));
    EXPECT_FALSE(same.Has(UnitFlag::MakingBreastworks));
    EXPECT_TRUE(other.Has(UnitFlag::MakingBreastworks));
    EXPECT_TRUE(enemy.Has(UnitFlag::MakingBreastworks));
    EXPECT_EQ(Listed(hexes), (std::vector<Hex>{Hex(2, 2)}));
}

TEST_F(WorksTest, NoBreastworksWithoutTheChanceOrWithoutMen) {
    engine->parameters.values.breastworksChance = 0;
    // Three men keep the count small enough to replay by hand below.
    At("1.2", 2, 2, Direction::Up, UnitFlag::MakingBreastworks).strength = 3;
    EXPECT_EQ(engine->BuildBreastworks(hexes), "");
    // One draw a man: three draws were taken.
    const double next = RandomUniform(false);
    // Replays the fixture's seed. After three skipped draws the fourth must equal the number taken
    // after the call; with two or four draws in the call the streams would be out of step.
    SetRandomSeed(11, false);
    for (int i = 0; i < 3; ++i) {
        RandomUniform(false);
    }
    EXPECT_EQ(RandomUniform(false), next);

    engine->parameters.values.breastworksChance = 100;
    // ListAt counts from 1, so this is the unit placed above. It still has its flag, and with the
    // chance now at 100 the missing men are what keeps the works from being built.
    ListAt(engine->stacks(2, 2), 1)->value.strength = 0;
    EXPECT_EQ(engine->BuildBreastworks(hexes), "");
    // The list was passed to both calls, so this covers the failed attempt as well as the unit
    // without men.
    EXPECT_TRUE(hexes.IsEmpty());
}

TEST_F(WorksTest, AHostileStrengthTakesABoundedNumberOfDraws) {
    // A draw a man up to ten thousand men, then one draw for the rest.
    engine->parameters.values.breastworksChance = 0;
    // The largest int shows that the loop is capped: one draw a man would mean about two thousand
    // million draws for this single unit.
    At("1.2", 2, 2, Direction::Up, UnitFlag::MakingBreastworks).strength =
        std::numeric_limits<int>::max();
    engine->BuildBreastworks(hexes);
    const double next = RandomUniform(false);
    SetRandomSeed(11, false);
    // The call uses 10,001 draws, so the number kept in next is the 10,002nd of the stream.
    for (int i = 0; i < 10001; ++i) {
        RandomUniform(false);
    }
    EXPECT_EQ(RandomUniform(false), next);
}

// The gain follows from the men: 600 give 24 points, so 150 becomes 174 and the work goes on. From
// 190 the sum would be 214; it is cut to 200, which counts as whole, and the flag is dropped. The
// unit repairs the bridge in the hex it faces, (2, 1), not one in its own hex.
TEST_F(WorksTest, RepairRaisesTheBridgeByAStrengthPointAndStopsAtWhole) {
    SetBridge(*engine, 2, 1, Direction::Down, 150);
    UnitState& pioneers = At("1.2", 2, 2, Direction::Up, UnitFlag::RepairingBridge);
    EXPECT_EQ(std::string(engine->RepairBridges(hexes).View()),
              "**** Units repaired bridges ****\n" + Line("1er Ligne", 2, 2));
    EXPECT_EQ(engine->bridges(2, 1).strength, 174); // 600 men: 24
    EXPECT_TRUE(pioneers.Has(UnitFlag::RepairingBridge));
    EXPECT_EQ(Listed(hexes), (std::vector<Hex>{Hex(2, 1)}));

    engine->bridges(2, 1).strength = 190;
    // Without this the bridge hex from the first call would still stand at the front and the order
    // checked below would differ.
    ListClear(hexes);
    engine->RepairBridges(hexes);
    EXPECT_EQ(engine->bridges(2, 1).strength, 200);
    EXPECT_FALSE(pioneers.Has(UnitFlag::RepairingBridge));
    // The unit's own hex is listed now too, because its flag changed; the first call listed the
    // bridge alone.
    EXPECT_EQ(Listed(hexes), (std::vector<Hex>{Hex(2, 2), Hex(2, 1)}));
}

// Two units face the bridge's hex from opposite sides. At 25 men a point the 300 men bring 180 to
// 192, which is not whole, so the early unit keeps its flag for the moment. The 600 men then reach
// 200 and stop. The early unit is released later in the same call, which is why its hex comes last
// in the list. The bridge hex appears once although both worked on it.
TEST_F(WorksTest, ABridgeMadeWholeStopsItsEarlierRepairersAtTheNextPass) {
    SetBridge(*engine, 2, 2, Direction::Up, 180);
    UnitState& early = At("1.5", 2, 1, Direction::Down, UnitFlag::RepairingBridge); // 300 men
    UnitState& late = At("1.2", 2, 3, Direction::Up, UnitFlag::RepairingBridge);    // 600 men
    EXPECT_EQ(std::string(engine->RepairBridges(hexes).View()),
              "**** Units repaired bridges ****\n" + Line("Tirailleurs", 2, 1) +
                  Line("1er Ligne", 2, 3));
    EXPECT_EQ(engine->bridges(2, 2).strength, 200);
    EXPECT_FALSE(early.Has(UnitFlag::RepairingBridge));
    EXPECT_FALSE(late.Has(UnitFlag::RepairingBridge));
    EXPECT_EQ(Listed(hexes), (std::vector<Hex>{Hex(2, 2), Hex(2, 3), Hex(2, 1)}));
}

// Three states in turn: a disordered unit and an occupied bridge hex both pause the work and leave
// the flag set, while facing a hex without a bridge ends it.
TEST_F(WorksTest, RepairWaitsForOrderAndAClearBridgeAndEndsWithoutOne) {
    SetBridge(*engine, 2, 1, Direction::Down, 100);
    UnitState& shaken = At("1.2", 2, 2, Direction::Up, UnitFlag::RepairingBridge);
    // This call puts the unit in disorder, whatever its argument suggests; the flag is taken off
    // again by hand below.
    shaken.SetDisordered(false);
    EXPECT_EQ(engine->RepairBridges(hexes), "");
    EXPECT_EQ(engine->bridges(2, 1).strength, 100);
    EXPECT_TRUE(shaken.Has(UnitFlag::RepairingBridge));

    shaken.flags &= ~UnitFlag::Disordered;
    // The unit is in order again, so the enemy in the bridge hex is the one remaining obstacle.
    Place(*engine, "5.2", 2, 1);
    EXPECT_EQ(engine->RepairBridges(hexes), "");
    EXPECT_EQ(engine->bridges(2, 1).strength, 100);
    EXPECT_TRUE(shaken.Has(UnitFlag::RepairingBridge));

    // From (2, 2) Down leads to (2, 3), where there is no bridge. The enemy in (2, 1) no longer
    // matters.
    shaken.facing = Direction::Down;
    engine->RepairBridges(hexes);
    EXPECT_FALSE(shaken.Has(UnitFlag::RepairingBridge));
    EXPECT_EQ(Listed(hexes), (std::vector<Hex>{Hex(2, 2)}));
}

// Seeds the stream so that its first draw is below one half.
void SeedForDamage() {
    // The search has no upper limit; it ends at the first seed whose opening draw is below one
    // half.
    for (std::uint32_t seed = 1;; ++seed) {
        SetRandomSeed(seed, false);
        if (RandomUniform(false) < 0.5) {
            // The trial draw has used up the number looked for, so the stream is set back to its
            // start.
            SetRandomSeed(seed, false);
            return;
        }
    }
}

// The report gives the strength actually lost, 5, and not the damage rolled from a value of 1000.
// At zero the hex is emptied and its unit moves to the eliminated list.
TEST_F(WorksTest, ABridgeDamagedToNothingTakesItsHexsUnits) {
    SetBridge(*engine, 3, 3, Direction::Up, 5);
    Place(*engine, "5.2", 3, 3);
    engine->parameters.values.bridgeDamageValue = 1000;
    // Seeded after the setup, directly before the call, so that the low first draw is the one the
    // call receives.
    SeedForDamage();
    EXPECT_EQ(std::string(engine->RandomBridgeDamage(hexes).View()),
              std::string("Random bridge damage") + LocationText(3, 3).c_str() + " - 5 Points\n");
    EXPECT_EQ(engine->bridges(3, 3).strength, 0);
    EXPECT_TRUE(engine->stacks(3, 3).IsEmpty());
    EXPECT_EQ(ListCount(engine->eliminated), 1);
    EXPECT_EQ(Listed(hexes), (std::vector<Hex>{Hex(3, 3)}));
}

// A value of 10 takes 1 to 10 points, so 150 ends between 140 and 149. The exact loss depends on
// the seed, so the expected text is computed from what is left: 143 would read 7 Points.
TEST_F(WorksTest, DamageShortOfTheStrengthLeavesTheUnits) {
    SetBridge(*engine, 3, 3, Direction::Up, 150);
    Place(*engine, "5.2", 3, 3);
    engine->parameters.values.bridgeDamageValue = 10;
    SeedForDamage();
    const CharString text = engine->RandomBridgeDamage(hexes);
    const int strength = engine->bridges(3, 3).strength;
    EXPECT_GE(strength, 140);
    EXPECT_LE(strength, 149);
    EXPECT_EQ(std::string(text.View()), std::string("Random bridge damage") +
                                            LocationText(3, 3).c_str() + " - " +
                                            std::to_string(150 - strength) + " Points\n");
    EXPECT_FALSE(engine->stacks(3, 3).IsEmpty());
}

TEST_F(WorksTest, NoDamageValueMeansNoDamageAndNoDraw) {
    SetBridge(*engine, 3, 3, Direction::Up, 5);
    engine->parameters.values.bridgeDamageValue = 0;
    // Reads the first number of the fixture's stream. If the call below drew even once, the next
    // number would be the second one.
    const double first = RandomUniform(false);
    SetRandomSeed(11, false);
    EXPECT_EQ(engine->RandomBridgeDamage(hexes), "");
    EXPECT_EQ(RandomUniform(false), first);
    EXPECT_EQ(engine->bridges(3, 3).strength, 5);
}

// The guns at (2, 2) have infantry in the next hex and get their crew; those at (4, 0) have nobody
// near. Both are counted as checked. The enemy guns are not, even with infantry in their hex,
// because it is not their side's turn.
TEST_F(WorksTest, GunsAreRecrewedByInfantryInOrBesideTheirHex) {
    At("1.7", 2, 2, Direction::Up, UnitFlag::Uncrewed);
    Place(*engine, "2.1", 2, 3);                        // infantry below
    At("1.8", 4, 0, Direction::Up, UnitFlag::Uncrewed); // alone
    At("5.4", 0, 4, Direction::Up, UnitFlag::Uncrewed); // the other side's
    // Placed after the guns, so the guns remain at position 1, where they are looked up below.
    Place(*engine, "1.2", 0, 4);
    EXPECT_EQ(engine->RecrewBatteries(hexes),
              "***** 1 batteries recrewed out of 2 units checked *****\n");
    EXPECT_FALSE(ListAt(engine->stacks(2, 2), 1)->value.Has(UnitFlag::Uncrewed));
    EXPECT_TRUE(ListAt(engine->stacks(4, 0), 1)->value.Has(UnitFlag::Uncrewed));
    EXPECT_TRUE(ListAt(engine->stacks(0, 4), 1)->value.Has(UnitFlag::Uncrewed));
    EXPECT_EQ(Listed(hexes), (std::vector<Hex>{Hex(2, 2)}));

    // The guns at (4, 0) are still without a crew, but a pass that recrews none writes no report.
    EXPECT_EQ(engine->RecrewBatteries(hexes), "");
}

} // namespace
