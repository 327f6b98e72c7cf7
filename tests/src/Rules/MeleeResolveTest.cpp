// Resolving a melee with the clock fixed and casualty tables that give an
// exact share of each force: the loser, the spread of the losses, leaders,
// the retreat and capture of the beaten, and the melees decided without dice.
#include <string>

#include <gtest/gtest.h>

#include "src/Base/MapCell.h"
#include "src/Units/OptionalRules.h"
#include "tests/support/MeleeBattle.h"
#include "tests/support/SmallBattle.h"

using namespace testing_support;

namespace {

constexpr std::uint32_t Column = UnitFlag::Column;
constexpr std::uint32_t Skirmisher = UnitFlag::Skirmisher;

// GoogleTest builds a new fixture for each test, so rules, tables and stacks changed in one do not
// reach the next. A test places units with Defender and Attacker and declares the melee. It then
// either calls Resolve for the whole fight or drives DecideLoser and the Spread methods with an
// Outcome filled in by hand.
class MeleeResolveTest : public MeleeTest {
protected:
    // At 100 a side loses a tenth of the effective force against it, fractions dropped: 720
    // attacking 100 costs the defender 72 and the attacker 10.
    MeleeResolveTest() { FixCasualties(100); }

    // Expects a melee that is already declared. If Resolve refuses, its reason arrives in the
    // report, so the failure message prints it and the caller's comparison still runs.
    CharString Resolved() {
        CharString report;
        EXPECT_TRUE(engine->Resolve(report)) << report.c_str();
        return report;
    }
    // Every neighbour of D but H becomes Blocked terrain.
    void WallInD() {
        for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
            Hex n;
            // Neighbour returns false where D has no hex in that direction, and then n must not be
            // used. Down is skipped because the attackers stand there.
            if (d != Direction::Down && engine->Neighbour(d, D.x, D.y, n)) {
                SetTerrain(*engine, n.x, n.y, kBlocked);
            }
        }
    }
    // Compares the item record and not the unit's state, so a unit is still found after losses, a
    // move or changed flags.
    bool Holds(const Hex& hex, const char* path) {
        for (const UnitState& unit : engine->stacks(hex.x, hex.y)) {
            if (unit.item == Record(*engine, path)) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(MeleeResolveTest, AMeleeThatIsNotReadyIsRefused) {
    CharString report;
    EXPECT_FALSE(engine->Resolve(report));
    EXPECT_EQ(report, "No defending hex has been specified");
}

TEST_F(MeleeResolveTest, TheSkirmisherRuleCutsSmallLosses) {
    Defender("3.2", Skirmisher).strength = 150;
    Attacker("1.2");
    ASSERT_EQ(Declare(), "");
    ASSERT_EQ(engine->CheckDeclaredMelee(), "");
    struct Case {
        int loss;
        int cut;
    };
    // A small loss is reduced but not wiped out: 3 leaves 1 and 12 leaves 2, while 0 stays 0. The
    // attacker's loss of 20 is above the defender's in all three cases.
    for (const Case c : {Case{3, 1}, Case{12, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.loss);
        Melee::Outcome o;
        o.defenderLoss = c.loss;
        o.attackerLoss = 20;
        engine->DecideLoser(o);
        EXPECT_TRUE(o.skirmisherMelee);
        EXPECT_EQ(o.defenderLoss, c.cut);
        EXPECT_TRUE(engine->defenderFatigueMultiplier);
    }
}

// The last unit takes the rest of a loss; a share is cut to a unit's
// strength, and a unit left without men leaves the map.
TEST_F(MeleeResolveTest, TheSpreadTotalIsTheLossUnlessMenRunOut) {
    Defender("3.2");
    Defender("3.2");
    Attacker("1.2");
    ASSERT_EQ(Declare(), "");
    ASSERT_EQ(engine->CheckDeclaredMelee(), "");
    Melee::Outcome o;
    o.defenderLoss = 100;
    o.attackerLoss = 2000;
    // Two units of 700 lose 100 between them, leaving 1300 however the shares fall. The check is
    // on the sum because the split is not fixed.
    EXPECT_EQ(engine->SpreadDefenderLoss(o), 100);
    EXPECT_EQ(Unit(D, 1).strength + Unit(D, 2).strength, 1300);
    // The loss of 2000 exceeds the 600 men present, so the return value is what was really taken
    // and not what was asked for.
    EXPECT_EQ(engine->SpreadAttackerLoss(o), 600);
    EXPECT_EQ(Count(H), 0) << "an attacker driven to 0 is eliminated";
}

// What a small unit cannot take falls on the units after it.
TEST_F(MeleeResolveTest, ASharePastAUnitsStrengthFallsOnTheNext) {
    Defender("3.2").strength = 5;
    Defender("3.2");
    Attacker("1.2");
    // The reference is used again after another attacker has joined the stack, so the test relies
    // on the stack leaving its elements in place when it grows.
    UnitState& small = Attacker("1.2");
    Attacker("1.2");
    engine->parameters.values.maxStacking = 100000;
    engine->parameters.values.attackStackLimit = 100;
    ASSERT_EQ(Declare(), "");
    ASSERT_EQ(engine->CheckDeclaredMelee(), "");
    // Cut down after the declaration, so the melee is declared and checked with three attackers of
    // 600, and the small unit exists just for the spread. It stands in the middle, so there is a
    // unit after it to take what it cannot.
    small.strength = 5;
    Melee::Outcome o;
    o.defenderLoss = 200;
    o.attackerLoss = 300;
    // The shares are drawn, so only what every draw must give is checked: the
    // whole loss is taken, and no unit is left on the map without men.
    const auto menLeft = [this](const Hex& hex) {
        int left = 0;
        for (const UnitState& unit : engine->stacks(hex.x, hex.y)) {
            EXPECT_GT(unit.strength, 0) << "a unit left without men stays on the map";
            left += unit.strength;
        }
        return left;
    };
    EXPECT_EQ(engine->SpreadDefenderLoss(o), 200);
    EXPECT_EQ(menLeft(D), 5 + 700 - 200);
    EXPECT_EQ(engine->SpreadAttackerLoss(o), 300);
    // The 600, 600 and 5 attackers make 1205, and 905 must remain whichever shares are drawn.
    EXPECT_EQ(menLeft(H), 600 + 600 + 5 - 300);
}

// Strengths near the int range (a hostile battle file) add up to a bound
// instead of overflowing, and the melee is still fought.
TEST_F(MeleeResolveTest, HugeStrengthsStopAtABound) {
    // Two of these make 4000000000, past the int maximum of 2147483647, so a plain int sum would
    // overflow.
    Defender("3.2").strength = 2000000000;
    Defender("3.2").strength = 2000000000;
    for (const char* path : {"1.4", "1.5", "1.8"}) {
        // The charge needs value20 above 0: a charging unit that has not moved is not multiplied
        // by the charge factor.
        Attacker(path, Column | UnitFlag::Charging).value20 = 2;
    }
    ParameterValues& values = engine->parameters.values;
    values.cavalryChargeFactor = 1000000;
    values.maxStacking = 1000000;
    values.attackStackLimit = 100;
    ASSERT_EQ(Declare(), "");
    ASSERT_EQ(engine->CheckDeclaredMelee(), "");
    EXPECT_EQ(engine->actualDefence, 1 << 30);
    // At a factor of a million, 400, 440 and 500 men less 20 percent come to 1072000000, just
    // below the bound of 1073741824. A range is tested, not the exact figure.
    EXPECT_GT(engine->effectiveAttack, 1000000000);
    EXPECT_LE(engine->effectiveAttack, 1 << 30);
    int odds = 0;
    engine->Predict(odds);
    CharString report;
    EXPECT_TRUE(engine->Resolve(report));
}

TEST_F(MeleeResolveTest, CavalryAgainstASquareHalvesBothLosses) {
    Defender("3.2", UnitFlag::Square);
    Attacker("1.5", Column);
    ASSERT_EQ(Declare(), "");
    // A tenth of 352 is 35, halved to 17 for the defender; a tenth of 700 is 70, halved to 35 for
    // the attacker. The attacker is the loser because it lost more men.
    EXPECT_EQ(Resolved(), "Loss of 17 to defender and 35 to attacker\n"
                          "Attacker loser\n"
                          "Effective attacking force of 352 (actual 400)\n"
                          "Effective defending force of 700 (actual 700)\n");
    EXPECT_EQ(Unit(D, 1).strength, 683);
    EXPECT_EQ(Unit(H, 1).strength, 365);
    EXPECT_TRUE(Unit(H, 1).Has(UnitFlag::Meleed));
    // The declaration mark is replaced by the Meleed mark once the fight is over, so the unit no
    // longer counts as waiting for a result.
    EXPECT_FALSE(Unit(H, 1).Has(UnitFlag::DeclaredMelee));
}

TEST_F(MeleeResolveTest, TheComputersOwnPlayGetsTheShortForm) {
    Defender("3.2", UnitFlag::Square);
    Attacker("1.5", Column);
    ASSERT_EQ(Declare(), "");
    // The same melee as in the square test with the same losses; the flag changes the text alone.
    // Note that the short form names the attacker first.
    engine->aiRunning = true;
    EXPECT_EQ(Resolved(), "35 Attacker, 17 Defender");
}

// Charging dragoons (880 against 50) ride down the defenders and may go on:
// their spent movement passes the allowance by one.
TEST_F(MeleeResolveTest, AWinningChargeCanContinue) {
    Defender("3.2").strength = 50;
    Attacker("1.5", Column | UnitFlag::Charging).value20 = 2;
    ASSERT_EQ(Declare(), "");
    // A tenth of 880 would be 88, but the defender has just 50 men, so the loss is cut to 50. The
    // attacker loses a tenth of those 50.
    EXPECT_EQ(Resolved(), "Loss of 50 to defender and 5 to attacker\n"
                          "Defender loser\n"
                          "Effective attacking force of 880 (actual 400)\n"
                          "Effective defending force of 50 (actual 50)\n"
                          "Attacking cavalry can continue to melee\n");
    ASSERT_TRUE(Holds(D, "1.5"));
    EXPECT_EQ(Unit(D, 1).value20, 13);
    // Without the Meleed mark the cavalry can be declared into another melee, which is what the
    // last line of the report announces.
    EXPECT_FALSE(Unit(D, 1).Has(UnitFlag::Meleed));
}

// 720 against 100: the loser gives ground, its wagons are taken and the
// winner goes in.
TEST_F(MeleeResolveTest, TheLoserRetreatsAndLosesItsSupply) {
    Defender("3.2").strength = 100;
    Defender("4");
    Attacker("1.2");
    ASSERT_EQ(Declare(), "");
    EXPECT_EQ(Resolved(), "Loss of 72 to defender and 10 to attacker\n"
                          "Defender loser\n"
                          "Effective attacking force of 720 (actual 600)\n"
                          "Effective defending force of 100 (actual 100)\n"
                          "1 supply units captured\n");
    EXPECT_TRUE(Holds(D, "1.2"));
    // The captured unit now carries the attacker's own supply record, so it is looked up as item 2
    // and no longer as item 4.
    EXPECT_TRUE(Holds(D, "2")) << "the wagons became the winner's train";
    EXPECT_EQ(Count(H), 0);
    bool retreated = false;
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        // The retreat hex is not prescribed; the loop accepts the beaten unit in any neighbour of
        // D. Neighbour must come first in the condition because it fills n for Holds.
        retreated = retreated || (engine->Neighbour(d, D.x, D.y, n) && Holds(n, "3.2"));
    }
    EXPECT_TRUE(retreated);
}

TEST_F(MeleeResolveTest, BoxedInTheBeatenAreEliminatedSparedOrCaptured) {
    WallInD();
    Defender("3.2").strength = 100;
    Attacker("1.2");
    ASSERT_EQ(Declare(), "");
    // The string copies the text while the temporary CharString still lives; keeping just the view
    // would leave it dangling after this statement.
    const std::string report(Resolved().View());
    EXPECT_NE(report.find("Units that could not retreat out of ZOC and were eliminated:\n"
                          "Coldstream\n"),
              std::string::npos)
        << report;
    EXPECT_TRUE(Holds(D, "1.2"));
}

TEST_F(MeleeResolveTest, NoMeleeEliminationsSparesAllButSkirmishers) {
    engine->rules = OptionalRule::NoMeleeEliminations;
    WallInD();
    Defender("3.2").strength = 100;
    Attacker("1.2");
    ASSERT_EQ(Declare(), "");
    const std::string report(Resolved().View());
    EXPECT_EQ(report.find("eliminated"), std::string::npos) << report;
    EXPECT_TRUE(Holds(D, "3.2"));
    // The beaten unit cannot retreat and may not be eliminated, so it stays in D with 28 of its
    // 100 men, and the winner has to stay in H.
    EXPECT_TRUE(Holds(H, "1.2")) << "no advance into a hex still held";

    // A second, separate battle for the skirmishers. WallInD and the fixture's tables act on the
    // fixture's own engine, so casualties, rule and walls are set up again here.
    MeleeBattle m;
    m.FixCasualties(100);
    m.engine->rules = OptionalRule::NoMeleeEliminations;
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        if (d != Direction::Down && m.engine->Neighbour(d, m.D.x, m.D.y, n)) {
            SetTerrain(*m.engine, n.x, n.y, kBlocked);
        }
    }
    m.Defender("3.1");
    m.Defender("3.2", Skirmisher).strength = 100;
    m.Attacker("1.2");
    ASSERT_EQ(m.Declare(), "");
    // Leader casualties are switched off, so the general can be lost just by capture with the
    // stack, and the count of one lost leader below is certain.
    m.engine->parameters.values.meleeWound = {0, 0, 0, 0, 0, 0};
    m.engine->parameters.values.meleeKill = {0, 0, 0, 0, 0, 0};
    m.engine->parameters.values.meleeCapture = {0, 0, 0, 0, 0, 0};
    CharString captured;
    ASSERT_TRUE(m.engine->Resolve(captured));
    EXPECT_NE(std::string(captured.View())
                  .find("Defending units captured and removed:\nGeneral Hale\nColdstream\n"),
              std::string::npos)
        << captured.c_str();
    EXPECT_EQ(ListCount(m.engine->lostLeaders), 1);
}

TEST_F(MeleeResolveTest, LeaderCasualtiesDefendersFirst) {
    ParameterValues& values = engine->parameters.values;
    // With a die of one face an entry of 1 always happens and an entry of 0 cannot. The tables are
    // indexed by nation, which gives the two generals different fates.
    values.leaderLossDie = 1;
    values.meleeWound = {1, 0, 0, 0, 0, 0}; // British: wounded
    values.meleeKill = {0, 1, 0, 0, 0, 0};  // French: killed
    Defender("3.1");
    Defender("3.2").strength = 100;
    Attacker("1.1");
    Attacker("1.2");
    ASSERT_EQ(Declare(), "");
    const std::string report(Resolved().View());
    EXPECT_NE(report.find("Leader casualties:\nWounded: General Hale\nKilled: General Briand\n"),
              std::string::npos)
        << report;
    // The defending general is recorded first, then the attacking one. ListAt counts from 1.
    ASSERT_EQ(ListCount(engine->lostLeaders), 2);
    EXPECT_EQ(ListAt(engine->lostLeaders, 1)->value.kind, LostLeader::Wounded);
    EXPECT_EQ(ListAt(engine->lostLeaders, 2)->value.kind, LostLeader::Killed);

    values.meleeWound = {0, 0, 0, 0, 0, 0};
    values.meleeKill = {0, 0, 0, 0, 0, 0};
    values.meleeCapture = {0, 1, 0, 0, 0, 0};
    // The British now attack, in fresh hexes. The melee is declared step by step because it does
    // not run from H to D. A French leader is captured and a British one unharmed, so Briand
    // follows directly after the heading.
    engine->side = 1;
    Put("3.1", Hex(1, 1), Direction::Down);
    UnitState& attacker = Put("3.2", Hex(1, 1), Direction::Down);
    attacker.strength = 700;
    Put("1.2", Hex(1, 2), Direction::Up);
    Put("1.1", Hex(1, 2), Direction::Up);
    ASSERT_EQ(engine->BeginMeleeResult(Hex(1, 2), false), "");
    UnitSelection selection = All(Hex(1, 1));
    ASSERT_EQ(engine->AddAttackersResult(Hex(1, 1), selection), "");
    CharString second;
    ASSERT_TRUE(engine->Resolve(second));
    EXPECT_NE(std::string(second.View()).find("Leader casualties:\nCaptured: General Briand\n"),
              std::string::npos)
        << second.c_str();
}

TEST_F(MeleeResolveTest, ABridgeAttackIsCappedAndMarksTheHex) {
    SetBridge(*engine, D.x, D.y, Direction::Down, 5);
    Attacker("1.2");
    ASSERT_EQ(Declare(), "");
    // A tenth of the 600 attackers would be far more than the bridge's 5, so the loss stops at 5
    // and its strength ends at 0. The attackers stay in H although nobody opposed them, yet they
    // have used up their melee.
    EXPECT_EQ(Resolved(), "Loss of 5 to bridge\n");
    EXPECT_EQ(engine->BridgeAt(D.x, D.y).strength, 0);
    EXPECT_TRUE(engine->HexFlag200(D.x, D.y));
    EXPECT_TRUE(Holds(H, "1.2"));
    EXPECT_TRUE(Unit(H, 1).Has(UnitFlag::Meleed));
}

TEST_F(MeleeResolveTest, AnUndefendedHexIsOverrun) {
    Defender("3.1");
    Attacker("1.2");
    ASSERT_EQ(Declare(), "");
    // A leader alone adds no fighting strength, so no losses are rolled and the report has no
    // force lines. The capture is also entered in lostLeaders.
    EXPECT_EQ(Resolved(), "Defending units captured and removed:\nGeneral Hale\n");
    EXPECT_TRUE(Holds(D, "1.2"));
    ASSERT_EQ(ListCount(engine->lostLeaders), 1);
    EXPECT_EQ(ListAt(engine->lostLeaders, 1)->value.kind, LostLeader::Captured);
}

TEST_F(MeleeResolveTest, SkirmishersEvadeUnderPushSkirmishers) {
    Defender("3.2", Skirmisher).strength = 150;
    Attacker("1.2");
    ASSERT_EQ(Declare(), "");
    int odds = 0;
    EXPECT_NE(engine->Predict(odds), "Skirmishers will evade melee");
    engine->rules = OptionalRule::PushSkirmishers;
    EXPECT_EQ(engine->Predict(odds), "Skirmishers will evade melee");
    // An odds value of 4 lies above the levels that OddsLevel gives for a fought melee and stands
    // for one decided without dice.
    EXPECT_EQ(odds, 4);
    // An evasion is a success with nothing to tell: Resolve returns true and leaves the report
    // empty, although both sides have moved.
    EXPECT_EQ(Resolved(), "");
    EXPECT_TRUE(Holds(D, "1.2"));
    EXPECT_FALSE(Holds(D, "3.2"));
    EXPECT_EQ(Unit(D, 1).strength, 600) << "no dice, no loss";
}

} // namespace
