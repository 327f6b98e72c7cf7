/*
 * Drives the replacement of lost leaders, the elimination of units and the marking of spotted
 * hexes on small maps, and checks report text, unit flags and counters together. The fixture
 * builds a fresh engine for each test. A replacement test first places units and then either
 * records a loss and calls ReplaceLeaders, which works through the recorded losses of a side, or
 * hands one LostLeader straight to ReplaceLeader, which reports without the heading. The fog tests
 * use a derived engine whose virtual answers the test controls, so the spotting rules can be tried
 * without a computer player.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "src/Base/MapCell.h"
#include "src/Units/ItemExtent.h"
#include "src/Units/Leader.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/OrderOfBattleFile.h"
#include "tests/support/DivisionBattle.h"
#include "tests/support/SmallBattle.h"

using testing_support::kDivisionOrderOfBattle;
using testing_support::MakeSmallBattle;
using testing_support::Place;
using testing_support::Record;

namespace {

// Each path gives positions in the order of battle, level by level. Roux, Ligne4 and Ligne5 share
// brigade 1.2; Lenoir, Ligne6 and Petit share 1.3; Duval stands directly under division 1. Paths
// that begin with 2 belong to side 1.
constexpr const char* Duval = "1.1";
constexpr const char* Roux = "1.2.1";
constexpr const char* Ligne4 = "1.2.2";
constexpr const char* Ligne5 = "1.2.3";
constexpr const char* Lenoir = "1.3.1";
constexpr const char* Ligne6 = "1.3.2";
constexpr const char* Petit = "1.3.3";
constexpr const char* Hale = "2.1";
constexpr const char* Coldstream = "2.2";

constexpr const char* Heading = "***** Leaders that have been replaced *****\n";
// Tests mask with this and compare with the whole value, so a leader who got just one of the two
// flags fails.
constexpr std::uint32_t TakesCommand = UnitFlag::Column | UnitFlag::AttachedLeader;

// Copies the list into a vector so one comparison covers length, content and order.
std::vector<Hex> Hexes(const List<Hex>& list) {
    return {list.begin(), list.end()};
}

class ReplaceTest : public ::testing::Test {
protected:
    std::unique_ptr<Control> engine = MakeSmallBattle(8, 6, kDivisionOrderOfBattle);
    List<Hex> hexes;

    UnitState& Put(const char* path, int x, int y) { return Place(*engine, path, x, y); }
    // Records the loss from a fresh UnitState without placing the leader on the map, so no stack
    // has to be emptied first.
    void Lose(const char* path, int x, int y) {
        engine->RecordLostLeader(UnitState(Record(*engine, path)), x, y, LostLeader::Killed);
    }
    // List positions count from 1, so LostAt(1) is the loss recorded first.
    const LostLeader& LostAt(int n) { return ListAt(engine->lostLeaders, n)->value; }
};

TEST_F(ReplaceTest, BrigadeCommanderIsReplacedByTheBrigadesOtherLeader) {
    Put(Ligne6, 4, 3);
    // The reference stays in use after the replacement: Petit is promoted where he stands, and the
    // new flags must show in this same unit.
    UnitState& petit = Put(Petit, 4, 3);
    Lose(Lenoir, 2, 2);

    EXPECT_EQ(engine->ReplaceLeaders(0, hexes),
              CharString(Heading) + "General Lenoir with Colonel Petit at (4, 3)\n");
    EXPECT_EQ(petit.flags & TakesCommand, TakesCommand);
    EXPECT_TRUE(petit.IsCommandingLeader());
    EXPECT_TRUE(LostAt(1).replaced);
    EXPECT_EQ(Hexes(hexes), std::vector<Hex>{Hex(4, 3)});
    // Once replaced, never again.
    EXPECT_EQ(engine->ReplaceLeaders(0, hexes), CharString());
}

TEST_F(ReplaceTest, BrigadeWithoutLeaderGetsAColonelInItsNearestHex) {
    // Distance 1 from (3, 3): (3, 4) below, (4, 3) down-right (found later),
    // (2, 3) held by the enemy, (3, 2) of the other brigade.
    Put(Ligne4, 0, 0);
    // This battalion should win the search. Its facing is set to something recognisable because
    // the new colonel takes it over.
    UnitState& nearest = Put(Ligne5, 3, 4);
    nearest.facing = Direction::DownLeft;
    Put(Ligne4, 4, 3);
    Put(Coldstream, 2, 3);
    Put(Ligne5, 2, 3);
    Put(Ligne6, 3, 2);

    LostLeader lost;
    lost.unit = UnitState(Record(*engine, Roux));
    lost.hex = Hex(3, 3);
    // ReplaceLeader is called directly, so lostLeaders plays no part and the text has no heading.
    EXPECT_EQ(engine->ReplaceLeader(lost, 3, 3, hexes),
              CharString("General Roux with Col. Anonymous at (3, 4)\n"));
    const List<UnitState>& stack = engine->stacks(3, 4);
    ASSERT_EQ(ListCount(stack), 2);
    // The colonel goes to the front of the stack, ahead of the battalion that was already there.
    const UnitState& colonel = ListAt(stack, 1)->value;
    // The anonymous colonel keeps the record of the leader he stands in for. Only the
    // AnonymousLeader flag changes the name shown, so code that reads the item alone would still
    // find Roux.
    EXPECT_EQ(colonel.item, Record(*engine, Roux));
    EXPECT_EQ(colonel.flags, UnitFlag::AnonymousLeader | UnitFlag::Column);
    EXPECT_EQ(colonel.facing, Direction(Direction::DownLeft));
    EXPECT_EQ(CommanderName(colonel), CharString("Col. Anonymous"));
    EXPECT_EQ(Hexes(hexes), std::vector<Hex>{Hex(3, 4)});
}

TEST_F(ReplaceTest, DivisionCommanderIsReplacedByTheBestBrigadierWhoseBrigadeIsFilledInTurn) {
    Put(Roux, 1, 1);
    Put(Ligne4, 1, 1);
    UnitState& lenoir = Put(Lenoir, 6, 5);
    // Set beforehand to show that taking command clears it; the mask in the check below includes
    // this flag for that reason.
    lenoir.flags |= UnitFlag::OutOfCommand;
    Put(Ligne6, 6, 5);
    UnitState& petit = Put(Petit, 6, 4);
    Lose(Duval, 4, 4);

    // One loss gives two lines: Lenoir moves up to the division, which leaves his own brigade
    // open, and Petit fills that. The -1 stands in place of a side number, and side 0's loss is
    // worked.
    EXPECT_EQ(engine->ReplaceLeaders(-1, hexes),
              CharString(Heading) + "General Duval with General Lenoir at (6, 5)\n"
                                    "General Lenoir with Colonel Petit at (6, 4)\n");
    EXPECT_EQ(lenoir.flags & (TakesCommand | UnitFlag::OutOfCommand), TakesCommand);
    // Lenoir's record is still 1.3.1, but as division commander his formation is now the division.
    EXPECT_EQ(lenoir.Formation(), Record(*engine, "1"));
    EXPECT_EQ(petit.flags & TakesCommand, TakesCommand);
    // The order matters in this comparison: the brigade's hex comes before the division's, the
    // reverse of the report.
    EXPECT_EQ(Hexes(hexes), (std::vector<Hex>{Hex(6, 4), Hex(6, 5)}));
}

TEST_F(ReplaceTest, EqualRatingsGoToTheNearerBrigadier) {
    // Brings Roux level with Lenoir, so that distance decides. From (4, 4), Roux at (3, 4) is one
    // hex away, while Lenoir at (7, 5) is three columns off.
    static_cast<Leader*>(Record(*engine, Roux))->strength = 4;
    Put(Lenoir, 7, 5);
    Put(Ligne6, 7, 5);
    Put(Petit, 7, 4);
    Put(Roux, 3, 4);
    Put(Ligne4, 2, 4);

    LostLeader lost;
    lost.unit = UnitState(Record(*engine, Duval));
    // Roux's brigade has no second leader, so the follow-up replacement creates a colonel with
    // Ligne4 at (2, 4).
    EXPECT_EQ(engine->ReplaceLeader(lost, 4, 4, hexes),
              CharString("General Duval with General Roux at (3, 4)\n"
                         "General Roux with Col. Anonymous at (2, 4)\n"));
}

TEST_F(ReplaceTest, NoOneLeftToCommandReportsNothing) {
    Put(Ligne6, 1, 1); // of the other brigade
    Lose(Roux, 3, 3);
    // The heading is written only when a replacement follows it, so the whole text is empty. The
    // record stays unreplaced and can be tried again later.
    EXPECT_EQ(engine->ReplaceLeaders(0, hexes), CharString());
    EXPECT_FALSE(LostAt(1).replaced);
    EXPECT_TRUE(hexes.IsEmpty());
}

TEST_F(ReplaceTest, OnlyTheSidesLostCommandersOnTheMapAreReplaced) {
    // Lenoir's brigade has both a battalion and a leader on the map, so only his position off the
    // map keeps him from being replaced.
    Put(Ligne6, 4, 3);
    Put(Petit, 4, 3);
    Put(Coldstream, 6, 1);
    Lose(Hale, 6, 0);  // the other side's
    Lose(Petit, 1, 1); // no commander: nothing to fill
    // The hex (-1, -1) marks a leader lost off the map.
    engine->RecordLostLeader(UnitState(Record(*engine, Lenoir)), -1, -1, LostLeader::Captured);
    EXPECT_EQ(engine->ReplaceLeaders(0, hexes), CharString());
    EXPECT_EQ(ListCount(engine->lostLeaders), 3);

    EXPECT_EQ(engine->ReplaceLeaders(1, hexes),
              CharString(Heading) + "General Hale with Col. Anonymous at (6, 1)\n");
    EXPECT_TRUE(LostAt(1).replaced);

    // A battle kept in the first file format drops a replaced record.
    Lose(Lenoir, 2, 2);
    // Lenoir's new loss makes four records. With this version his record is removed once he is
    // replaced, which leaves three; in the other versions it stays and is marked replaced.
    engine->writeVersion = 1;
    EXPECT_NE(engine->ReplaceLeaders(0, hexes), CharString());
    EXPECT_EQ(ListCount(engine->lostLeaders), 3);
}

TEST_F(ReplaceTest, EliminatingAHexRecordsItsLeadersButASelectionDoesNot) {
    Put(Roux, 2, 2);
    Put(Ligne4, 2, 2);
    engine->EliminateHex(2, 2);
    EXPECT_TRUE(engine->stacks(2, 2).IsEmpty());
    EXPECT_EQ(engine->losses[0], 600);
    EXPECT_EQ(engine->CasualtiesAt(2, 2, 1), 600);
    // The stack is divided on elimination: the battalion goes to eliminated and the leader to
    // lostLeaders, so each list gains one.
    ASSERT_EQ(ListCount(engine->eliminated), 1);
    EXPECT_EQ(ListAt(engine->eliminated, 1)->value.item, Record(*engine, Ligne4));
    ASSERT_EQ(ListCount(engine->lostLeaders), 1);
    EXPECT_EQ(LostAt(1).unit.item, Record(*engine, Roux));
    EXPECT_EQ(LostAt(1).hex, Hex(2, 2));
    EXPECT_EQ(LostAt(1).kind, LostLeader::Killed);

    Put(Roux, 3, 3);
    // A strength other than the 600 of Ligne4 lets the running total tell the two eliminations
    // apart: 600 + 200 = 800.
    Put(Ligne5, 3, 3).strength = 200;
    Put(Ligne4, 3, 3);
    UnitSelection selection(Hex(3, 3));
    // Positions count from 1 and are added out of order. Roux is 1 and Ligne5 is 2, so Ligne4 at 3
    // must be the unit that remains.
    selection.Add(2);
    selection.Add(1);
    engine->EliminateSelected(selection);
    ASSERT_EQ(ListCount(engine->stacks(3, 3)), 1);
    EXPECT_EQ(ListAt(engine->stacks(3, 3), 1)->value.item, Record(*engine, Ligne4));
    EXPECT_EQ(engine->losses[0], 800);
    EXPECT_EQ(ListCount(engine->eliminated), 2);
    // Roux was in the selection and has left the stack, yet the count is still the one from
    // EliminateHex.
    EXPECT_EQ(ListCount(engine->lostLeaders), 1);
}

// An engine whose computer players' fog of war the test sets, and which
// notes the spotting it is asked for.
class FogEngine : public Control {
public:
    bool fog[2] = {false, false};
    std::vector<Hex> spottedFrom;

    // The range test keeps an index such as -1 away from the two-element array.
    bool IsAIFogOfWar(int side) const override { return (side == 0 || side == 1) && fog[side]; }
    bool IsOpponentAIFogOfWar(int side) const override { return IsAIFogOfWar(OtherSide(side)); }
    // Notes the call instead of spotting, so marks found in the grid come from the method under
    // test alone.
    void SpotFromHex(const Hex& hex, int, int range) override {
        EXPECT_EQ(range, 6);
        spottedFrom.push_back(hex);
    }
};

std::unique_ptr<FogEngine> MakeFogEngine() {
    auto engine = std::make_unique<FogEngine>();
    engine->ResizeMap(6, 5);
    std::istringstream in(kDivisionOrderOfBattle);
    std::string error;
    // A fatal ASSERT needs a function that returns void, so a failed read is only reported here
    // and the engine is still returned.
    EXPECT_TRUE(ReadOrderOfBattle(in, engine->orderOfBattle, &error)) << error;
    engine->AllocateGrids();
    return engine;
}

// Level 2 needs both the Phases rule and the opponent's fog of war; with either one lacking the
// mark is 1. Whether the hex holds a unit makes no difference, and a hex already at level 1 stays
// there.
TEST(UnknownTest, MarkSpottedUnderTheOpponentsFogOfWar) {
    struct Case {
        const char* name;
        std::uint32_t rules;
        bool opponentFog;
        bool held;       // the hex holds a British unit
        int seenAlready; // side 0's level of the hex before
        int expected;
    } cases[] = {
        {"plain", 0, true, true, 0, 1},
        {"no fog", OptionalRule::Phases, false, true, 0, 1},
        {"fog", OptionalRule::Phases, true, true, 0, 2},
        {"fog, empty hex", OptionalRule::Phases, true, false, 0, 2},
        {"fog, already seen", OptionalRule::Phases, true, true, 1, 1},
    };
    for (const Case& c : cases) {
        auto engine = MakeFogEngine();
        engine->rules = c.rules;
        engine->fog[1] = c.opponentFog;
        if (c.held) {
            Place(*engine, Coldstream, 2, 2);
        }
        engine->spotted[0](2, 2) = c.seenAlready;
        engine->MarkSpotted(2, 2, 0);
        EXPECT_EQ(engine->spotted[0](2, 2), c.expected) << c.name;
        EXPECT_EQ(engine->spotted[1](2, 2), 0) << c.name;
    }

    auto engine = MakeFogEngine();
    engine->side = 1;
    // Side -1 means the side to move, which was just set to 1.
    engine->MarkSpotted(3, 3, -1);
    EXPECT_EQ(engine->spotted[1](3, 3), 1);
}

TEST(UnknownTest, SpotAdjacentEnemiesOnlyUnderTheOpponentsFogOfWar) {
    auto engine = MakeFogEngine();
    // Around (2, 2) (an even column): enemies Up at (2, 1) and Down at (2, 3),
    // a friend Up-Left at (1, 2).
    Place(*engine, Coldstream, 2, 1);
    Place(*engine, Coldstream, 2, 3);
    Place(*engine, Ligne4, 1, 2);
    // The height on the Down side hides (2, 3), so of the two enemies only the one at (2, 1) can
    // be seen.
    engine->SetFeatureSymmetric(2, 2, Direction::Down, kHigh);

    engine->SpotAdjacentEnemies(2, 2, 0);
    EXPECT_EQ(engine->spotted[0](2, 1), 0);
    EXPECT_TRUE(engine->spottedFrom.empty());

    engine->fog[1] = true;
    engine->SpotAdjacentEnemies(2, 2, 0);
    EXPECT_EQ(engine->spotted[0](2, 1), 1);
    EXPECT_EQ(engine->spotted[0](2, 3), 0); // behind the heights
    EXPECT_EQ(engine->spotted[0](1, 2), 0);
    // Further spotting is asked for once, from the unit's own hex and not from the enemy's.
    EXPECT_EQ(engine->spottedFrom, std::vector<Hex>{Hex(2, 2)});
}

TEST(ItemExtentTest, AddWidensTheRectangleAndKeepsTheLastHex) {
    ItemExtent extent(nullptr);
    EXPECT_TRUE(extent.rect.IsEmpty());
    EXPECT_EQ(extent.last, Hex());
    extent.Add(Hex(4, 2));
    EXPECT_EQ(extent.rect, (HexRect{4, 4, 2, 2}));
    extent.Add(Hex(1, 5));
    extent.Add(Hex(3, 3));
    // The rectangle holds the lowest and highest x, then the lowest and highest y. Adding (1, 5)
    // to {4, 4, 2, 2} gives {1, 4, 2, 5}; (3, 3) lies inside it and changes only the last hex.
    EXPECT_EQ(extent.rect, (HexRect{1, 4, 2, 5}));
    EXPECT_EQ(extent.last, Hex(3, 3));
}

} // namespace
