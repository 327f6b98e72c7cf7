/*
 * Exercises what commands do to the units on a hex: changing formation, splitting and joining,
 * sending out detachments, arriving, taking objectives, leaving the map and reordering the stack.
 * Tests put units from the small order of battle on a map, name them by hex and one-based
 * positions in a selection, call the engine, and then read back flags, strengths and the selection
 * itself, which many commands rewrite. Units inserted on top of a stack shift the positions below
 * them, so the order of calls matters. Tables that need a map build a new engine for each row,
 * which ends the life of any unit reference taken earlier.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "src/Base/MapCell.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitItem.h"
#include "tests/support/SmallBattle.h"

using testing_support::MakeSmallBattle;
using testing_support::Place;
using testing_support::Record;

namespace {

// Records of the small order of battle.
constexpr const char* Ligne = "1.2.2";       // French infantry, 600
constexpr const char* Hussards = "1.2.3";    // French cavalry, 400
constexpr const char* Batterie = "1.2.4";    // French guns, 8
constexpr const char* Tirailleurs = "1.2.5"; // French skirmisher battalion
constexpr const char* Briand = "1.2.1";      // French brigade leader
constexpr const char* Train = "2";           // French supply
constexpr const char* Coldstream = "3.2";    // British infantry

// Positions count from 1 at the top of the stack, in the order given, and that order matters to
// the commands that move units. The result of Add is ignored, so a refused position would simply
// be absent.
UnitSelection Select(int x, int y, std::initializer_list<int> positions) {
    UnitSelection selection(Hex(x, y));
    for (int p : positions) {
        selection.Add(p);
    }
    return selection;
}

const UnitState& At(const Forces& engine, int x, int y, int position) {
    // The position must exist, because the result of ListAt is dereferenced without a check. Tests
    // assert the size of the stack first where a command may have changed it.
    return ListAt(engine.stacks(x, y), position)->value;
}

class ChangesTest : public ::testing::Test {
protected:
    std::unique_ptr<Control> engine = MakeSmallBattle(6, 5);

    // Adds the given flags to those the unit starts with; table tests assign flags afterwards to
    // replace them. The returned reference points into the stack, and tests go on using it while
    // more units are added, so stack entries must stay where they are in memory.
    UnitState& Put(const char* path, int x, int y, std::uint32_t flags = 0) {
        UnitState& unit = Place(*engine, path, x, y);
        unit.flags |= flags;
        return unit;
    }
    // Changes the record in the order of battle, which is the full strength that the rules compare
    // with, and not the strength of a unit on the map. The path must lead to a unit record, since
    // the cast is unchecked.
    void SetFullStrength(const char* path, int strength) {
        static_cast<UnitItem*>(Record(*engine, path))->strength = strength;
    }
};

TEST_F(ChangesTest, HexQueriesOverTypicalStacks) {
    // Skirmishers carry the column flag as well, so a query that looks at Column alone would take
    // them for a formed column.
    constexpr std::uint32_t Skirm = UnitFlag::Skirmisher | UnitFlag::Column;
    constexpr std::uint32_t Col = UnitFlag::Column;
    struct Unit {
        const char* path;
        std::uint32_t flags; // replaces the unit's own flags
    };
    // The rows show which units a query passes over. An empty hex answers no throughout, even to
    // the questions about all units. Skirmishers and guns do not spoil a square, and a leader in
    // good order does not keep a hex from being all disordered.
    struct Case {
        const char* name;
        std::vector<Unit> units;
        // A unit is in line when it has neither the column nor the square flag, so hussars without
        // Column are dismounted and count as a line. Guns with no flags do not: their row expects
        // false.
        bool lacksFormed, allArtillery, allDisordered, mountedOrSquare, inSquare, onlySkirmishers,
            onlyLeadersAndSupply, unitInLine;
    } cases[] = {
        {"empty", {}, false, false, false, false, false, false, false, false},
        {"line", {{Ligne, 0}}, false, false, false, false, false, false, false, true},
        {"skirmishers and leader",
         {{Briand, Col}, {Tirailleurs, Skirm}},
         true,
         false,
         false,
         false,
         false,
         true,
         false,
         false},
        {"guns", {{Batterie, 0}}, true, true, false, false, false, false, false, false},
        {"square with skirmishers",
         {{Ligne, UnitFlag::Square}, {Ligne, Skirm}, {Batterie, 0}},
         false,
         false,
         false,
         true,
         true,
         false,
         false,
         false},
        {"mounted hussars",
         {{Hussards, Col}},
         false,
         false,
         false,
         true,
         false,
         false,
         false,
         false},
        {"hussars beside line",
         {{Hussards, Col}, {Ligne, 0}},
         false,
         false,
         false,
         false,
         false,
         false,
         false,
         true},
        {"disordered and routed",
         {{Ligne, UnitFlag::Disordered}, {Hussards, Col | UnitFlag::Routed}, {Briand, Col}},
         false,
         false,
         true,
         false,
         false,
         false,
         false,
         true},
        {"leader and supply",
         {{Briand, Col}, {Train, Col}},
         true,
         false,
         true,
         false,
         false,
         false,
         true,
         false},
        {"dismounted hussars",
         {{Hussards, 0}},
         false,
         false,
         false,
         false,
         false,
         false,
         false,
         true},
    };
    for (const Case& c : cases) {
        engine = MakeSmallBattle(3, 3);
        for (const Unit& u : c.units) {
            // Plain assignment drops whatever Put left, so a row states the complete flags of its
            // unit.
            Put(u.path, 1, 1).flags = u.flags;
        }
        EXPECT_EQ(engine->HexLacksFormedTroops(1, 1), c.lacksFormed) << c.name;
        EXPECT_EQ(engine->HexIsAllArtillery(1, 1), c.allArtillery) << c.name;
        EXPECT_EQ(engine->HexAllDisordered(1, 1), c.allDisordered) << c.name;
        EXPECT_EQ(engine->HexFormedUnitsMountedOrSquare(1, 1), c.mountedOrSquare) << c.name;
        EXPECT_EQ(engine->HexFormedUnitsInSquare(1, 1), c.inSquare) << c.name;
        EXPECT_EQ(engine->HexOnlySkirmishers(1, 1), c.onlySkirmishers) << c.name;
        EXPECT_EQ(engine->HexOnlyLeadersAndSupply(1, 1), c.onlyLeadersAndSupply) << c.name;
        EXPECT_EQ(engine->HexHasUnitInLine(1, 1), c.unitInLine) << c.name;
    }
}

TEST_F(ChangesTest, SkirmishersInAChateauDoNotCountAsHoldingIt) {
    // No flags are passed, so the query works on the state in which the battalion is placed. The
    // supply unit beside it does not count as holding the hex either.
    Put(Tirailleurs, 1, 1);
    Put(Train, 1, 1);
    EXPECT_TRUE(engine->HexOnlySkirmishersOutsideChateau(1, 1));
    // The units stay the same and the terrain alone turns the answer.
    engine->SetTerrain(1, 1, kChateau);
    EXPECT_FALSE(engine->HexOnlySkirmishersOutsideChateau(1, 1));
}

TEST_F(ChangesTest, MixedFormationsByClass) {
    // Line is the absence of a formation flag, not a flag of its own.
    constexpr std::uint32_t Line = 0;
    struct Unit {
        const char* path;
        std::uint32_t flags; // replaces the unit's own flags
    };
    struct Case {
        const char* name;
        std::vector<Unit> units;
        // Guns and leaders belong to no group and mix with anything. Formed foot splits into line,
        // column and square, and mounted cavalry is a group apart from a foot column although both
        // carry Column.
        bool mixed;
        bool mixedWithLimit; // stacking limit 1500: skirmishers above 187 men count as foot
    } cases[] = {
        {"two lines", {{Ligne, Line}, {Coldstream, Line}}, false, false},
        {"line and column", {{Ligne, Line}, {Ligne, UnitFlag::Column}}, true, true},
        {"square and column", {{Ligne, UnitFlag::Square}, {Ligne, UnitFlag::Column}}, true, true},
        {"square and line", {{Ligne, UnitFlag::Square}, {Ligne, Line}}, true, true},
        {"column and mounted",
         {{Ligne, UnitFlag::Column}, {Hussards, UnitFlag::Column}},
         true,
         true},
        {"dismounted beside line", {{Hussards, Line}, {Ligne, Line}}, false, false},
        {"dismounted beside mounted", {{Hussards, Line}, {Hussards, UnitFlag::Column}}, true, true},
        {"guns and leader with column",
         {{Batterie, Line}, {Briand, UnitFlag::Column}, {Ligne, UnitFlag::Column}},
         false,
         false},
        {"300 skirmishers with mounted",
         {{Tirailleurs, UnitFlag::Skirmisher | UnitFlag::Column}, {Hussards, UnitFlag::Column}},
         false,
         true},
    };
    for (const Case& c : cases) {
        engine = MakeSmallBattle(3, 3);
        for (const Unit& u : c.units) {
            Put(u.path, 1, 1).flags = u.flags;
        }
        EXPECT_EQ(engine->HexHasMixedFormations(1, 1), c.mixed) << c.name;
        // The limit matters in one row: 1500 / 8 is 187 in whole numbers, so 300 skirmishers count
        // as foot and mix with the mounted hussars, while the query without a limit passes over
        // them.
        EXPECT_EQ(engine->HexFormationMix(1, 1, 1500).IsMixed(), c.mixedWithLimit) << c.name;
    }

    // 150 skirmishers stay below an eighth of the limit.
    engine = MakeSmallBattle(3, 3);
    Put(Tirailleurs, 1, 1).strength = 150;
    Put(Hussards, 1, 1);
    EXPECT_FALSE(engine->HexFormationMix(1, 1, 1500).IsMixed());
}

TEST_F(ChangesTest, JoiningAHexMixesOnlyAcrossGroups) {
    Put(Ligne, 2, 2);                     // line
    UnitState& column = Put(Ligne, 1, 1); // column
    column.flags |= UnitFlag::Column;
    Put(Briand, 1, 1);
    // Position 1 is the column and position 2 the leader, who can join any formation without
    // mixing it.
    const UnitSelection columnOnly = Select(1, 1, {1});
    EXPECT_TRUE(engine->SelectionWouldMixFormations(columnOnly, 2, 2, 0));
    EXPECT_FALSE(engine->SelectionWouldMixFormations(Select(1, 1, {2}), 2, 2, 0));
    // The unit asked about already stands in the hex, and a line does not mix with itself.
    EXPECT_FALSE(engine->UnitWouldMixFormations(At(*engine, 2, 2, 1), 2, 2, 0));

    // Put leaves the hussars mounted, that is with the column flag, which is why they mix with the
    // line until the flag is cleared below.
    UnitState& hussars = Put(Hussards, 3, 3);
    EXPECT_TRUE(engine->UnitWouldMixFormations(hussars, 2, 2, 0));
    hussars.flags &= ~UnitFlag::Column; // dismounted they fight in line
    EXPECT_FALSE(engine->UnitWouldMixFormations(hussars, 2, 2, 0));
    // An empty hex mixes with nothing.
    EXPECT_FALSE(engine->SelectionWouldMixFormations(columnOnly, 4, 4, 0));
}

TEST_F(ChangesTest, FormationChangesAlignFacingAndDisorderMixedHexes) {
    UnitState& first = Put(Ligne, 2, 2);
    // The two battalions start with different facings, so that the one taken over by the second
    // can be told from its own.
    first.facing = Direction::DownRight;
    UnitState& second = Put(Ligne, 2, 2);
    second.facing = Direction::Up;
    second.flags |= UnitFlag::Column;
    UnitState& skirmishers = Put(Tirailleurs, 2, 2);
    UnitState& guns = Put(Batterie, 2, 2);

    // The column deploys into line beside the first battalion and takes its facing.
    engine->ChangeFormation(Select(2, 2, {2}));
    EXPECT_FALSE(second.Has(UnitFlag::Column));
    EXPECT_EQ(second.facing, Direction(Direction::DownRight));
    // Two lines side by side are one group, so this change disorders nobody.
    EXPECT_FALSE(second.Has(UnitFlag::Disordered));

    // Forming square beside a line mixes the hex: every formed foot unit is
    // disordered, the skirmishers and guns are not.
    engine->ChangeSquare(Select(2, 2, {1}));
    EXPECT_TRUE(first.Has(UnitFlag::Square));
    EXPECT_TRUE(first.Has(UnitFlag::Disordered));
    EXPECT_TRUE(second.Has(UnitFlag::Disordered));
    // The mark for fresh disorder stays clear here, in contrast to the half that deploys into
    // forest in the extended line test.
    EXPECT_FALSE(first.flags2 & UnitFlag::NewDisorder2);
    EXPECT_FALSE(skirmishers.Has(UnitFlag::Disordered));
    EXPECT_FALSE(guns.Has(UnitFlag::Disordered));

    // Disordered units no longer change formation.
    engine->ChangeSquare(Select(2, 2, {1}));
    // ChangeSquare works as a toggle, so a unit that still obeyed would have left the square on
    // this second call.
    EXPECT_TRUE(first.Has(UnitFlag::Square));
}

TEST_F(ChangesTest, EnemyCavalryAdjacentAcrossHexsides) {
    // (2, 2) is even: its Up neighbour is (2, 1).
    struct Case {
        const char* name;
        std::vector<int> features; // on the hexside from (2, 2) Up
        // The rows tell the seasons apart by the creek: season 2 lets cavalry across it, while
        // seasons 0 and 1 do not. A road or path also opens a creek, but neither the road nor
        // season 2 opens a gate.
        int season;
        bool mounted;
        // The side that asks looks for cavalry of the other side. The hussars belong to side 0, so
        // asking for side 0 finds nothing.
        int askingSide;
        bool expected;
    } cases[] = {
        {"open ground", {}, 0, true, 1, true},
        {"dismounted", {}, 0, false, 1, false},
        {"own cavalry", {}, 0, true, 0, false},
        {"creek", {kCreek}, 0, true, 1, false},
        {"creek with road", {kCreek, kRoad}, 0, true, 1, true},
        {"creek with path", {kCreek, kPath}, 0, true, 1, true},
        {"frozen creek", {kCreek}, 2, true, 1, true},
        {"creek in snow", {kCreek}, 1, true, 1, false},
        {"stream", {kStream}, 0, true, 1, true},
        {"high hexside", {kHigh}, 0, true, 1, false},
        {"gate with road", {kGate, kRoad}, 2, true, 1, false},
    };
    for (const Case& c : cases) {
        engine = MakeSmallBattle(5, 5);
        engine->season = c.season;
        for (int k : c.features) {
            // Sets the feature on both hexes that share the side, so the answer does not depend on
            // the hex from which the side is read.
            engine->SetFeatureSymmetric(2, 2, Direction::Up, k);
        }
        UnitState& hussars = Put(Hussards, 2, 1);
        if (!c.mounted) {
            // Cavalry is placed mounted; taking away the column flag dismounts it.
            hussars.flags &= ~UnitFlag::Column;
        }
        EXPECT_EQ(engine->EnemyCavalryAdjacent(2, 2, c.askingSide), c.expected) << c.name;
    }
}

TEST_F(ChangesTest, ExtendedLineSplitsIntoTwoHalvesAndJoinsAgain) {
    UnitState& unit = Put(Ligne, 2, 2);
    // An odd strength shows where the spare man goes: 301 splits into 151 that stay and 150 that
    // move.
    unit.strength = 301;
    unit.value16 = 10;
    unit.flags |= UnitFlag::Column;
    engine->SetTerrain(3, 2, kForest);
    UnitState& neighbour = Put(Ligne, 3, 2); // shows the facing the half takes
    neighbour.facing = Direction::Down;

    UnitSelection selection = Select(2, 2, {1});
    // The second argument is the hex for the new half. Later calls that join halves pass an empty
    // Hex, as the partner is found from the unit.
    engine->ChangeExtendedLine(selection, Hex(3, 2));
    EXPECT_EQ(unit.strength, 151);
    EXPECT_TRUE(unit.Has(UnitFlag::ExtendedLine));
    EXPECT_FALSE(unit.Has(UnitFlag::Column));
    ASSERT_EQ(ListCount(engine->stacks(3, 2)), 2);
    // The neighbour holds position 1, so the new half was added below it.
    UnitState& half = ListAt(engine->stacks(3, 2), 2)->value;
    EXPECT_EQ(half.strength, 150);
    EXPECT_TRUE(half.Has(UnitFlag::ExtendedLine));
    EXPECT_EQ(half.facing, Direction(Direction::Down));
    // Forest disorders a line: the half arrives newly disordered.
    EXPECT_TRUE(half.Has(UnitFlag::Disordered));
    EXPECT_TRUE(half.flags2 & UnitFlag::NewDisorder2);
    // The strengths of both halves are added before comparing, and 151 + 150 is still short of the
    // 600 on the record.
    EXPECT_FALSE(engine->IsAtFullStrength(half, 3, 2)); // 301 of 600

    // The two halves join with their fatigue weighted by their men.
    half.flags &= ~UnitFlag::Disordered;
    // Different fatigue in the halves, 40 here and 10 in the other, makes a plain average
    // distinguishable from a weighted one.
    half.value16 = 40;
    UnitSelection joining = Select(3, 2, {2});
    engine->ChangeExtendedLine(joining, Hex());
    EXPECT_EQ(half.strength, 301);
    // In whole numbers (6000 + 1510) / 301 is 24, where a plain average of 40 and 10 would give
    // 25.
    EXPECT_EQ(half.value16, (150 * 40 + 151 * 10) / 301);
    EXPECT_FALSE(half.Has(UnitFlag::ExtendedLine));
    // The selected half takes in the other one, which leaves its hex. The reference unit pointed
    // to that other half and must not be used from here on.
    EXPECT_TRUE(engine->stacks(2, 2).IsEmpty());
    EXPECT_EQ(joining.Size(), 1);
}

TEST_F(ChangesTest, ExtendedLineHalvesInOneHexJoinOnceAndGunsLimber) {
    // Sets the full strength on the record, so that two halves that add up to 8 count as complete.
    SetFullStrength(Batterie, 8);
    UnitState& guns = Put(Batterie, 1, 1);
    UnitSelection selection = Select(1, 1, {1});
    // The target may be the hex the unit already stands in, and both halves then share one stack.
    engine->ChangeExtendedLine(selection, Hex(1, 1));
    ASSERT_EQ(ListCount(engine->stacks(1, 1)), 2);
    // The battery now holds half its guns, yet it passes, because the partner in the same hex is
    // added in.
    EXPECT_TRUE(engine->IsAtFullStrength(guns, 1, 1));

    // Both halves selected: the first absorbs the second, which is skipped.
    UnitSelection both = Select(1, 1, {1, 2});
    engine->ChangeExtendedLine(both, Hex());
    ASSERT_EQ(ListCount(engine->stacks(1, 1)), 1);
    EXPECT_EQ(guns.strength, 8);
    // Joining leaves the guns in column, which is their limbered state.
    EXPECT_TRUE(guns.Has(UnitFlag::Column));
    // The selection is rewritten along with the stack: position 2 no longer exists after the join
    // and is dropped.
    EXPECT_EQ(both.Size(), 1);
    EXPECT_EQ(both.positions[0], 1);
    // A lone half has no partner to count.
    guns.flags |= UnitFlag::ExtendedLine;
    EXPECT_FALSE(engine->IsAtFullStrength(guns, 1, 1));
}

// Two parts that have lost all their men used to divide by zero.
TEST_F(ChangesTest, MergingWeighsFatigueByStrength) {
    struct Case {
        // The first pair is the unit that stays and the second the part merged into it. The first
        // row gives (100 * 50 + 300 * 10) / 400 = 20. With no men on either side there is nothing
        // to weigh by, and the staying unit keeps its own fatigue of 30. With men in the part
        // alone, the part's 70 counts in full.
        int s1, f1, s2, f2, strength, fatigue;
    } cases[] = {
        {100, 50, 300, 10, 400, 20},
        {151, 10, 150, 40, 301, 24},
        {0, 30, 0, 70, 0, 30},
        {0, 30, 50, 70, 50, 70},
    };
    for (const Case& c : cases) {
        UnitState into;
        into.strength = c.s1;
        into.value16 = c.f1;
        UnitState part;
        part.strength = c.s2;
        part.value16 = c.f2;
        // MergeInto works on two bare units and needs no map or order of battle, so the arithmetic
        // can be tested by itself.
        Changes::MergeInto(into, part);
        EXPECT_EQ(into.strength, c.strength) << c.s1 << "+" << c.s2;
        EXPECT_EQ(into.value16, c.fatigue) << c.s1 << "+" << c.s2;
    }

    // Through the command: two empty halves join without a fault.
    UnitState& empty = Put(Ligne, 1, 1, UnitFlag::ExtendedLine);
    empty.strength = 0;
    // The partner stands in the next hex, so the join also has to take an empty unit off another
    // stack.
    Put(Ligne, 1, 2, UnitFlag::ExtendedLine).strength = 0;
    UnitSelection selection = Select(1, 1, {1});
    engine->ChangeExtendedLine(selection, Hex());
    EXPECT_TRUE(engine->stacks(1, 2).IsEmpty());
    EXPECT_EQ(empty.strength, 0);
}

TEST_F(ChangesTest, SkirmisherDetachmentStrengths) {
    struct Case {
        // The share is taken from the full strength: with 175 men left of 600 and a divisor of 4,
        // 150 go out, not 43. At least 25 must remain, so 175 can spare them and 174 cannot. For a
        // full strength of 80 the quotient is 20, and 25 go out. A divisor of 0 asks for all 600,
        // which leaves nobody, so the whole unit goes.
        int full, strength, divisor;
        int sentOut; // 0: the whole unit becomes skirmishers
    } cases[] = {
        {600, 600, 4, 150}, {600, 175, 4, 150}, {600, 174, 4, 0},
        {80, 80, 4, 25},    {600, 600, 0, 0}, // a divisor below 1 counts as 1
    };
    for (const Case& c : cases) {
        engine = MakeSmallBattle(3, 3);
        SetFullStrength(Ligne, c.full);
        Put(Briand, 1, 1);
        // Starting in square shows which part keeps the formation: the battalion stays in square
        // when it sends men out, and loses it when it goes out whole.
        UnitState& unit = Put(Ligne, 1, 1, UnitFlag::Square);
        unit.strength = c.strength;
        unit.value20 = 3;
        UnitSelection selection = Select(1, 1, {2});
        engine->ChangeSkirmishOrSquadron(selection, false, c.divisor, 4, 400, 600);

        if (c.sentOut == 0) {
            ASSERT_EQ(ListCount(engine->stacks(1, 1)), 2) << c.strength;
            EXPECT_EQ(unit.strength, c.strength);
            // The mask limits the comparison to the four flags under test. A unit that goes out
            // whole carries both the skirmisher flag and the parent mark, since it is its own
            // detachment.
            EXPECT_EQ(unit.flags & (UnitFlag::Skirmisher | UnitFlag::Column | UnitFlag::Square |
                                    UnitFlag::DetachmentParent),
                      UnitFlag::Skirmisher | UnitFlag::Column | UnitFlag::DetachmentParent)
                << c.strength;
            EXPECT_EQ(selection.Size(), 1);
            EXPECT_EQ(selection.positions[0], 2);
            continue;
        }
        ASSERT_EQ(ListCount(engine->stacks(1, 1)), 3) << c.strength;
        // The new skirmishers go on top of the stack, so the leader moves to position 2 and the
        // battalion to position 3.
        const UnitState& skirmishers = At(*engine, 1, 1, 1);
        EXPECT_EQ(skirmishers.strength, c.sentOut) << c.strength;
        EXPECT_EQ(unit.strength, c.strength - c.sentOut) << c.strength;
        EXPECT_TRUE(unit.Has(UnitFlag::DetachmentParent | UnitFlag::Square));
        EXPECT_EQ(skirmishers.flags & (UnitFlag::Skirmisher | UnitFlag::Column | UnitFlag::Square |
                                       UnitFlag::DetachmentParent),
                  UnitFlag::Skirmisher | UnitFlag::Column);
        EXPECT_EQ(skirmishers.value20, 100); // leaving a square costs the whole move
        // The battalion is now third in the stack, and the selection says so.
        EXPECT_EQ(selection.Size(), 1);
        EXPECT_EQ(selection.positions[0], 3);
    }
}

TEST_F(ChangesTest, SquadronsRideOutOrTheWholeRegimentGoes) {
    UnitState& hussars = Put(Hussards, 1, 1);
    UnitSelection selection = Select(1, 1, {1});
    // The record has 400 men, so a divisor of 4 sends out 100. The second argument is true here,
    // and it decides what becomes of the selection afterwards.
    engine->ChangeSkirmishOrSquadron(selection, true, 4, 4, 400, 600);
    ASSERT_EQ(ListCount(engine->stacks(1, 1)), 2);
    const UnitState& squadron = At(*engine, 1, 1, 1);
    EXPECT_EQ(squadron.strength, 100);
    EXPECT_EQ(hussars.strength, 300);
    EXPECT_TRUE(squadron.Has(UnitFlag::Squadron | UnitFlag::Column));
    EXPECT_FALSE(squadron.Has(UnitFlag::DetachmentParent));
    EXPECT_TRUE(hussars.Has(UnitFlag::DetachmentParent));
    EXPECT_FALSE(hussars.Has(UnitFlag::Squadron));
    // Position 1 now means the squadron, which was put on top. With the argument false, as in the
    // skirmisher test, the selection follows the parent down the stack.
    EXPECT_EQ(selection.positions[0], 1); // kept as given

    UnitState& weak = Put(Hussards, 2, 2);
    weak.strength = 120; // 100 would leave 20
    UnitSelection whole = Select(2, 2, {1});
    engine->ChangeSkirmishOrSquadron(whole, false, 4, 4, 400, 600);
    EXPECT_EQ(ListCount(engine->stacks(2, 2)), 1);
    // A regiment that rides out whole is both squadron and parent, just as a whole battalion is
    // both skirmisher and parent.
    EXPECT_EQ(weak.flags & (UnitFlag::Squadron | UnitFlag::DetachmentParent),
              UnitFlag::Squadron | UnitFlag::DetachmentParent);

    // Guns, leaders and supply send nothing out and leave the selection.
    Put(Batterie, 3, 3);
    Put(Briand, 3, 3);
    Put(Train, 3, 3);
    UnitSelection others = Select(3, 3, {1, 2, 3});
    engine->ChangeSkirmishOrSquadron(others, false, 4, 4, 400, 600);
    EXPECT_EQ(ListCount(engine->stacks(3, 3)), 3);
    // Units that cannot send anything out are dropped from the selection, while the stack stays as
    // it was.
    EXPECT_EQ(others.Size(), 0);
}

TEST_F(ChangesTest, DetachmentMarksPassedOnAndClearedOnRejoining) {
    // A battalion in extended line across (1, 1) and (2, 1).
    UnitState& left = Put(Ligne, 1, 1, UnitFlag::ExtendedLine);
    // Half of the battalion's 600 men stands in each hex, so that a share taken from the half can
    // be told from one taken from the record.
    left.strength = 300;
    left.value16 = 10;
    left.value20 = 2;
    UnitState& right = Put(Ligne, 2, 1, UnitFlag::ExtendedLine);
    right.strength = 300;

    UnitSelection selection = Select(1, 1, {1});
    engine->ChangeSkirmishOrSquadron(selection, false, 4, 4, 400, 600);
    // Both halves carry the mark; the skirmishers do not.
    EXPECT_TRUE(left.Has(UnitFlag::DetachmentParent));
    EXPECT_TRUE(right.Has(UnitFlag::DetachmentParent));
    UnitState& skirmishers = ListAt(engine->stacks(1, 1), 1)->value;
    // A quarter of the full 600, not of the 300 in this half.
    EXPECT_EQ(skirmishers.strength, 150);
    EXPECT_FALSE(skirmishers.Has(UnitFlag::ExtendedLine | UnitFlag::DetachmentParent));
    // The question leaves out the unit that is passed in: asked for the parent, the skirmishers
    // are another detachment; asked for the skirmishers, there is none besides themselves.
    EXPECT_TRUE(engine->HasOtherDetachment(left));
    EXPECT_FALSE(engine->HasOtherDetachment(skirmishers));

    // An extended half takes its skirmishers back only within the line length.
    EXPECT_EQ(engine->FindDetachmentParent(skirmishers, 1, 1, 200), nullptr);
    // The half has 150 men left and the skirmishers 150, so rejoining makes 300. That fits a limit
    // of exactly 300 and exceeds 200.
    EXPECT_EQ(engine->FindDetachmentParent(skirmishers, 1, 1, 300), &left);

    // Fatigue and value20 are given values unlike those of the parent, to show how the two are
    // combined.
    skirmishers.value16 = 40;
    skirmishers.value20 = 5;
    UnitSelection rejoin = Select(1, 1, {1});
    // Selecting the skirmishers turns the same command round: they go back to their parent. The
    // last argument is the limit for an extended line, here just enough.
    engine->ChangeSkirmishOrSquadron(rejoin, false, 4, 4, 400, 300);
    ASSERT_EQ(ListCount(engine->stacks(1, 1)), 1);
    EXPECT_EQ(left.strength, 300);
    // Fatigue is weighted by men: (1500 + 6000) / 300 is 25.
    EXPECT_EQ(left.value16, (150 * 10 + 150 * 40) / 300);
    // The parent takes over the 5 of the skirmishers in place of its own 2, so rejoining does not
    // wipe out what they have spent.
    EXPECT_EQ(left.value20, 5);
    EXPECT_FALSE(left.Has(UnitFlag::DetachmentParent));
    // The mark was set on both halves when the men went out, so it has to be cleared in the other
    // hex as well.
    EXPECT_FALSE(right.Has(UnitFlag::DetachmentParent));
    EXPECT_EQ(rejoin.Size(), 0);
}

TEST_F(ChangesTest, MarkStaysWhileAnotherDetachmentIsOut) {
    UnitState& parent = Put(Ligne, 1, 1);
    UnitSelection selection = Select(1, 1, {1});
    engine->ChangeSkirmishOrSquadron(selection, false, 4, 4, 400, 600);
    // The same selection serves twice, because the first call moved it along with the battalion
    // when the company took the top position.
    engine->ChangeSkirmishOrSquadron(selection, false, 4, 4, 400, 600);
    ASSERT_EQ(ListCount(engine->stacks(1, 1)), 3); // two companies out, 300 left

    UnitSelection first = Select(1, 1, {1});
    engine->ChangeSkirmishOrSquadron(first, false, 4, 4, 400, 600);
    // The first company back makes 300 + 150. The mark has to stay while the second is out, and it
    // goes with the next rejoining.
    EXPECT_EQ(parent.strength, 450);
    EXPECT_TRUE(parent.Has(UnitFlag::DetachmentParent));
    // Position 1 again: after the first company is gone, the other one stands on top.
    UnitSelection second = Select(1, 1, {1});
    engine->ChangeSkirmishOrSquadron(second, false, 4, 4, 400, 600);
    EXPECT_EQ(parent.strength, 600);
    EXPECT_FALSE(parent.Has(UnitFlag::DetachmentParent));
}

// A battalion that had gone out whole used to keep the parent mark after
// forming up again, so it could never send skirmishers out a second time.
TEST_F(ChangesTest, WholeUnitFormingUpAgainDropsTheParentMark) {
    UnitState& unit = Put(Ligne, 1, 1);
    // With 150 men present and 150 to send out, nobody would stay behind, so the battalion goes
    // out whole.
    unit.strength = 150;
    UnitSelection selection = Select(1, 1, {1});
    engine->ChangeSkirmishOrSquadron(selection, false, 4, 4, 400, 600);
    ASSERT_TRUE(unit.Has(UnitFlag::Skirmisher | UnitFlag::DetachmentParent));
    engine->ChangeSkirmishOrSquadron(selection, false, 4, 4, 400, 600);
    EXPECT_FALSE(unit.Has(UnitFlag::Skirmisher));
    EXPECT_FALSE(unit.Has(UnitFlag::DetachmentParent));
    EXPECT_EQ(selection.Size(), 1);
}

TEST_F(ChangesTest, TwoArrivingGroupsOnOneHexShareTheArrivalCounter) {
    // A positive value makes the hex an objective, so the check further down can see that arriving
    // units take it.
    engine->objectives(2, 2).value = 5;
    // Bits of the hex word say nothing about arrivals.
    engine->MarkHexMeleed(2, 2);
    engine->MarkHexBridgeAttacked(2, 2);

    // The group is built by hand and stands on no map hex until PlaceArrivingUnits puts it there.
    UnitStack first;
    first.hex = Hex(2, 2);
    ListAppend(first.units, UnitState(Record(*engine, Briand)));
    ListAppend(first.units, UnitState(Record(*engine, Ligne)));
    ListAppend(first.units, UnitState(Record(*engine, Batterie)));
    engine->PlaceArrivingUnits(first, 3);
    ASSERT_EQ(ListCount(engine->stacks(2, 2)), 3);
    for (int p = 1; p <= 3; ++p) {
        // Within one group the units start alike: they get the counter as it stood before the
        // group came in, which was 0.
        EXPECT_EQ(At(*engine, 2, 2, p).value20, 0) << p;
    }
    EXPECT_TRUE(At(*engine, 2, 2, 1).Has(UnitFlag::ArrivingLeader));
    EXPECT_FALSE(At(*engine, 2, 2, 2).Has(UnitFlag::ArrivingLeader));
    // The counter grows by 3 for each unit that costs a place: the group of three with a leader
    // adds 6, and the single regiment below adds 3.
    EXPECT_EQ(engine->arrivalSpent(2, 2), 6);
    EXPECT_EQ(engine->objectives(2, 2).owner, 1);

    UnitStack second;
    second.hex = Hex(2, 2);
    ListAppend(second.units, UnitState(Record(*engine, Hussards)));
    engine->PlaceArrivingUnits(second, 3);
    // The second group begins with the 6 already spent on this hex, as if it had waited on the
    // road behind the first.
    EXPECT_EQ(At(*engine, 2, 2, 4).value20, 6);
    EXPECT_EQ(engine->arrivalSpent(2, 2), 9);
    EXPECT_EQ(engine->hexWord(2, 2), Forces::HexMeleed | Forces::HexBridgeAttacked);

    // Saved, the counter rides above the hex word's bits and comes back apart.
    const int record = engine->HexWordRecord(2, 2);
    // The counter is shifted up by 16 bits, so the flags in the lower half of the number stay
    // readable by themselves.
    EXPECT_EQ(record, Forces::HexMeleed | Forces::HexBridgeAttacked | (9 << 16));
    engine->SetHexWordRecord(4, 4, record);
    EXPECT_EQ(engine->hexWord(4, 4), Forces::HexMeleed | Forces::HexBridgeAttacked);
    EXPECT_EQ(engine->arrivalSpent(4, 4), 9);
    engine->SetHexWordRecord(4, 4, Forces::HexMeleed); // an older file: no counter
    EXPECT_EQ(engine->arrivalSpent(4, 4), 0);
    engine->arrivalSpent(3, 3) = 1 << 20;
    // A counter too large for its place is cut to 0x7FFF, or 32767. Shifted by 16 bits, that still
    // fits a signed 32-bit number without touching the sign, whereas 1 << 20 would overflow.
    EXPECT_EQ(engine->HexWordRecord(3, 3), 0x7FFF << 16);

    // The counter goes with the hex word at the next Movement phase's work.
    List<Hex> hexes;
    List<Arrival> arrivals;
    List<int> released;
    List<int> withdrawn;
    engine->PhaseReports(hexes, arrivals, released, withdrawn);
    EXPECT_EQ(engine->arrivalSpent(2, 2), 0);
    EXPECT_EQ(engine->hexWord(2, 2), 0);
}

TEST_F(ChangesTest, ObjectivesAreTakenByUnitsThatCanHoldThem) {
    // The braces give value, owner and flag. The flag starts at 7 so that its reset on a change of
    // owner can be seen.
    engine->objectives(1, 1) = {10, 0, 7};
    Put(Briand, 1, 1);
    Put(Train, 1, 1);
    // A leader, a supply unit and a routed battalion together are not enough to take the hex.
    UnitState& routed = Put(Ligne, 1, 1, UnitFlag::Routed);
    engine->UpdateObjectiveOwner(1, 1);
    EXPECT_EQ(engine->objectives(1, 1).owner, 0);

    // Assignment replaces the rout, so the one obstacle left is being out of command. That counts
    // only while the rule against detached melee is on, and switching the rule off lets the same
    // battalion take the hex.
    routed.flags = UnitFlag::OutOfCommand;
    engine->rules = OptionalRule::NoDetachedMelee;
    engine->UpdateObjectiveOwner(1, 1);
    EXPECT_EQ(engine->objectives(1, 1).owner, 0);
    engine->rules = 0;
    engine->UpdateObjectiveOwner(1, 1);
    EXPECT_EQ(engine->objectives(1, 1).owner, 1);
    EXPECT_EQ(engine->objectives(1, 1).flag, 0);

    // Moving in takes it too.
    engine->objectives(3, 3) = {4, 0, 0};
    Put(Hussards, 2, 2);
    UnitSelection selection = Select(2, 2, {1});
    engine->MoveSelectedUnits(selection, 3, 3);
    EXPECT_EQ(engine->objectives(3, 3).owner, 1);
    // The selection follows the units to the new hex, with positions counted in the stack there.
    EXPECT_EQ(selection.hex, Hex(3, 3));
    EXPECT_EQ(selection.positions[0], 1);
}

TEST_F(ChangesTest, RemovingUnitsFromAnExitHexScoresThem) {
    engine->victoryRates[0][0] = 2; // infantry of side 0
    // An exit hex has a negative value, and its score is kept by making that value more negative.
    engine->objectives(4, 4) = {-1, 1, 0};
    Put(Ligne, 4, 4).strength = 500;
    Put(Briand, 4, 4);
    engine->RemoveSelectedFromMap(Select(4, 4, {1, 2}));
    EXPECT_TRUE(engine->stacks(4, 4).IsEmpty());
    EXPECT_EQ(ListCount(engine->removed), 2);
    // The 500 men at rate 2 score 500 * 2 / 25 = 40, so the value goes from -1 to -41. The leader
    // adds nothing.
    EXPECT_EQ(engine->objectives(4, 4).value, -1 - 500 * 2 / 25);

    // An exit hex of the other force keeps its value.
    engine->objectives(3, 3) = {-1, 0, 0};
    Put(Ligne, 3, 3);
    engine->RemoveSelectedFromMap(Select(3, 3, {1}));
    EXPECT_EQ(engine->objectives(3, 3).value, -1);
}

TEST_F(ChangesTest, StackOrderAndPositions) {
    for (const char* path : {Briand, Ligne, Hussards, Batterie}) {
        Put(path, 1, 1).facing = Direction::Down;
    }
    // Given out of stack order on purpose: the commands place the units in the order of the
    // selection, so the hussars at 3 come before the leader at 1.
    UnitSelection selection = Select(1, 1, {3, 1});
    engine->MoveSelectedToBottom(selection);
    // The two units left behind close up to positions 1 and 2, and the moved ones follow as 3 and
    // 4.
    EXPECT_EQ(At(*engine, 1, 1, 3).item, Record(*engine, Hussards));
    EXPECT_EQ(At(*engine, 1, 1, 4).item, Record(*engine, Briand));
    EXPECT_EQ(selection.Size(), 2);
    EXPECT_EQ(selection.positions[0], 3);
    EXPECT_EQ(selection.positions[1], 4);

    // The selection was rewritten by the first move, so it can be passed on without being built
    // again.
    engine->MoveSelectedToTop(selection);
    EXPECT_EQ(At(*engine, 1, 1, 1).item, Record(*engine, Hussards));
    EXPECT_EQ(At(*engine, 1, 1, 2).item, Record(*engine, Briand));
    EXPECT_EQ(At(*engine, 1, 1, 3).item, Record(*engine, Ligne));
    EXPECT_EQ(selection.positions[0], 1);
    EXPECT_EQ(selection.positions[1], 2);

    // Counted from their facing, each unit stands at its own side of the hex.
    EXPECT_EQ(At(*engine, 1, 1, 1).position, Direction(Direction::Down));
    // The places run clockwise from the facing: Down, DownLeft, UpLeft, Up. The fourth unit
    // therefore stands opposite the first.
    EXPECT_EQ(At(*engine, 1, 1, 2).position, Direction(Direction::DownLeft));
    EXPECT_EQ(At(*engine, 1, 1, 4).position, Direction(Direction::Up));
    engine->ChangePositionReversed(Select(1, 1, {1}));
    EXPECT_EQ(At(*engine, 1, 1, 1).position, Direction(Direction::UpRight));
}

TEST_F(ChangesTest, SelectionsFromOutsideStayInBounds) {
    UnitSelection selection;
    for (int i = 0; i < UnitSelection::Capacity; ++i) {
        EXPECT_TRUE(selection.Add(1));
    }
    EXPECT_FALSE(selection.Add(1));
    // Positions start at 1, so 0 is refused even when there is room.
    EXPECT_FALSE(UnitSelection().Add(0));
    // The count is an open field that may hold any number, so loops have to go by Size, which cuts
    // it to the range from 0 to Capacity.
    selection.count = 100000;
    EXPECT_EQ(selection.Size(), UnitSelection::Capacity);
    selection.count = -5;
    EXPECT_EQ(selection.Size(), 0);

    // Positions past the stack, repeated or not positive are ignored; a hex
    // off the map selects nothing.
    UnitState& unit = Put(Ligne, 1, 1);
    UnitSelection odd = Select(1, 1, {7, 1, 1});
    // Written straight into the array, because the values are meant to get past the checks in Add.
    // The command then meets 7, 1 and -4, of which 1 names a unit.
    odd.positions[2] = -4;
    odd.count = 3;
    engine->AboutFaceSelected(odd);
    // One turn takes the unit from Up to Down; a second one would have brought it back.
    EXPECT_EQ(unit.facing, Direction(Direction::Down));
    engine->MoveSelectedUnits(odd, 2, 2);
    EXPECT_EQ(ListCount(engine->stacks(2, 2)), 1);
    // Moving rewrites the selection, which also clears out the positions that matched nothing.
    EXPECT_EQ(odd.Size(), 1);

    UnitSelection offMap(Hex(40, -2));
    offMap.count = 200;
    engine->ChangeFormation(offMap);
    engine->ChangeSkirmishOrSquadron(offMap, false, 4, 4, 400, 600);
    engine->MoveSelectedToTop(offMap);
    engine->RemoveSelectedFromMap(offMap);
    // With no units selected the two questions answer differently: charging needs at least one
    // unit that does, while the question about leaders asks that no other kind be present.
    EXPECT_FALSE(engine->AllSelectedCharging(offMap));
    EXPECT_TRUE(engine->AllSelectedLeaders(offMap));
}

TEST_F(ChangesTest, SelectionQueries) {
    Put(Briand, 1, 1);
    UnitState& hussars = Put(Hussards, 1, 1);
    UnitState& line = Put(Ligne, 1, 1);
    const UnitSelection all = Select(1, 1, {1, 2, 3});
    EXPECT_FALSE(engine->AllSelectedCharging(all));
    engine->SetSelectedCharging(all);
    // The leader does not stand in the way of the others: the selection counts as charging
    // although he cannot charge himself.
    EXPECT_TRUE(engine->AllSelectedCharging(all));
    EXPECT_FALSE(engine->AllSelectedCharging(Select(1, 1, {1}))); // leaders alone never charge
    EXPECT_TRUE(engine->AllSelectedLeaders(Select(1, 1, {1})));
    EXPECT_TRUE(engine->AllSelectedLeadersCavalryOrSupply(Select(1, 1, {1, 2})));
    EXPECT_FALSE(engine->AllSelectedLeadersCavalryOrSupply(all));
    EXPECT_TRUE(engine->AnySelectedMountedCavalry(all));
    EXPECT_FALSE(engine->AllSelectedInColumn(all));
    // The leader and the mounted hussars both carry the column flag; the battalion in line is what
    // made the answer false above.
    EXPECT_TRUE(engine->AllSelectedInColumn(Select(1, 1, {1, 2})));
    EXPECT_FALSE(engine->NoneSelectedInColumn(all));
    EXPECT_TRUE(engine->NoneSelectedInColumn(Select(1, 1, {3})));
    EXPECT_FALSE(engine->AnySelectedInfantryDisordered(all));
    line.flags |= UnitFlag::Disordered;
    EXPECT_TRUE(engine->AnySelectedInfantryDisordered(all));
    EXPECT_FALSE(engine->AllSelectedDisordered(all));
    hussars.flags |= UnitFlag::Routed;
    // A rout counts as disorder here: the battalion is disordered, the hussars are routed, and the
    // leader is passed over.
    EXPECT_TRUE(engine->AllSelectedDisordered(all));
    // Disordered and routed troops still count as formed; a selection holding just the leader does
    // not.
    EXPECT_FALSE(engine->SelectionLacksFormedTroops(all));
    EXPECT_TRUE(engine->SelectionLacksFormedTroops(Select(1, 1, {1})));
}

TEST_F(ChangesTest, SingleUnitChanges) {
    // Two kinds of work that a unit gives up when it routs or is disordered, as both rows expect
    // these flags to be gone.
    constexpr std::uint32_t Busy = UnitFlag::MakingBreastworks | UnitFlag::RepairingBridge;
    struct Case {
        const char* name;
        const char* path;
        std::uint32_t flags;
        std::uint32_t flags2;
        // A plain function pointer, so a row can name a function directly. DisorderUnit takes a
        // second argument and is wrapped in a lambda, which must capture nothing to convert.
        void (*change)(UnitState&);
        std::uint32_t expectFlags;
        std::uint32_t expectFlags2;
        // The facing changes in one row: a first rout turns the unit round from Up to Down, while
        // a unit already routed keeps its facing.
        Direction expectFacing;
    } cases[] = {
        {"rout", Ligne, UnitFlag::Square | UnitFlag::Disordered | UnitFlag::Fixed | Busy,
         UnitFlag::NewDisorder2, Changes::RoutUnit, UnitFlag::Routed | UnitFlag::Column, 0,
         Direction::Down},
        {"rout again", Ligne, UnitFlag::Routed | UnitFlag::Fired, 0, Changes::RoutUnit,
         UnitFlag::Routed | UnitFlag::Column | UnitFlag::Fired, 0, Direction::Up},
        {"leaders never rout", Briand, UnitFlag::Column, 0, Changes::RoutUnit, UnitFlag::Column, 0,
         Direction::Up},
        {"disorder", Ligne, Busy, 0, [](UnitState& u) { Changes::DisorderUnit(u, true); },
         UnitFlag::Disordered, UnitFlag::NewDisorder2, Direction::Up},
        {"disorder routed", Ligne, UnitFlag::Routed, 0,
         [](UnitState& u) { Changes::DisorderUnit(u, true); }, UnitFlag::Routed, 0, Direction::Up},
        {"undisorder", Ligne, UnitFlag::Disordered, UnitFlag::NewDisorder2, Changes::UndisorderUnit,
         0, 0, Direction::Up},
        {"rally", Hussards, UnitFlag::Routed, 0, Changes::RallyUnit,
         UnitFlag::Column | UnitFlag::Disordered, 0, Direction::Up},
        {"rally guns", Batterie, UnitFlag::Routed, 0, Changes::RallyUnit, 0, 0, Direction::Up},
        {"uncrew", Batterie, UnitFlag::Routed | UnitFlag::Disordered, UnitFlag::NewDisorder2,
         Changes::UncrewBattery, UnitFlag::Uncrewed, 0, Direction::Up},
        {"recrew", Batterie, UnitFlag::Uncrewed, 0, Changes::RecrewBattery, 0, 0, Direction::Up},
    };
    for (const Case& c : cases) {
        // The unit is made from its record and stands in no stack, so the changes have to work
        // without looking at a map.
        UnitState unit(Record(*engine, c.path));
        unit.flags |= c.flags;
        unit.flags2 = c.flags2;
        c.change(unit);
        // The whole flag word is compared, so a flag left over fails as surely as a missing one.
        // The routed battalion has to lose Square, Disordered and Fixed, but Fired survives a
        // rout.
        EXPECT_EQ(unit.flags, c.expectFlags) << c.name;
        EXPECT_EQ(unit.flags2, c.expectFlags2) << c.name;
        EXPECT_EQ(unit.facing, c.expectFacing) << c.name;
    }
}

} // namespace
