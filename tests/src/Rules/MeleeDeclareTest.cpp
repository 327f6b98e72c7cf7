// Declaring a melee: the refusals of the begin, of an addition and of each
// unit, in the order they are tested, and the forces recomputed from the
// units marked for the attack.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "src/Base/MapCell.h"
#include "src/Units/OptionalRules.h"
#include "tests/support/MeleeBattle.h"
#include "tests/support/SmallBattle.h"

using namespace testing_support;

namespace {

constexpr std::uint32_t Column = UnitFlag::Column;

// The text serves both as the trace label and as the exact refusal expected, so it must match the
// engine's wording letter for letter.
struct DeclareCase {
    const char* text;
    // Sets the battle up; the declaration then begins against D and
    // commits every unit of H.
    std::function<void(MeleeBattle&, FogControl&)> setup;
};

// The 3.2 defender against one attacker of the given kind and marks.
std::function<void(MeleeBattle&, FogControl&)> AgainstOne(const char* attacker,
                                                          std::uint32_t flags) {
    // The pointer is copied into the closure but not the characters, so the attacker must be a
    // string that outlives the case, such as a literal.
    return [attacker, flags](MeleeBattle& m, FogControl&) {
        m.Defender("3.2");
        m.Attacker(attacker, flags);
    };
}

TEST(MeleeDeclaration, EachRefusalInTurnLeavesTheBattleAsItWas) {
    const std::vector<DeclareCase> cases = {
        {"Can only initiate melee in Melee Phase",
         [](MeleeBattle&, FogControl& e) { e.rules = OptionalRule::Phases; }},
        {"No units in target hex", [](MeleeBattle& m, FogControl&) { m.Attacker("1.2"); }},
        {"Cannot melee against own units",
         [](MeleeBattle& m, FogControl&) {
             // The unit in the target hex comes from the attacker's own formation, which makes the
             // target a friendly one.
             m.Put("1.7", m.D, Direction::Down);
             m.Attacker("1.2");
         }},
        {"Unit is already commited to attack",
         [](MeleeBattle& m, FogControl&) {
             m.Defender("3.2");
             // The mark is set by hand, without any declaration having been made.
             m.Attacker("1.2").flags |= UnitFlag::DeclaredMelee;
         }},
        {"Units cannot make move into attacking hex",
         [](MeleeBattle& m, FogControl& e) {
             m.Defender("3.2");
             m.Attacker("1.2");
             // Water in the defender's hex, not the attacker's: the attackers must be able to
             // enter the hex they attack.
             SetTerrain(e, m.D.x, m.D.y, kWater);
         }},
        {"Cannot attack with units that have already attacked",
         AgainstOne("1.2", UnitFlag::Meleed)},
        {"Fixed unit cannot initiate melee", AgainstOne("1.2", UnitFlag::Fixed)},
        {"Cannot attack with units that have been routed", AgainstOne("1.2", UnitFlag::Routed)},
        {"Cannot attack with artillery", AgainstOne("1.6", Column)},
        {"Cannot attack with units that are in square", AgainstOne("1.2", UnitFlag::Square)},
        {"Detached units cannot melee attack",
         [](MeleeBattle& m, FogControl& e) {
             // Being out of command is refused under this rule, so the case has to switch it on.
             e.rules = OptionalRule::NoDetachedMelee;
             m.Defender("3.2");
             m.Attacker("1.2", UnitFlag::OutOfCommand);
         }},
        {"Non-fighting unit in attacking force", AgainstOne("2", 0)},
        {"Unit is too small to attack",
         [](MeleeBattle& m, FogControl&) {
             m.Defender("3.2");
             m.Attacker("1.2").strength = 24;
         }},
        {"Cannot attack when not facing defending hex",
         [](MeleeBattle& m, FogControl&) {
             m.Defender("3.2");
             m.Attacker("1.2").facing = Direction::Down;
         }},
        {"Number of attacking units exceeds stacking limitations",
         [](MeleeBattle& m, FogControl& e) {
             // Two units against a limit of one, which breaks the count of units whatever their
             // strength.
             e.parameters.values.attackStackLimit = 1;
             m.Defender("3.2");
             m.Attacker("1.2");
             m.Attacker("1.3");
         }},
        {"Total attacking force exceeds stacking limitations",
         [](MeleeBattle& m, FogControl& e) {
             // Two units of 600 make 1200 against 1000, so the total strength is refused here and
             // not the number of units.
             e.parameters.values.maxStacking = 1000;
             m.Defender("3.2");
             m.Attacker("1.2");
             m.Attacker("1.3");
         }},
        {"Cannot melee attack mounted cavalry with infantry unless in obstructed terrain",
         [](MeleeBattle& m, FogControl&) {
             m.Defender("3.3", Column);
             m.Attacker("1.2");
         }},
        {"Can melee attack mounted cavalry only with units in column",
         [](MeleeBattle& m, FogControl&) {
             m.Defender("3.3", Column);
             // Taking the column flag off leaves cavalry attacking cavalry in the wrong formation.
             m.Attacker("1.4").flags &= ~Column;
         }},
        {"Multiple Infantry Melee optional rule not in effect",
         [](MeleeBattle& m, FogControl&) {
             // The defender has already fought, so a further melee against it needs the optional
             // rule for the attacker's arm: infantry here, cavalry in the next case.
             m.Defender("3.2", UnitFlag::Meleed);
             m.Attacker("1.2");
         }},
        {"Multiple Cavalry Melee optional rule not in effect",
         [](MeleeBattle& m, FogControl&) {
             m.Defender("3.2", UnitFlag::Meleed);
             m.Attacker("1.8", Column);
         }},
    };
    for (const DeclareCase& c : cases) {
        SCOPED_TRACE(c.text);
        // A new battle for each case keeps the rules, limits and water set by one from reaching
        // the next.
        MeleeBattle t;
        c.setup(t, *t.engine);
        const std::string before = t.State();
        const CharString begun = t.engine->BeginMeleeResult(t.D, true);
        CharString text = begun;
        // An empty text means the begin was accepted, and the refusal is then expected from the
        // addition.
        if (begun.Length() == 0) {
            // A successful begin may change the state itself, so a new snapshot is taken. The
            // refused addition is compared with this one and not with the state before the begin.
            const std::string declared = t.State();
            UnitSelection selection = t.All(t.H);
            text = t.engine->AddAttackersResult(t.H, selection);
            EXPECT_EQ(t.State(), declared);
        } else {
            EXPECT_EQ(t.State(), before);
        }
        EXPECT_EQ(text, c.text);
    }
}

// The phase is asked first, even for a hex off the map.
TEST_F(MeleeTest, AHexOffTheMapIsRefusedAfterThePhase) {
    engine->rules = OptionalRule::Phases;
    const Hex off{-3, 400};
    EXPECT_EQ(engine->BeginMeleeResult(off, true), "Can only initiate melee in Melee Phase");
    // With false the phase is not asked, although the rule is still on, so the hex itself is now
    // tested. A hex off the map is answered like an empty one.
    EXPECT_EQ(engine->BeginMeleeResult(off, false), "No units in target hex");
}

TEST_F(MeleeTest, AnAdditionIsRefusedBeforeItsUnitsAreLookedAt) {
    UnitSelection selection = All(H);
    // No begin has been made yet, so the missing target is reported before anything about the
    // units.
    EXPECT_EQ(engine->AddAttackersResult(H, selection), "No defending hex has been specified");
    Defender("3.2");
    Put("3.3", Hex(5, 5), Direction::Up);
    Attacker("1.2");
    Put("1.3", Hex(3, 6), Direction::Up);
    ASSERT_EQ(engine->BeginMeleeResult(D, false), "");
    selection = All(Hex(5, 5));
    EXPECT_EQ(engine->AddAttackersResult(Hex(5, 5), selection),
              "Cannot attack with units from other side");
    selection = UnitSelection(H);
    // The stack has no seventh unit. A position that matches nothing counts as no selection at
    // all.
    selection.Add(7);
    EXPECT_EQ(engine->AddAttackersResult(H, selection), "No attacking units have been selected");
    selection = All(Hex(3, 6));
    EXPECT_EQ(engine->AddAttackersResult(Hex(3, 6), selection),
              "Cannot attack from non-adjacent hex");
    // The refused additions left the target in place but committed nobody, so the attackers are
    // what is missing.
    EXPECT_EQ(engine->CheckDeclaredMelee(), "No attacking units have been selected");
    // The reset drops the target as well, and the check then reports the missing hex first.
    engine->Melee::Reset();
    EXPECT_EQ(engine->CheckDeclaredMelee(), "No defending hex has been specified");
}

// The first crewed attacker sets the force; a unit of another nation of the
// same side cannot join it, and a refused addition takes back its units.
TEST_F(MeleeTest, UnitsOfAnotherNationAreRefused) {
    // Side 1 is made the side to move so that 3.2 and 5.1, which belong to different nations, are
    // both allowed to attack.
    engine->side = 1;
    Put("1.2", D, Direction::Down);
    const Hex left(2, 3); // Down-Left of D
    Put("3.2", H, Direction::Up);
    Put("5.1", left, Direction::UpRight);
    ASSERT_EQ(engine->BeginMeleeResult(D, false), "");
    UnitSelection british = All(H);
    ASSERT_EQ(engine->AddAttackersResult(H, british), "");
    EXPECT_EQ(engine->meleeForce, 0);
    UnitSelection prussians = All(left);
    EXPECT_EQ(engine->AddAttackersResult(left, prussians),
              "Units of different nations cannot melee together");
    EXPECT_FALSE(Unit(left, 1).Has(UnitFlag::DeclaredMelee));
    // The 700 are those of the first addition alone; the refused unit added nothing.
    EXPECT_EQ(engine->actualAttack, 700);
}

// Forces follow the marks: adding twice is refused and changes nothing, and
// a unit that leaves the attacking hex leaves the force.
TEST_F(MeleeTest, ForcesAreRecomputedFromTheMarks) {
    Defender("3.2");
    Attacker("1.2");
    ASSERT_EQ(Declare(), "");
    EXPECT_EQ(engine->actualAttack, 600);
    EXPECT_EQ(engine->actualDefence, 700);
    EXPECT_EQ(Declare().Length(), 0) << "a new begin resets the marks";
    UnitSelection again = All(H);
    EXPECT_EQ(engine->AddAttackersResult(H, again), "Unit is already commited to attack");
    EXPECT_EQ(engine->actualAttack, 600);
    Attacker("1.3");
    UnitSelection second(H);
    // Only position 2 is selected. Taking the whole stack would include the first unit, which is
    // already marked, and the addition would be refused.
    second.Add(2);
    ASSERT_EQ(engine->AddAttackersResult(H, second), "");
    EXPECT_EQ(engine->actualAttack, 1200);
    // Clearing the mark by hand stands for a unit leaving the attack. The total stays stale until
    // CheckDeclaredMelee adds up the marked units again: 1200 falls to 600.
    Unit(H, 1).flags &= ~UnitFlag::DeclaredMelee;
    EXPECT_EQ(engine->CheckDeclaredMelee(), "");
    EXPECT_EQ(engine->actualAttack, 600);
    engine->Melee::Reset();
    // The reset also takes the marks off the units, not only the engine's own record of the melee.
    EXPECT_FALSE(Unit(H, 2).Has(UnitFlag::DeclaredMelee));
}

TEST_F(MeleeTest, SecondMeleesNeedTheirRules) {
    Defender("3.2", UnitFlag::Meleed);
    Attacker("1.2");
    EXPECT_EQ(Declare(), "Multiple Infantry Melee optional rule not in effect");
    engine->rules = OptionalRule::MultipleInfantryMelees;
    EXPECT_EQ(Declare(), "");
    // The infantry becomes cavalry in column by swapping its flags and its record. The assignment
    // also wipes the mark left by the last declaration.
    Unit(H, 1).flags = Column;
    Unit(H, 1).item = Record(*engine, "1.8");
    // The infantry rule is still on and does not help cavalry.
    EXPECT_EQ(Declare(), "Multiple Cavalry Melee optional rule not in effect");
    // This replaces the infantry rule instead of adding to it, so the cavalry rule is shown to be
    // enough on its own.
    engine->rules = OptionalRule::MultipleCavalryMelees;
    EXPECT_EQ(Declare(), "");
}

} // namespace
