// The computer opponent's skirmishers on small battles built in code: the
// strength and hold tests, deployment and recall, the screen with its second
// way point, the detachment falling back to its parent, and the screen hexes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/Base/MapCell.h"
#include "src/Units/UnitItem.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"
#include "tests/support/ListOf.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::kRulesOrderOfBattle;
using testing_support::MakeRulesBattle;
using testing_support::Place;
using testing_support::Record;
using testing_support::SetHexside;
using testing_support::SetTerrain;
using testing_support::SetTurn;
using testing_support::VectorOf;

// Searching backwards from position 0 can match only at the very start, so a prefix found later in
// the text does not count.
bool StartsWith(const CharString& text, const char* prefix) {
    return std::string(text.c_str()).rfind(prefix, 0) == 0;
}

// The French (side 0) move; "1.2" is their line infantry of 600, "1.5" the
// skirmisher battalion; the British stand where a test puts them.
class AIMoveSkirmishTest : public ::testing::Test {
protected:
    // The numbers below carry the expected values of the tests. A record of 600 in three lines
    // needs three quarters, 450, to send skirmishers, and its detachment is 600 / 4 = 150. The
    // stacking limit of 1500 gives the skirmisher limits 1500 / 12 = 125 and 1500 / 8 = 187.
    // Changing one of them shifts those thresholds.
    void Make(int width = 20, int height = 20) {
        engine = MakeRulesBattle(width, height, kRulesOrderOfBattle);
        engine->claims.Allocate(width, height, Hex());
        engine->aiParameters.SetDefaults();
        engine->parameters.values.maxStacking = 1500;
        engine->parameters.values.threeLineInfantry = 600;
        engine->parameters.values.twoLineInfantry = 400;
        engine->parameters.values.skirmisherFraction = 4;
        SetTurn(*engine, 0, 0);
    }
    // Both sides see every hex, so the messages name the units.
    void SpotAll() {
        for (int x = 0; x < engine->Width(); ++x) {
            for (int y = 0; y < engine->Height(); ++y) {
                engine->spotted[0](x, y) = engine->spotted[1](x, y) = 1;
            }
        }
    }
    // Cavalry stands on foot unless mounted is passed, although Place itself puts it in the
    // saddle. A test that needs riders has to ask for them.
    UnitState& Enemy(const char* path, int x, int y, bool mounted = false) {
        UnitState& unit = Place(*engine, path, x, y);
        // Cavalry is placed mounted; a dismounted test stands it on foot.
        if (mounted) {
            unit.flags |= UnitFlag::Column;
        } else if (UnitRole::IsCavalry(unit)) {
            unit.flags &= ~UnitFlag::Column;
        }
        return unit;
    }
    // A detachment of the line infantry standing apart from its parent.
    UnitState& Detachment(int x, int y, int strength = 150) {
        // Parent and detachment are two units on the map with the same record, told apart by their
        // flags and strengths. The defaults of 150 and 450 add up to the full 600.
        UnitState& unit = Place(*engine, "1.2", x, y);
        unit.strength = strength;
        unit.flags |= UnitFlag::Skirmisher | UnitFlag::Column;
        return unit;
    }
    UnitState& Parent(int x, int y, int strength = 450) {
        UnitState& unit = Place(*engine, "1.2", x, y);
        unit.strength = strength;
        unit.flags |= UnitFlag::DetachmentParent;
        return unit;
    }
    // An attack order of the first brigade, current, its walk started.
    AIOrder& Order(const Hex& target = Hex()) {
        // Units must be placed before this is called, because the maps and areas are built from
        // them here, before the walk starts. Without an argument the order has no target.
        AIOrder order;
        order.organisation = Record(*engine, "1");
        order.kind = AIOrder::kAttack;
        order.target = target;
        engine->orderBook.ReplaceBack(order);
        engine->RecomputeMaps();
        engine->RebuildAreas(0);
        engine->StartFirstOrder();
        return *engine->CurrentOrder();
    }
    // Positions count from 1, as in the engine's own calls. It looks the unit up afresh, which
    // tests need after a move or a recall, when an older reference may no longer be the unit
    // meant.
    UnitState& At(int x, int y, int position = 1) {
        int n = 0;
        for (UnitState& unit : engine->stacks(x, y)) {
            if (++n == position) {
                return unit;
            }
        }
        throw std::runtime_error("no unit there");
    }
    // Counts units, not men, so one detachment of any strength is 1.
    int SkirmishersIn(int x, int y) {
        int n = 0;
        for (const UnitState& unit : engine->stacks(x, y)) {
            n += UnitRole::IsSkirmisher(unit) ? 1 : 0;
        }
        return n;
    }

    std::unique_ptr<Control> engine;
    List<Hex> hexes;
};

// The threshold is a share of the full strength, which is the smaller of the record's 600 and the
// line value. With one out, 299 men count as 299 + 600 / 4 = 449 and fall short of 450, while 300
// count as 450 and pass.
TEST_F(AIMoveSkirmishTest, TooWeakForSkirmishersByLineValueRecordAndDetachment) {
    struct Case {
        const char* name;
        char typeCode;
        int strength;
        // The unit's real state, while withDetachment is only the question put to the function.
        // When the two disagree the answer is false, even for 100 men who would otherwise be too
        // weak.
        bool detachmentOut;
        bool skirmisher;
        bool withDetachment;
        int threeLine;
        int fraction;
        bool weak;
    } const cases[] = {
        // Line infantry of 600: three quarters of 600 is 450.
        {"449 men without a detachment", 'I', 449, false, false, false, 600, 4, true},
        {"450 men without a detachment", 'I', 450, false, false, false, 600, 4, false},
        // With one out its full strength / 4 (150) counts back in.
        {"299 + 150 with one out", 'I', 299, true, false, true, 600, 4, true},
        {"300 + 150 with one out", 'I', 300, true, false, true, 600, 4, false},
        {"fraction 1: 0 + 600 with one out", 'I', 0, true, false, true, 600, 1, false},
        // The question must match the unit's state.
        {"one out, asked without", 'I', 100, true, false, false, 600, 4, false},
        {"none out, asked with", 'I', 100, false, false, true, 600, 4, false},
        {"a detachment without the mark", 'I', 10, false, true, false, 600, 4, false},
        // A light record needs two thirds only: 400.
        {"light, 399", 'V', 399, false, false, false, 600, 4, true},
        {"light, 400", 'V', 400, false, false, false, 600, 4, false},
        // The line value caps the full strength: three quarters of 500.
        {"line value 500, 374", 'I', 374, false, false, false, 500, 4, true},
        {"line value 500, 375", 'I', 375, false, false, false, 500, 4, false},
    };
    for (const Case& c : cases) {
        Make();
        // Set after Make, which writes its own values for both parameters.
        engine->parameters.values.threeLineInfantry = c.threeLine;
        engine->parameters.values.skirmisherFraction = c.fraction;
        auto* record = static_cast<UnitItem*>(Record(*engine, "1.2"));
        // Changes the record, not the unit. The record belongs to this battle, so the next Make
        // brings back the original type.
        record->SetTypeCode(c.typeCode);
        UnitState& unit = Place(*engine, "1.2", 5, 5);
        unit.strength = c.strength;
        if (c.detachmentOut) {
            unit.flags |= UnitFlag::DetachmentParent;
        }
        if (c.skirmisher) {
            unit.flags |= UnitFlag::Skirmisher;
        }
        EXPECT_EQ(engine->IsTooWeakForSkirmishers(unit, c.withDetachment), c.weak) << c.name;
    }
    // The two-rank record reads the "2-Line Infantry" value: 400 caps 400, threshold 300.
    Make();
    // 299 and 300 sit on either side of three quarters of 400. If the three-line value of 600 were
    // read instead, 300 men would still be too weak.
    UnitState& twoRank = Place(*engine, "1.3", 5, 5);
    twoRank.strength = 299;
    EXPECT_TRUE(engine->IsTooWeakForSkirmishers(twoRank, false));
    twoRank.strength = 300;
    EXPECT_FALSE(engine->IsTooWeakForSkirmishers(twoRank, false));
}

// SkirmisherHold returns true when skirmishers should not be out. The rows show three reasons:
// mounted cavalry near on open ground, too few men, and an enemy too far away to screen against.
TEST_F(AIMoveSkirmishTest, TheSkirmisherHoldTestByCavalryStrengthAndDistance) {
    struct Case {
        const char* name;
        const char* enemy;
        // The unit stands at (5, 5) in the same column, so row 8 is 3 hexes away and row 19 is 14.
        int enemyY;
        bool mounted;
        int terrain;
        int strength;
        bool hold;
    } const cases[] = {
        {"enemy foot 3 away", "5.2", 8, false, kClear, 600, false},
        {"mounted cavalry 3 away, open ground", "5.3", 8, true, kClear, 600, true},
        {"mounted cavalry 3 away, in a forest", "5.3", 8, true, kForest, 600, false},
        {"dismounted cavalry 3 away", "5.3", 8, false, kClear, 600, false},
        {"a unit too weak to send any", "5.2", 8, false, kClear, 300, true},
        {"the enemy beyond the approach reach", "5.2", 19, false, kClear, 600, true},
    };
    for (const Case& c : cases) {
        Make(12, 20);
        SetTerrain(*engine, 5, 5, c.terrain);
        Enemy(c.enemy, 5, c.enemyY, c.mounted);
        UnitState& unit = Place(*engine, "1.2", 5, 5);
        unit.strength = c.strength;
        engine->RecomputeMaps();
        engine->cursor = Hex(5, 5);
        EXPECT_EQ(engine->SkirmisherHold(Hex(5, 5), unit), c.hold) << c.name;
    }
}

TEST_F(AIMoveSkirmishTest, ADetachmentIsHeldByItsParentsStrengthWithinParameterThree) {
    struct Case {
        const char* name;
        // The detachment's share counts back in: 250 + 150 = 400 is under the 450 needed and holds
        // it, while 450 + 150 = 600 does not.
        int parentStrength;
        // Row 11 is 6 hexes from the detachment and row 26 is 21, beyond the reach of the parent
        // test, so even a weak parent has no say there. The map is 30 high to make room for it.
        int parentY;
        bool hold;
    } const cases[] = {
        {"a strong parent 6 away", 450, 11, false},
        {"a weak parent 6 away", 250, 11, true},
        {"a weak parent beyond parameter 3", 250, 26, false},
    };
    for (const Case& c : cases) {
        Make(12, 30);
        // Three hexes from the detachment and on foot, so the enemy gives no reason of its own to
        // hold and the parent decides.
        Enemy("5.2", 5, 2);
        UnitState& detachment = Detachment(5, 5);
        Parent(5, c.parentY, c.parentStrength);
        engine->RecomputeMaps();
        engine->cursor = Hex(5, 5);
        EXPECT_EQ(engine->SkirmisherHold(Hex(5, 5), detachment), c.hold) << c.name;
    }
}

TEST_F(AIMoveSkirmishTest, FormedInfantrySendsOutSkirmishersUnlessTheHoldTestKeepsIt) {
    const Hex none;
    struct Case {
        const char* name;
        // Foot on row 9 is 4 hexes away and draws skirmishers out. Row 6 is 1 away and too close,
        // and row 12 is 7 away and too far.
        int footY;
        bool riders;
        int terrain;
        int strength;
        // In the forest row with the way point at (5, 7) the unit is 2 from it and kept back. With
        // (5, 10) it is 5 away, past the limit of 4, and deploys. A way point at (5, 19) is 10
        // from the foot at (5, 9), and that greater distance replaces the unit's own 4.
        Hex secondWayPoint;
        bool crossing;
        bool deploys;
    } const cases[] = {
        {"enemy foot 4 away", 9, false, kClear, 600, none, false, true},
        {"riders close as well, on open ground", 9, true, kClear, 600, none, false, false},
        {"riders close as well, in a forest", 9, true, kForest, 600, none, false, true},
        {"a unit too weak to send any", 9, false, kClear, 300, none, false, false},
        {"enemy foot next to it", 6, false, kClear, 600, none, false, false},
        {"enemy foot 7 away", 12, false, kClear, 600, none, false, false},
        // The second way point is the reference hex: its enemy foot distance
        // counts when greater, and riders near it keep hexes within 4 of it back.
        {"the way point 10 from the enemy foot", 9, false, kClear, 600, Hex(5, 19), false, false},
        {"riders near the way point 2 away", 9, true, kForest, 600, Hex(5, 7), false, false},
        {"riders near the way point 5 away", 9, true, kForest, 600, Hex(5, 10), false, true},
        {"an order crossing water", 9, false, kClear, 600, none, true, false},
    };
    for (const Case& c : cases) {
        Make(12, 20);
        SpotAll();
        SetTerrain(*engine, 5, 5, c.terrain);
        Enemy("5.2", 5, c.footY);
        if (c.riders) {
            Enemy("5.3", 3, 8, true);
        }
        Place(*engine, "1.2", 5, 5).strength = c.strength;
        AIOrder& order = Order();
        engine->secondWayPoint = c.secondWayPoint;
        if (c.crossing) {
            order.flags |= AIOrder::kCrossing;
        }
        // The list belongs to the fixture and outlives each case, so it is emptied to keep hexes
        // of an earlier case from passing for a result of this one.
        ListClear(hexes);
        EXPECT_EQ(engine->SkirmisherSweep(order, hexes), c.deploys) << c.name;
        EXPECT_EQ(SkirmishersIn(5, 5), c.deploys ? 1 : 0) << c.name;
        if (c.deploys) {
            // The whole text is compared, unit name included, which works because every hex was
            // marked as seen.
            EXPECT_EQ(engine->stepMessage.c_str(), std::string("Deploying skirmishers") +
                                                       LocationText(5, 5).c_str() +
                                                       "\n    1er Ligne\n")
                << c.name;
            EXPECT_EQ(VectorOf(hexes), std::vector<Hex>{Hex(5, 5)});
            // After a deployment the sweep stays pending, so the next step goes on with the same
            // area. It is cleared only when a sweep finds nothing to do.
            EXPECT_TRUE(engine->skirmisherSweepPending);
        } else {
            EXPECT_FALSE(engine->skirmisherSweepPending) << "the area is done: " << c.name;
        }
    }
}

// The step of an order led from its commander hex runs the sweep: the first
// action sends the skirmishers out, the next screens with them.
TEST_F(AIMoveSkirmishTest, TheOrderStepDeploysSkirmishersThenScreensWithThem) {
    Make(12, 20);
    SpotAll();
    Enemy("5.2", 5, 9);
    UnitState& general = Place(*engine, "1.1", 5, 5);
    UnitState& battalion = Place(*engine, "1.2", 5, 5);
    AIOrder& order = Order(Hex(5, 9));
    // The commander's hex is where the order is led from, and the test gives it the hex that holds
    // both the general and the battalion.
    order.commanderHex = Hex(5, 5);
    // Already facing the enemy, whose hex no path enters: the battalion's own
    // advance has nothing to do.
    const Direction front = engine->ChooseFacing(Hex(5, 5), battalion.facing);
    ASSERT_TRUE(front.IsValid());
    // Both units get the facing the engine itself would choose, so no turn can come up as the
    // first action in place of the deployment.
    general.facing = battalion.facing = front;
    EXPECT_TRUE(StartsWith(engine->NextMoveAction(hexes), "Deploying skirmishers"))
        << engine->stepMessage.c_str();
    EXPECT_EQ(SkirmishersIn(5, 5), 1);
    EXPECT_TRUE(StartsWith(engine->NextMoveAction(hexes), "Moving units"))
        << engine->stepMessage.c_str();
    EXPECT_EQ(SkirmishersIn(5, 5), 0);
    // The last hex of the path just reported is where the screen ended, and the second way point
    // must have moved there with it.
    EXPECT_EQ(engine->secondWayPoint, VectorOf(hexes).back());
}

TEST_F(AIMoveSkirmishTest, SkirmishersAreRecalledWhenTheirParentIsHeldAndHasMovedAsFar) {
    struct Case {
        const char* name;
        int enemyY;
        // Written to value20, the movement spent. With parentMoved set, the detachment may rejoin
        // only if the parent has spent at least as much: 0 against 3 refuses, 3 against 3 allows.
        // Without it the comparison is not made.
        int parentSpent;
        int detachmentSpent;
        bool parentMoved;
        bool recalled;
    } const cases[] = {
        {"the enemy beyond the approach reach", 19, 0, 0, true, true},
        {"the enemy 4 away: they stay out", 9, 0, 0, true, false},
        {"the detachment moved farther, from an area sweep", 19, 0, 3, true, false},
        {"the detachment moved farther, from the whole map", 19, 0, 3, false, true},
        {"the parent moved as far", 19, 3, 3, true, true},
    };
    for (const Case& c : cases) {
        Make(12, 20);
        SpotAll();
        Enemy("5.2", 5, c.enemyY);
        // The parent is placed first and so stands first in the stack, where the strength is read
        // after the recall.
        Parent(5, 5).value20 = c.parentSpent;
        Detachment(5, 5).value20 = c.detachmentSpent;
        engine->RecomputeMaps();
        engine->cursor = Hex(5, 5);
        ListClear(hexes);
        EXPECT_EQ(engine->RecallSkirmishers(Hex(5, 5), c.parentMoved, hexes), c.recalled) << c.name;
        EXPECT_EQ(SkirmishersIn(5, 5), c.recalled ? 0 : 1) << c.name;
        if (c.recalled) {
            // The 150 men go back into the parent's 450. Checking the sum as well as the missing
            // skirmisher unit shows that the men were returned and not just removed.
            EXPECT_EQ(At(5, 5).strength, 600) << c.name;
            EXPECT_EQ(engine->stepMessage.c_str(), std::string("Recalling skirmishers") +
                                                       LocationText(5, 5).c_str() +
                                                       "\n    1er Ligne\n")
                << c.name;
            EXPECT_EQ(VectorOf(hexes), std::vector<Hex>{Hex(5, 5)});
        }
    }
}

TEST_F(AIMoveSkirmishTest, TheScreenMovesAheadAndTheSecondWayPointFollowsIt) {
    Make(12, 20);
    SpotAll();
    // Eleven hexes ahead of the parent, so the screen has room to move and the limit that stops it
    // is its tie to the formed unit.
    Enemy("5.2", 5, 1);
    Parent(5, 12);
    Detachment(5, 12);
    Order(Hex(5, 1));
    engine->cursor = Hex(5, 12);
    engine->secondWayPoint = Hex(5, 4);
    const int first = 2; // the detachment stands below its parent
    ASSERT_TRUE(UnitRole::IsSkirmisher(At(5, 12, first)));
    ASSERT_TRUE(engine->ScreenMove(first, hexes)) << engine->stepMessage.c_str();
    const std::vector<Hex> list = VectorOf(hexes);
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list.front(), Hex(5, 12));
    // From the parent's row 12 the screen may go 3 hexes, to row 9, although the way point at row
    // 4 and the goal at row 1 both lie farther on.
    const Hex end = list.back();
    // It keeps within 3 of its record's formed unit, short of the goal.
    EXPECT_EQ(end, Hex(5, 9));
    EXPECT_EQ(SkirmishersIn(5, 9), 1);
    EXPECT_EQ(engine->secondWayPoint, end) << "the second way point follows the screen";
    EXPECT_TRUE(StartsWith(engine->stepMessage, "Moving units")) << engine->stepMessage.c_str();

    // A screen that cannot move puts the second way point back on the cursor hex.
    Make(12, 20);
    Enemy("5.2", 5, 1);
    Parent(5, 12);
    // More movement than an allowance holds is marked as spent, so the screen cannot take a single
    // step.
    Detachment(5, 12).value20 = 1000;
    Order(Hex(5, 1));
    engine->cursor = Hex(5, 12);
    engine->secondWayPoint = Hex(5, 10);
    // The first half of the test left its path in the list, and the check below needs it empty to
    // show that the failed move adds nothing.
    ListClear(hexes);
    EXPECT_FALSE(engine->ScreenMove(first, hexes));
    EXPECT_TRUE(hexes.IsEmpty());
    EXPECT_EQ(engine->secondWayPoint, Hex(5, 12));
}

TEST_F(AIMoveSkirmishTest, AStrayDetachmentWalksBackToThreeHexesFromItsParent) {
    Make(12, 20);
    SpotAll();
    Enemy("5.2", 5, 0);
    Parent(5, 12);
    // Eight hexes from the parent at (5, 12), so it must walk at least five to come within 3.
    Detachment(5, 4);
    Order();
    engine->cursor = Hex(5, 4);
    ASSERT_TRUE(engine->ScreenDetachment(1, hexes)) << engine->stepMessage.c_str();
    const std::vector<Hex> list = VectorOf(hexes);
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list.front(), Hex(5, 4));
    const Hex end = list.back();
    EXPECT_EQ(HexDistance(end, Hex(5, 12)), 3) << "stops at 3, not in the parent's hex";
    EXPECT_EQ(SkirmishersIn(end.x, end.y), 1);
    EXPECT_EQ(SkirmishersIn(5, 12), 0);
    const UnitState& walked = At(end.x, end.y);
    EXPECT_NE(walked.flags2 & UnitFlag::AIPassedOver2, 0u) << "the A/I's own mark";
    EXPECT_EQ(walked.flags2 & UnitFlag::MovingMark2, 0u) << "not the rules' moving mark";

    // Marked, it is not considered again this phase.
    engine->cursor = end;
    ListClear(hexes);
    EXPECT_FALSE(engine->ScreenDetachment(1, hexes));
    EXPECT_TRUE(hexes.IsEmpty());
}

// The detachment's own mark must not be the rules' moving mark, which
// triples an infantry step: marked that way it would go a third as far.
TEST_F(AIMoveSkirmishTest, AStrayDetachmentWalksBackItsWholeAllowance) {
    Make(12, 22);
    SpotAll();
    Enemy("5.2", 11, 2);
    // The parent is 17 hexes away, so stopping 3 short of it would take 14 steps. The walk has to
    // run out of movement before that, which the ASSERT on allowance / step makes sure of.
    Parent(5, 19);
    UnitState& detachment = Detachment(5, 2);
    Order();
    // Worked out before the walk, from the unit as it stands, so the expected path comes from the
    // rules' own numbers and still fits if those change.
    const int allowance =
        engine->parameters.MoveAllowance(*detachment.item, detachment.flags, 0, false);
    const int step = engine->MoveCost(detachment, Hex(5, 2), Direction::Down, 1, false, 0);
    ASSERT_GT(step, 0);
    ASSERT_LT(allowance / step, 14) << "the allowance, not the parent, must end the walk";
    engine->cursor = Hex(5, 2);
    ASSERT_TRUE(engine->ScreenDetachment(1, hexes)) << engine->stepMessage.c_str();
    const std::vector<Hex> list = VectorOf(hexes);
    ASSERT_FALSE(list.empty());
    const Hex end = list.back();
    // The list begins with the hex the unit started from, so it holds one hex more than the steps
    // taken.
    EXPECT_EQ(static_cast<int>(list.size()) - 1, allowance / step);
    EXPECT_EQ(end, Hex(5, 2 + allowance / step));
    const UnitState& walked = At(end.x, end.y);
    // Whole steps only: with an allowance of 12 and a step of 5, say, it takes 2 steps and has
    // spent 10, not 12.
    EXPECT_EQ(walked.value20, allowance / step * step);
    EXPECT_NE(walked.flags2 & UnitFlag::AIPassedOver2, 0u);
    EXPECT_EQ(walked.flags2 & UnitFlag::MovingMark2, 0u);
}

TEST_F(AIMoveSkirmishTest, AThreatenedDetachmentFallsBackAllTheWayAndAFixedOneStays) {
    // Riders close on open ground: it goes back to its parent's hex itself.
    Make(12, 20);
    Enemy("5.3", 5, 1, true);
    // Only 3 hexes behind the detachment, the distance at which an unthreatened one stops. Going
    // on into the parent's own hex can therefore only come from the riders.
    Parent(5, 8);
    Detachment(5, 5);
    Order();
    engine->cursor = Hex(5, 5);
    ASSERT_TRUE(engine->ScreenDetachment(1, hexes)) << engine->stepMessage.c_str();
    EXPECT_EQ(VectorOf(hexes).back(), Hex(5, 8));
    EXPECT_EQ(SkirmishersIn(5, 8), 1);

    Make(12, 20);
    Enemy("5.3", 5, 1, true);
    Parent(5, 8);
    // The same positions as above with one flag added, so the flag alone keeps the detachment from
    // falling back.
    Detachment(5, 5).flags |= UnitFlag::Fixed;
    Order();
    engine->cursor = Hex(5, 5);
    ListClear(hexes);
    EXPECT_FALSE(engine->ScreenDetachment(1, hexes));
    EXPECT_EQ(SkirmishersIn(5, 5), 1);
    EXPECT_NE(At(5, 5).flags2 & UnitFlag::AIPassedOver2, 0u) << "marked all the same";
}

// A skirmisher battalion has no parent: cornered by riders on open ground
// it makes for the nearest shelter that takes it farther from them.
TEST_F(AIMoveSkirmishTest, AScreenWithoutParentFallsBackToTheNearestShelter) {
    struct Case {
        const char* name;
        bool ownFoot;
        Hex shelter;
    } const cases[] = {
        {"the forest two back, not the one nearer the riders", false, Hex(5, 7)},
        {"own formed foot one back", true, Hex(5, 6)},
    };
    for (const Case& c : cases) {
        Make(12, 20);
        Enemy("5.3", 5, 1, true);
        // This forest is the nearer one, a single hex away, but it is 3 from the riders where the
        // unit now has 4. The forest at row 7 is two hexes back and 6 from them, so it is taken.
        SetTerrain(*engine, 5, 4, kForest);
        SetTerrain(*engine, 5, 7, kForest);
        if (c.ownFoot) {
            // A formed unit of another brigade at row 6 is one hex back, closer than the forest at
            // row 7, and 5 from the riders. It shows that formed foot gives shelter as well as
            // terrain does.
            Place(*engine, "2.1", 5, 6);
        }
        Place(*engine, "1.5", 5, 5);
        Order();
        engine->cursor = Hex(5, 5);
        ListClear(hexes);
        ASSERT_TRUE(engine->ScreenDetachment(1, hexes)) << c.name;
        EXPECT_EQ(VectorOf(hexes).back(), c.shelter) << c.name;
        EXPECT_EQ(SkirmishersIn(c.shelter.x, c.shelter.y), 1) << c.name;
    }
}

// A skirmisher battalion screening toward the destination (no commander
// hex, so it is free of any formed unit) and what stops it.
TEST_F(AIMoveSkirmishTest, TheScreenStopsBeforeTheHexesItMustNotEnter) {
    enum Ahead { kNothing, kObjective, kRiders, kMovedSkirmishers, kFreshSkirmishers, kCommander };
    struct Case {
        const char* name;
        Ahead ahead;
        // The screen starts at row 12 and moves up the column, so a higher number means an earlier
        // stop: 9 is three steps and 10 is two.
        int stopY; // 0: only the allowance stops it
    } const cases[] = {
        {"open ground", kNothing, 0},
        {"an objective in fields", kObjective, 9},
        {"riders close to the next hex", kRiders, 9},
        {"moved skirmishers ahead", kMovedSkirmishers, 9},
        {"skirmishers ahead that have not moved", kFreshSkirmishers, 0},
        // With a commander hex the battalion keeps within 3 of it.
        {"the commander one hex behind", kCommander, 10},
    };
    for (const Case& c : cases) {
        Make(12, 20);
        SpotAll();
        Enemy("5.2", 5, 0);
        if (c.ahead == kRiders) {
            Enemy("5.3", 5, 3, true);
        }
        if (c.ahead == kObjective) {
            // The objective lies in the very hex where the screen is expected to end: it may enter
            // the objective but not go past it.
            SetTerrain(*engine, 5, 9, kField);
            engine->objectives(5, 9).value = 5;
        }
        if (c.ahead == kMovedSkirmishers || c.ahead == kFreshSkirmishers) {
            // The two skirmisher cases place the same units at row 8 and differ only in this spent
            // movement. Those that have moved stop the screen one hex short at row 9, and fresh
            // ones let it pass.
            Detachment(5, 8, 100).value20 = c.ahead == kMovedSkirmishers ? 1 : 0;
            Parent(5, 8);
        }
        UnitState& screen = Place(*engine, "1.5", 5, 12);
        const int allowance =
            engine->parameters.MoveAllowance(*screen.item, screen.flags, 0, false);
        const int step = engine->MoveCost(screen, Hex(5, 12), Direction::Up, 1, false, 0);
        ASSERT_GT(step, 0);
        AIOrder& order = Order(Hex(5, 1));
        if (c.ahead == kCommander) {
            // The commander is at row 13, and 13 - 3 = 10 is the farthest row the screen may
            // reach.
            order.commanderHex = Hex(5, 13);
        }
        // ScreenMove is called directly, so the test supplies the cursor and the destination
        // itself. The empty second way point leaves the destination as the goal.
        engine->cursor = Hex(5, 12);
        engine->destination = Hex(5, 1);
        engine->secondWayPoint = Hex();
        ListClear(hexes);
        ASSERT_TRUE(engine->ScreenMove(1, hexes)) << c.name;
        // Division drops the rest, so this is the number of whole steps the allowance pays for
        // over open ground.
        const Hex end = c.stopY != 0 ? Hex(5, c.stopY) : Hex(5, 12 - allowance / step);
        EXPECT_EQ(VectorOf(hexes).back(), end) << c.name;
        EXPECT_EQ(engine->secondWayPoint, end) << c.name;
    }
}

// The men already skirmishing in an own hex and the newcomers are added and compared with a share
// of the stacking limit. The limit itself is still allowed: 100 + 25 = 125 passes and 126 does
// not.
TEST_F(AIMoveSkirmishTest, TheScreenHexTest) {
    struct Case {
        const char* name;
        int terrain;
        bool crossing;
        bool own;
        int skirmishers;
        bool riders;
        bool screen;
    } const cases[] = {
        {"empty clear ground", kClear, false, false, 0, false, true},
        {"water", kWater, false, false, 0, false, false},
        {"a road across a creek", kClear, true, false, 0, false, false},
        {"own hex without skirmishers", kClear, false, true, 0, false, true},
        // A screen of 100 men; an own hex takes 1500 / 12 = 125 of skirmishers.
        {"own hex, 100 + 25", kClear, false, true, 25, false, true},
        {"own hex, 100 + 26", kClear, false, true, 26, false, false},
        // In disorder terrain 1500 / 8 = 187.
        {"own forest, 100 + 87", kForest, false, true, 87, false, true},
        {"own forest, 100 + 88", kForest, false, true, 88, false, false},
        {"own hex with mounted cavalry", kClear, false, true, 0, true, false},
    };
    for (const Case& c : cases) {
        Make(12, 12);
        SetTerrain(*engine, 5, 5, c.terrain);
        if (c.crossing) {
            SetHexside(*engine, 5, 5, Direction::Up, kRoad);
            // Set on the same side as the road, so that side carries both. The road does not make
            // the creek crossing fit for a screen.
            SetHexside(*engine, 5, 5, Direction::Up, kCreek);
        }
        if (c.own) {
            // A formed battalion makes the hex an own one, which is what brings the skirmisher
            // limit into play. It adds no skirmishers itself.
            Place(*engine, "1.3", 5, 5);
        }
        if (c.skirmishers > 0) {
            UnitState& out = Place(*engine, "1.5", 5, 5);
            out.flags |= UnitFlag::Skirmisher | UnitFlag::Column;
            out.strength = c.skirmishers;
        }
        if (c.riders) {
            // The column flag on cavalry means mounted, and riders of its own side bar the hex to
            // a screen.
            Place(*engine, "1.6", 5, 5).flags |= UnitFlag::Column;
        }
        // The screen stands well away from the tested hex, so its 100 men are counted as arriving
        // and not as already there.
        UnitState& screen = Detachment(8, 8, 100);
        engine->RecomputeMaps();
        EXPECT_EQ(engine->IsScreenHex(Hex(5, 5), screen), c.screen) << c.name;
    }
}

TEST_F(AIMoveSkirmishTest, TheScreenHexTriesTheTableRowOfTheScanCodeInOrder) {
    // Indexed by scan code and then by order of trial. Rows 0 to 3 sweep straight down or up from
    // one flank to the other, and rows 4 to 7 begin on one side and end at Down or Up.
    const Direction rows[8][3] = {
        {Direction::DownLeft, Direction::Down, Direction::DownRight},
        {Direction::DownRight, Direction::Down, Direction::DownLeft},
        {Direction::UpLeft, Direction::Up, Direction::UpRight},
        {Direction::UpRight, Direction::Up, Direction::UpLeft},
        {Direction::UpRight, Direction::DownRight, Direction::Down},
        {Direction::UpLeft, Direction::DownLeft, Direction::Down},
        {Direction::DownRight, Direction::UpRight, Direction::Up},
        {Direction::DownLeft, Direction::UpLeft, Direction::Up},
    };
    const Hex centre(5, 5);
    // Water everywhere but the hexes allowed: the first allowed row entry wins.
    const auto only = [&](const std::vector<Direction>& open) {
        Make(12, 12);
        // The centre is water too, so it is no screen hex itself. When the search returns the
        // centre, it means that no neighbour was accepted.
        SetTerrain(*engine, centre.x, centre.y, kWater);
        for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
            Hex n;
            engine->Neighbour(d, centre.x, centre.y, n);
            bool keep = false;
            for (Direction o : open) {
                keep = keep || o == d;
            }
            // Both outcomes are written, so the six neighbours do not depend on the terrain the
            // battle was built with.
            SetTerrain(*engine, n.x, n.y, keep ? kClear : kWater);
        }
        engine->RecomputeMaps();
    };
    for (int code = 0; code < 8; ++code) {
        for (int first = 0; first < 3; ++first) {
            // Opens the row from entry first to its end. For first = 1 the first entry is water
            // and the other two are open, so the search must skip one and then stop, without going
            // on to the last.
            std::vector<Direction> open(rows[code] + first, rows[code] + 3);
            only(open);
            // The helper that lays the water builds a new battle, so the scan code and the screen
            // are set after it. Set earlier, they would be lost with the old engine.
            engine->scanCode = code;
            UnitState& screen = Detachment(9, 9);
            Hex expected;
            engine->Neighbour(rows[code][first], centre.x, centre.y, expected);
            EXPECT_EQ(engine->FindScreenHex(centre, screen), expected)
                << "scan code " << code << ", from entry " << first;
        }
        // The three other neighbours are never tried.
        std::vector<Direction> others;
        // Opens just the three neighbours missing from the row. Getting the centre back shows that
        // the search ends with its row rather than trying good hexes outside it.
        for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
            if (d != rows[code][0] && d != rows[code][1] && d != rows[code][2]) {
                others.push_back(d);
            }
        }
        only(others);
        engine->scanCode = code;
        UnitState& screen = Detachment(9, 9);
        EXPECT_EQ(engine->FindScreenHex(centre, screen), centre) << "scan code " << code;
    }
    // A scan code outside the table tries none; no hex means the cursor hex.
    only({Direction::Up});
    // The rows run from 0 to 7, so 8 is the first code past the end. Up is open and the first
    // entry of no row but would suit a search that tried all sides.
    engine->scanCode = 8;
    engine->cursor = centre;
    UnitState& screen = Detachment(9, 9);
    // An empty hex is passed in, so the search falls back on the cursor, which the test has put on
    // the centre. With no direction to try, that same hex comes back.
    EXPECT_EQ(engine->FindScreenHex(Hex(), screen), centre);
}

} // namespace
