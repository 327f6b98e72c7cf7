// Opportunity fire: which steps draw it, the run of fires after one step with
// its divisor and marks, the reach of each side's units, the choice of the
// target unit and the resolution with its disorder checks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/clock/Clock.h"
#include "src/Units/OptionalRules.h"
#include "src/util/Dice.h"
#include "src/util/HexGeometry.h"
#include "tests/support/FireBattle.h"
#include "tests/support/SmallBattle.h"

using namespace testing_support;

namespace {

constexpr Direction Up = Direction::Up;
constexpr Direction Down = Direction::Down;

// The French (side 0) have stepped into T; the British of H, next to it,
// face it. A unit of T in a declared melee draws fire from a neighbour with
// chance 1 at divisor 1.
class TripFireTest : public ::testing::Test {
protected:
    TripFireTest() { SetTurn(*engine, 0, 0); }
    void TearDown() override { Clock::UseSystemClock(); }

    UnitState& At(const Hex& hex, int position) {
        return ListAt(engine->stacks(hex.x, hex.y), position)->value;
    }
    UnitState& Mover(const char* path, std::uint32_t set = UnitFlag::DeclaredMelee) {
        return PutFacing(*engine, path, T.x, T.y, Up, set);
    }
    UnitState& Firer(const char* path, std::uint32_t set = 0) {
        return PutFacing(*engine, path, H.x, H.y, Down, set);
    }
    // A firer in the neighbour of T in direction d, facing T: a unit behind
    // a full front in H could not fire.
    UnitState& SecondFirer(const char* path, Direction d) {
        Hex at;
        EXPECT_TRUE(engine->Neighbour(d, T.x, T.y, at));
        second = at;
        return PutFacing(*engine, path, at.x, at.y, OppositeDirection(d));
    }
    bool Marked(const Hex& hex) const {
        for (const UnitState& unit : engine->stacks(hex.x, hex.y)) {
            if (unit.Has(UnitFlag::TripFired)) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<Control> engine = MakeFireBattle(12, 12);
    const Hex T{5, 6};
    const Hex H{5, 5};
    Hex second;
};

TEST_F(TripFireTest, WhichStepsDrawFire) {
    struct Case {
        const char* name;
        std::uint32_t rules;
        const char* path;
        std::uint32_t flags;
        int strength; // 0: the record's
        bool draws;
    };
    constexpr std::uint32_t Melee = UnitFlag::DeclaredMelee;
    constexpr std::uint32_t Skirmish = UnitFlag::DeclaredMelee | UnitFlag::Skirmisher;
    const std::vector<Case> cases = {
        {"infantry", 0, "1.2", Melee, 0, true},
        {"no opportunity fire when playing by phases", OptionalRule::Phases, "1.2", Melee, 0,
         false},
        {"leaders only", 0, "1.1", Melee, 0, false},
        {"skirmishers", 0, "1.4", Skirmish, 100, true},
        {"weak skirmishers spared", OptionalRule::NoOpportunityFireAtSkirmishers, "1.4", Skirmish,
         187, false},
        {"strong skirmishers not spared", OptionalRule::NoOpportunityFireAtSkirmishers, "1.4",
         Skirmish, 188, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine = MakeFireBattle(12, 12);
        SetTurn(*engine, 0, 0);
        engine->SetRules(c.rules);
        UnitState& mover = Mover(c.path, c.flags);
        if (c.strength != 0) {
            mover.strength = c.strength;
        }
        Firer("3.3");
        EXPECT_EQ(engine->FindTripFire(T), c.draws);
        EXPECT_EQ(engine->HasTripFire(), c.draws);
        if (c.draws) {
            EXPECT_EQ(engine->tripFiringHex, H);
            EXPECT_EQ(engine->tripFiringPosition, 1);
            EXPECT_EQ(engine->tripDivisor, 3);
        }
    }
}

// A neighbour fires for certain when any unit of T is in a declared melee,
// wherever it stands in the stack; without one only about half the time.
TEST_F(TripFireTest, ADeclaredMeleeAnywhereInTheStackMakesANeighbourSureToFire) {
    struct Case {
        const char* name;
        std::uint32_t first;
        std::uint32_t second;
        bool sure;
    };
    constexpr std::uint32_t Melee = UnitFlag::DeclaredMelee;
    for (const Case& c : {Case{"first", Melee, 0, true}, Case{"second", 0, Melee, true},
                          Case{"neither", 0, 0, false}}) {
        SCOPED_TRACE(c.name);
        int found = 0;
        constexpr int kClocks = 40;
        for (int millisecond = 0; millisecond < kClocks; ++millisecond) {
            Clock::Fix(Clock::MakeLocalTime(2024, 3, 4, 12, 0, 0, millisecond));
            engine = MakeFireBattle(12, 12);
            Clock::Fix(Clock::MakeLocalTime(2024, 3, 4, 12, 0, 0, millisecond));
            SetTurn(*engine, 0, 0);
            Mover("1.2", c.first);
            Mover("1.3", c.second);
            Firer("3.3");
            found += engine->FindTripFire(T) ? 1 : 0;
        }
        if (c.sure) {
            EXPECT_EQ(found, kClocks);
        } else {
            EXPECT_GT(found, 0);
            EXPECT_LT(found, kClocks);
        }
    }
}

// The shell's loop: find, resolve, find again, until none is found.
TEST_F(TripFireTest, TheDivisorGrowsAndAMarkedUnitNeverFiresTwice) {
    std::vector<int> divisors;
    // The second fire's chance is a third: a clock that draws it.
    for (int millisecond = 0; millisecond < 200 && divisors.size() != 2; ++millisecond) {
        Clock::Fix(Clock::MakeLocalTime(2024, 3, 4, 12, 0, 0, millisecond));
        engine = MakeFireBattle(12, 12);
        Clock::Fix(Clock::MakeLocalTime(2024, 3, 4, 12, 0, 0, millisecond));
        SetTurn(*engine, 0, 0);
        Mover("1.2").strength = 600;
        Firer("3.3");
        SecondFirer("3.4", Direction::Down);
        divisors.clear();
        std::vector<int> fired;
        bool found = engine->FindTripFire(T);
        while (engine->HasTripFire()) {
            divisors.push_back(engine->tripDivisor);
            const Hex from = engine->tripFiringHex;
            UnitState& firer = At(from, engine->tripFiringPosition);
            EXPECT_FALSE(firer.Has(UnitFlag::TripFired));
            const std::string report(engine->ResolveTripFire().View());
            EXPECT_EQ(report.rfind("Firing unit: ", 0), 0u) << report;
            EXPECT_TRUE(firer.Has(UnitFlag::TripFired));
            EXPECT_FALSE(engine->HasTripFire());
            fired.push_back(from.y);
            found = engine->FindTripFire(T);
        }
        EXPECT_FALSE(found);
        ASSERT_LE(fired.size(), 2u);
        if (fired.size() == 2) {
            EXPECT_NE(fired[0], fired[1]);
        }
        // The run ended: divisor back to 1, every mark gone.
        EXPECT_EQ(engine->tripDivisor, 1);
        EXPECT_FALSE(Marked(H));
        EXPECT_FALSE(Marked(second));
    }
    EXPECT_EQ(divisors, (std::vector<int>{3, 5}));
}

TEST_F(TripFireTest, SetTripFireFromAGivenHex) {
    Mover("1.2", 0);
    Firer("3.3");
    EXPECT_TRUE(engine->SetTripFire(H, T));
    EXPECT_EQ(engine->tripDivisor, 1);
    EXPECT_EQ(engine->tripTargetNumber, 1);
    // The fire memory and both hexes spotted.
    EXPECT_EQ(engine->Target::firingHex, H);
    EXPECT_EQ(engine->Target::targetHex, T);
    EXPECT_EQ(engine->firingUnit.item, At(H, 1).item);
    EXPECT_EQ(engine->targetUnit.item, At(T, 1).item);
    EXPECT_EQ(engine->spotted[0](H.x, H.y), 1);
    EXPECT_EQ(engine->spotted[1](T.x, T.y), 1);
    // A hex of the mover's own side cannot.
    EXPECT_FALSE(engine->SetTripFire(Hex(1, 1), T));
    EXPECT_FALSE(engine->HasTripFire());
    EXPECT_EQ(std::string(engine->ResolveTripFire().View()), "");
}

TEST_F(TripFireTest, WhoCanFire) {
    Mover("1.2", 0);
    UnitState& guards = Firer("3.3");
    EXPECT_TRUE(engine->CanUnitTripFire(guards, H, T));
    guards.flags |= UnitFlag::TripFired;
    EXPECT_FALSE(engine->CanUnitTripFire(guards, H, T));
    guards.flags = UnitFlag::RepairingBridge;
    EXPECT_FALSE(engine->CanUnitTripFire(guards, H, T));
    guards.flags = UnitFlag::Routed;
    EXPECT_FALSE(engine->CanUnitTripFire(guards, H, T));
    guards.flags = 0;
    EXPECT_FALSE(engine->CanUnitTripFire(Firer("3.1"), H, T));
    // Muskets at two hexes: out of reach when the setting is short range.
    Hex one;
    Hex two;
    ASSERT_TRUE(engine->Neighbour(Down, T.x, T.y, one));
    ASSERT_TRUE(engine->Neighbour(Down, one.x, one.y, two));
    UnitState& royals = PutFacing(*engine, "3.4", two.x, two.y, Up);
    engine->headerWords[1] = 2;
    EXPECT_TRUE(engine->CanUnitTripFire(royals, two, T));
    engine->headerWords[1] = 0;
    EXPECT_FALSE(engine->CanUnitTripFire(royals, two, T));
    // Skirmishers fire beyond one hex only with no enemy next to them.
    engine->headerWords[1] = 2;
    royals.flags |= UnitFlag::Skirmisher;
    EXPECT_TRUE(engine->CanUnitTripFire(royals, two, T));
    Hex behind;
    ASSERT_TRUE(engine->Neighbour(Down, two.x, two.y, behind));
    PutFacing(*engine, "1.3", behind.x, behind.y, Up);
    EXPECT_FALSE(engine->CanUnitTripFire(royals, two, T));
}

// An engine whose sides are both run by the computer.
class ComputerRun : public Control {
public:
    int ControlMode(int) const override { return 1; }
};

TEST_F(TripFireTest, TripFireRangeBySideAndSetting) {
    ComputerRun computer;
    BuildRulesBattle(computer, 12, 12, kFireOrderOfBattle);
    computer.turn = 5;
    computer.lastTurn = 12;
    UnitState& guns = Place(computer, "3.6", 2, 2);
    UnitState& guards = Place(computer, "3.3", 2, 3);
    const int gunRange = computer.WeaponMaxRange(guns);
    const int musketRange = computer.WeaponMaxRange(guards);
    ASSERT_GT(gunRange, 4);
    ASSERT_GT(musketRange, 1);
    computer.ammunition[0] = 100000;
    EXPECT_EQ(computer.TripFireRange(guns), gunRange);
    EXPECT_EQ(computer.TripFireRange(guards), musketRange / 2 + 1);
    computer.ammunition[0] = 0;
    EXPECT_EQ(computer.TripFireRange(guns), gunRange / 2 + 1);
    EXPECT_EQ(computer.TripFireRange(guards), musketRange / 2 + 1);

    // A side a player commands: the setting of its guns (header words 2, 3)
    // and of its other units (0, 1).
    struct Case {
        int setting;
        int guns;
        int others;
    };
    const UnitState& britishGuns = Place(*engine, "3.6", 2, 2);
    const UnitState& britishFoot = Place(*engine, "3.3", 2, 3);
    for (const Case& c : {Case{0, 4, 1}, Case{1, gunRange / 2 + 1, musketRange / 2 + 1},
                          Case{2, gunRange, musketRange}}) {
        SCOPED_TRACE(c.setting);
        engine->headerWords[3] = c.setting;
        engine->headerWords[1] = c.setting;
        EXPECT_EQ(engine->TripFireRange(britishGuns), c.guns);
        EXPECT_EQ(engine->TripFireRange(britishFoot), c.others);
    }
    // The other side's words are its own.
    engine->headerWords[3] = 0;
    engine->headerWords[2] = 2;
    EXPECT_EQ(engine->TripFireRange(britishGuns), 4);
}

TEST_F(TripFireTest, ChooseTargetInThreePasses) {
    UnitState& guards = Firer("3.3");
    // Facing away from H, so no unit fills the front toward it.
    PutFacing(*engine, "1.1", T.x, T.y, Down);
    PutFacing(*engine, "1.2", T.x, T.y, Down, UnitFlag::Routed);
    PutFacing(*engine, "1.3", T.x, T.y, Down, UnitFlag::Disordered);
    PutFacing(*engine, "1.10", T.x, T.y, Down);
    UnitState& charging = PutFacing(*engine, "1.5", T.x, T.y, Down, UnitFlag::Charging);
    // (a) the charging hussars, numbered among the non-leaders.
    EXPECT_EQ(engine->ChooseTarget(guards, H, T), 4);
    // (b) the one unit in good order.
    charging.flags &= ~UnitFlag::Charging;
    charging.flags |= UnitFlag::Routed;
    EXPECT_EQ(engine->ChooseTarget(guards, H, T), 3);
    // (c) any: skirmishers are the poorer target.
    ListClear(engine->stacks(T.x, T.y));
    PutFacing(*engine, "1.4", T.x, T.y, Down, UnitFlag::Skirmisher | UnitFlag::Routed);
    PutFacing(*engine, "1.2", T.x, T.y, Down, UnitFlag::Routed);
    EXPECT_EQ(engine->ChooseTarget(guards, H, T), 2);
    // The front toward H is full after its first unit: the pass stops there.
    ListClear(engine->stacks(T.x, T.y));
    PutFacing(*engine, "1.2", T.x, T.y, Up);
    PutFacing(*engine, "1.3", T.x, T.y, Up, UnitFlag::Charging);
    ASSERT_EQ(engine->FiringUnitPosition(H, T), 1);
    EXPECT_EQ(engine->ChooseTarget(guards, H, T), 1);
    // Leaders only: no target.
    ListClear(engine->stacks(T.x, T.y));
    PutFacing(*engine, "1.1", T.x, T.y, Up);
    EXPECT_EQ(engine->ChooseTarget(guards, H, T), 0);
}

TEST_F(TripFireTest, TheFireIsResolvedAndItsMarksTakeTheirDisorderCheck) {
    Mover("1.2");
    Firer("3.3");
    ASSERT_TRUE(engine->FindTripFire(T));
    const std::string report(engine->ResolveTripFire().View());
    EXPECT_EQ(report.rfind("Firing unit: Coldstream\nRange = 1\nFire = ", 0), 0u) << report;
    EXPECT_TRUE(At(H, 1).Has(UnitFlag::TripFired));
    EXPECT_TRUE(At(H, 1).Has(UnitFlag::Fired));
    // The computer's own play has the short form, without the firer's name.
    engine->aiRunning = true;
    SecondFirer("3.4", Direction::Down);
    ASSERT_TRUE(engine->SetTripFire(second, T));
    const std::string shortReport(engine->ResolveTripFire().View());
    EXPECT_EQ(shortReport.find("Firing unit: "), std::string::npos) << shortReport;

    // Marked units of the hex take the check: morale 0 fails, 6 passes.
    ListClear(engine->stacks(T.x, T.y));
    UnitState& weak =
        PutFacing(*engine, "1.3", T.x, T.y, Up, UnitFlag::MoraleCheck | UnitFlag::Flanked);
    weak.value16 = 600;
    UnitState& calm = PutFacing(*engine, "1.2", T.x, T.y, Up);
    engine->AfterTripFire(T);
    EXPECT_TRUE(weak.Has(UnitFlag::Disordered));
    EXPECT_FALSE(weak.Has(UnitFlag::MoraleCheck));
    EXPECT_FALSE(calm.Has(UnitFlag::Disordered));
}

} // namespace
