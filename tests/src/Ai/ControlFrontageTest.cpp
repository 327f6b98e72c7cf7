#include <gtest/gtest.h>

#include "src/Ai/Control.h"
#include "src/Units/NumberedRows.h"
#include "tests/support/ListOf.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::ListOf;
using testing_support::MakeSmallBattle;
using testing_support::Record;
using testing_support::SetTerrain;

// One chain of command from an army down to a brigade, for the spacing of
// every echelon.
const char* const kChainOrderOfBattle = "2\n"
                                        "French A Armee du Nord\n"
                                        "\tBegin\n"
                                        "\tL 5 4 0 Marshal Aubry\n"
                                        "\tW Aile Droite\n"
                                        "\t\tBegin\n"
                                        "\t\tL 5 4 0 General Bessel\n"
                                        "\t\tC 1er Corps\n"
                                        "\t\t\tBegin\n"
                                        "\t\t\tL 5 4 0 General Carel\n"
                                        "\t\t\tD 1re Division\n"
                                        "\t\t\t\tBegin\n"
                                        "\t\t\t\tL 4 4 0 General Dumay\n"
                                        "\t\t\t\tB 1re Brigade\n"
                                        "\t\t\t\t\tBegin\n"
                                        "\t\t\t\t\tL 3 3 0 General Esnault\n"
                                        "\t\t\t\t\tU 600 4 I M 0 0 4e Ligne\n"
                                        "\t\t\t\t\tEnd\n"
                                        "\t\t\t\tEnd\n"
                                        "\t\t\tEnd\n"
                                        "\t\tEnd\n"
                                        "\tEnd\n"
                                        "British B Guards Brigade\n"
                                        "\tBegin\n"
                                        "\tL 4 5 0 General Hale\n"
                                        "\tU 700 5 G M 0 0 Coldstream\n"
                                        "\tEnd\n";
constexpr const char* kArmy = "1";
constexpr const char* kWing = "1.2";
constexpr const char* kCorps = "1.2.2";
constexpr const char* kDivision = "1.2.2.2";
constexpr const char* kBrigade = "1.2.2.2.2";
constexpr int kFrench = 1; // force of the first side

class FrontageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = MakeSmallBattle(60, 60, kChainOrderOfBattle);
        SetCommandDistances(4, 6);
    }

    // The "Command Distances" entries of the French for Division and Brigade.
    void SetCommandDistances(int division, int brigade) {
        NumberedRows rows(5, 2, 0);
        rows.Set(3, kFrench, division);
        rows.Set(4, kFrench, brigade);
        engine->parameters.commandDistances = rows;
    }

    AIOrder OrderFor(const char* path, int kind, const Hex& target) const {
        AIOrder order;
        order.organisation = Record(*engine, path);
        order.SetOrder(kind, target.x, target.y, 0);
        return order;
    }

    std::unique_ptr<Control> engine;
};

// The hexes already taken around the target (30, 30): each is the extreme of
// some measures, and (28, 31) and (31, 34) tie on the largest y - x, where the
// earlier one stays.
const Hex kTarget(30, 30);
const Hex kA(28, 31), kB(33, 29), kC(31, 34), kD(27, 26);

// A brigade's spacing e = 3/2 of its entry 6 = 9, so t = 4 and m = 5.
TEST_F(FrontageTest, EveryOctantInBothColumns) {
    const List<Hex> taken = ListOf<Hex>({kA, kB, kC, kD});
    struct Case {
        int octant;
        Hex centre;
        int kind;
        Hex p1, p2;
    } cases[] = {
        {0, {31, 40}, AIOrder::kAttack, {18, 26}, {37, 24}},
        {0, {31, 40}, AIOrder::kDefend, {23, 31}, {42, 29}},
        {1, {29, 40}, AIOrder::kAttack, {23, 21}, {42, 29}},
        {1, {29, 40}, AIOrder::kDefend, {18, 26}, {37, 34}},
        {2, {31, 20}, AIOrder::kAttack, {37, 34}, {19, 31}},
        {2, {31, 20}, AIOrder::kDefend, {42, 29}, {24, 26}},
        {3, {29, 20}, AIOrder::kAttack, {40, 34}, {23, 31}},
        {3, {29, 20}, AIOrder::kDefend, {35, 29}, {18, 26}},
        {4, {40, 31}, AIOrder::kAttack, {22, 30}, {31, 25}},
        {4, {40, 31}, AIOrder::kDefend, {27, 35}, {36, 30}},
        {5, {20, 31}, AIOrder::kAttack, {28, 22}, {32, 30}},
        {5, {20, 31}, AIOrder::kDefend, {23, 27}, {27, 35}},
        {6, {40, 29}, AIOrder::kAttack, {33, 38}, {26, 30}},
        {6, {40, 29}, AIOrder::kDefend, {38, 33}, {31, 25}},
        {7, {20, 29}, AIOrder::kAttack, {36, 30}, {27, 35}},
        {7, {20, 29}, AIOrder::kDefend, {31, 25}, {22, 30}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(OctantBetween(c.centre.x, c.centre.y, kTarget.x, kTarget.y), c.octant);
        Hex p1;
        Hex p2;
        engine->FrontagePoints(OrderFor(kBrigade, c.kind, kTarget), c.centre, taken, p1, p2);
        EXPECT_EQ(p1, c.p1) << "octant " << c.octant << " kind " << c.kind;
        EXPECT_EQ(p2, c.p2) << "octant " << c.octant << " kind " << c.kind;
    }
}

// Octant 0 moves the first point of an attack order e columns west of the
// target, which is the only taken hex.
TEST_F(FrontageTest, SpacingByEchelonOrderAndHeader) {
    struct Case {
        const char* path;
        int kind;
        bool armyWing;
        int divisionEntry, brigadeEntry;
        int e;
    } cases[] = {
        {kBrigade, AIOrder::kAttack, false, 4, 6, 9},
        {kBrigade, AIOrder::kAttackExtreme, false, 4, 6, 4},
        {kDivision, AIOrder::kAttack, true, 4, 6, 9},
        {kCorps, AIOrder::kAttack, true, 4, 6, 6},
        {kWing, AIOrder::kAttack, false, 4, 6, 6},
        {kWing, AIOrder::kAttack, true, 4, 6, 12},
        {kArmy, AIOrder::kAttack, true, 4, 6, 12},
        {kArmy, AIOrder::kAttackExtreme, true, 4, 6, 6},
        {kArmy, AIOrder::kAttack, false, 5, 6, 7},
        {kBrigade, AIOrder::kAttack, false, 4, 0, 0},
        {kBrigade, AIOrder::kAttackExtreme, false, 4, 1, 0},
    };
    const Hex centre(31, 40);
    for (const Case& c : cases) {
        SetCommandDistances(c.divisionEntry, c.brigadeEntry);
        engine->headerFlags = c.armyWing ? 0x1 : 0;
        Hex p1;
        Hex p2;
        engine->FrontagePoints(OrderFor(c.path, c.kind, kTarget), centre, ListOf<Hex>({kTarget}),
                               p1, p2);
        EXPECT_EQ(kTarget.x - p1.x, c.e) << c.path << " kind " << c.kind;
        EXPECT_EQ(p1.y, kTarget.y) << c.path;
    }
}

// With a spacing of 0 the points are the extreme hexes themselves.
TEST_F(FrontageTest, ZeroSpacingLeavesTheExtremeHexes) {
    SetCommandDistances(4, 1);
    Hex p1;
    Hex p2;
    engine->FrontagePoints(OrderFor(kBrigade, AIOrder::kAttackExtreme, kTarget), {31, 40},
                           ListOf<Hex>({kA, kB, kC, kD}), p1, p2);
    EXPECT_EQ(p1, kD) << "smallest x + y";
    EXPECT_EQ(p2, kB) << "largest x";
}

TEST_F(FrontageTest, TargetItselfWithoutTakenHexesOrAtOwnExit) {
    Hex p1;
    Hex p2;
    const AIOrder order = OrderFor(kBrigade, AIOrder::kAttack, kTarget);
    engine->FrontagePoints(order, {31, 40}, List<Hex>(), p1, p2);
    EXPECT_EQ(p1, kTarget);
    EXPECT_EQ(p2, kTarget);

    struct Case {
        int owner;
        bool atTarget;
    } cases[] = {{kFrench, true}, {0, false}, {-1, false}};
    for (const Case& c : cases) {
        engine->objectives(kTarget.x, kTarget.y) = ObjectiveRecord{-5, c.owner, 0};
        engine->FrontagePoints(order, {31, 40}, ListOf<Hex>({kA, kB}), p1, p2);
        EXPECT_EQ(p1 == kTarget && p2 == kTarget, c.atTarget) << "exit owned by force " << c.owner;
    }
}

TEST_F(FrontageTest, PointsClampedIntoTheMapAndOffWaterOrMarsh) {
    // Octant 0, attack: the first point goes e = 9 west of (3, 5), past the edge.
    const Hex target(3, 5);
    Hex p1;
    Hex p2;
    const AIOrder order = OrderFor(kBrigade, AIOrder::kAttack, target);
    engine->FrontagePoints(order, {4, 20}, ListOf<Hex>({target}), p1, p2);
    EXPECT_EQ(p1, Hex(0, 5));
    EXPECT_EQ(p2, Hex(7, 0));

    SetTerrain(*engine, 0, 5, kWater);
    SetTerrain(*engine, 7, 0, kMarsh);
    engine->FrontagePoints(order, {4, 20}, ListOf<Hex>({target}), p1, p2);
    EXPECT_EQ(p1, target);
    EXPECT_EQ(p2, target);
}

// An order without target: the points start off the map; one that lands on
// Water becomes no hex, and the exit-hex test reads nothing off the map.
TEST_F(FrontageTest, OrderWithoutTargetGivesNoHexOnWater) {
    const AIOrder order = OrderFor(kBrigade, AIOrder::kDefend, Hex());
    // From (5, 5) toward (-1, -1) is octant 4: the first point keeps the
    // smallest y, (-1, -1), and moves to (-1, 8), clamped to (0, 8); the
    // second takes (5, 5) and moves to (10, 1).
    Hex p1;
    Hex p2;
    engine->FrontagePoints(order, {5, 5}, ListOf<Hex>({{5, 5}}), p1, p2);
    EXPECT_EQ(p1, Hex(0, 8));
    EXPECT_EQ(p2, Hex(10, 1));
    SetTerrain(*engine, 0, 8, kWater);
    engine->FrontagePoints(order, {5, 5}, ListOf<Hex>({{5, 5}}), p1, p2);
    EXPECT_EQ(p1, Hex());
    EXPECT_EQ(p2, Hex(10, 1));
}

} // namespace
