// The next-unit scan of the shell, and the extents and script dates of the
// organisations that the map display draws.
#include <gtest/gtest.h>

#include <vector>

#include "src/Units/AIScriptOrder.h"
#include "tests/support/MeleeBattle.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::kRulesOrderOfBattle;
using testing_support::MakeRulesBattle;
using testing_support::Place;
using testing_support::Record;
using testing_support::SetTurn;

// Steps the engine's next-unit scan forward or back and checks which hexes it stops at, then
// checks the extents and script lookups that the map display draws from. Successive calls work
// together through scanCursor: each resumes from the hex the cursor holds, and an unset cursor
// starts a pass from the end of the map that suits the direction. Tests therefore unset the cursor
// before changing direction or phase. The extents tests share one fixture, whose placed units, one
// reinforcement and five script orders supply the expected numbers.
std::vector<Hex> Scan(Control& engine, bool forward, int steps) {
    std::vector<Hex> hexes;
    for (int i = 0; i < steps; ++i) {
        // The unset hex that ends a pass is stored like the others, so the result also shows where
        // the scan wraps round.
        hexes.push_back(forward ? engine.NextActiveHex(true) : engine.PreviousActiveHex(true));
    }
    return hexes;
}

// The hexes a scan without the moving flag stops at, up to its end (10 at most).
std::vector<Hex> ScanToEnd(Control& engine) {
    std::vector<Hex> found;
    // The cap ends the loop even if the scan never comes back unset. A full pass needs an unset
    // cursor on entry, and the loop normally leaves it unset again.
    for (Hex hex = engine.NextActiveHex(false); hex != Hex() && found.size() < 10;
         hex = engine.NextActiveHex(false)) {
        found.push_back(hex);
    }
    return found;
}

// Three of the five units must be passed over: the Fixed one, the one whose value20 is 3 and the
// other side's. That leaves (1, 0) and (2, 1).
TEST(ScenarioScanTest, TheMovementScanStopsAtUnitsThatCanStillMove) {
    auto engine = MakeRulesBattle(4, 3, kRulesOrderOfBattle);
    SetTurn(*engine, 0, 0);
    Place(*engine, "1.2", 0, 1).flags |= UnitFlag::Fixed;
    Place(*engine, "1.3", 1, 0);
    Place(*engine, "1.4", 1, 2).value20 = 3;
    Place(*engine, "2.1", 2, 1);
    Place(*engine, "5.2", 3, 0); // the other side's
    // Columns first, top to bottom; past the last hex the scan is unset and
    // starts again.
    EXPECT_EQ(Scan(*engine, true, 4), (std::vector<Hex>{Hex(1, 0), Hex(2, 1), Hex(), Hex(1, 0)}));
    // The fourth forward step stopped at (1, 0), so without this the backward scan would begin
    // there instead of at the far end of the map.
    engine->scanCursor = Hex();
    EXPECT_EQ(Scan(*engine, false, 4), (std::vector<Hex>{Hex(2, 1), Hex(1, 0), Hex(), Hex(2, 1)}));
    // From a cursor in the middle of a column.
    engine->scanCursor = Hex(1, 1);
    // The unit at (1, 2) comes next in this column but has value20 at 3, so the scan goes on to
    // column 2.
    EXPECT_EQ(engine->NextActiveHex(true), Hex(2, 1));
    // The forward step moved the cursor to (2, 1), so it is put back before the other direction is
    // tried.
    engine->scanCursor = Hex(1, 1);
    EXPECT_EQ(engine->PreviousActiveHex(true), Hex(1, 0));
}

// Checks both an empty map and one that holds just an enemy unit. The search must end after one
// pass instead of circling for a unit that is not there.
TEST(ScenarioScanTest, NoUnitToActGivesNoHexOnAnyMap) {
    auto engine = MakeRulesBattle(3, 3, kRulesOrderOfBattle);
    SetTurn(*engine, 0, 0);
    EXPECT_EQ(engine->NextActiveHex(true), Hex());
    EXPECT_EQ(engine->PreviousActiveHex(true), Hex());
    Place(*engine, "5.2", 1, 1);
    EXPECT_EQ(engine->NextActiveHex(true), Hex());
}

TEST(ScenarioScanTest, TheCursorIsUnsetByANewStateAndItsReset) {
    auto engine = MakeRulesBattle(3, 3, kRulesOrderOfBattle);
    SetTurn(*engine, 0, 0);
    Place(*engine, "1.2", 1, 1);
    // The scan has to find the unit first, so that the cursor is set and the reset has something
    // to undo.
    ASSERT_EQ(engine->NextActiveHex(true), Hex(1, 1));
    engine->ResetState();
    EXPECT_EQ(engine->scanCursor, Hex());
}

TEST(ScenarioScanTest, AResetEmptiesTheBattleAndItsDeclaredMelee) {
    auto engine = MakeRulesBattle(3, 3, kRulesOrderOfBattle);
    SetTurn(*engine, 0, 0);
    Place(*engine, "1.2", 1, 1);
    engine->title = "Battle";
    engine->defendingHex = Hex(1, 1);
    engine->ResetState();
    EXPECT_TRUE(engine->stacks(1, 1).IsEmpty());
    EXPECT_EQ(engine->title, "");
    EXPECT_EQ(engine->defendingHex, Hex());
}

// The melee support class supplies the battle, its named hexes and the helpers that place units
// and declare a melee.
class MeleeScanTest : public testing::Test, public testing_support::MeleeBattle {};

// To find units able to attack, the scan has to consider other melees while one is already
// declared. This test holds it to leaving that declaration untouched, whichever way it runs.
TEST_F(MeleeScanTest, TheMeleeScanFindsAttackersAndKeepsTheDeclaredMelee) {
    SetTurn(*engine, 0, 3);
    Defender("3.2");
    Attacker("1.2");
    ASSERT_EQ(Declare(), "");
    // Guns next to the enemy cannot attack; infantry far from it has nobody
    // to attack.
    Put("1.6", Hex(6, 1), Direction::Up);
    Put("3.3", Hex(6, 0), Direction::Down);
    Put("1.3", Hex(0, 7), Direction::Up);
    // Taken after the last unit is placed, so that a later difference can come from the scan
    // alone.
    const std::string declared = State();
    const int attack = engine->effectiveAttack;
    const std::vector<Hex> found = ScanToEnd(*engine);
    EXPECT_EQ(found, std::vector<Hex>{H});
    // The melee being declared, its marks and its forces are as they were.
    EXPECT_EQ(State(), declared);
    EXPECT_EQ(engine->defendingHex, D);
    EXPECT_EQ(engine->effectiveAttack, attack);
    // The forward pass ended unset, so this backward step starts from the far end and must still
    // reach the same hex.
    EXPECT_EQ(engine->PreviousActiveHex(false), H);
    EXPECT_EQ(State(), declared);
}

class ExtentsTest : public testing::Test {
protected:
    ExtentsTest() : engine(MakeRulesBattle(9, 9, kRulesOrderOfBattle)) {
        Place(*engine, "1.1", 3, 3); // commands the brigade
        Place(*engine, "1.2", 1, 1);
        Place(*engine, "1.3", 5, 2);
        // This unit is not on the map. It waits as a reinforcement with (7, 7) as its hex, which
        // lets the tests show that extents cover such units too.
        ReinforcementEntry entry;
        entry.stack.hex = Hex(7, 7);
        ListAppend(entry.stack.units, UnitState(Record(*engine, "2.1")));
        ListAppend(engine->reinforcements, entry);
        engine->aiScripts.resize(1);
        engine->aiScriptSelected = 0;
        // The orders are deliberately not in time order: the fifth has the earliest hour. They mix
        // a formation, its subordinate and the other side's item, and the tests refer to them by
        // position, counted from 1.
        AddOrder("1", 9, Hex(1, 1));
        AddOrder("1.2", 10, Hex(2, 2));
        AddOrder("5", 9, Hex(6, 6));
        AddOrder("1", 11, Hex(3, 3));
        AddOrder("2", 8, Hex(7, 7));
    }

    // The orders differ in item, hour and target. The reference returned is to the copy held in
    // the script's list, not to the local order.
    AIScriptOrder& AddOrder(const char* path, int hour, const Hex& target) {
        AIScriptOrder order;
        order.item = Record(*engine, path);
        order.date = Date(1811, 6, 17, hour, 0);
        order.target = target;
        return ListAppend(engine->aiScripts[0].orders, order)->value;
    }

    const AIScriptOrder& Order(int n) { return ListAt(engine->aiScripts[0].orders, n)->value; }

    std::unique_ptr<Control> engine;
};

TEST_F(ExtentsTest, RectanglesAndTheCommandersHex) {
    List<ItemExtent> extents;
    for (const char* path : {"1", "1.2", "2", "5"}) {
        ListAppend(extents, ItemExtent(Record(*engine, path)));
    }
    engine->ComputeItemExtents(extents);
    engine->ComputeItemExtents(extents); // afresh, not widened twice

    const ItemExtent& brigade = ListAt(extents, 1)->value;
    // The brigade's units stand at (3, 3), (1, 1) and (5, 2), so columns run from 1 to 5 and rows
    // from 1 to 3.
    EXPECT_EQ(brigade.rect, (HexRect{1, 5, 1, 3}));
    EXPECT_EQ(brigade.last, Hex(3, 3));
    EXPECT_EQ(ListAt(extents, 2)->value.rect, (HexRect{1, 1, 1, 1}));
    EXPECT_EQ(ListAt(extents, 3)->value.rect, (HexRect{7, 7, 7, 7}));
    // Nothing of this formation is placed or due as a reinforcement, so its rectangle stays empty.
    EXPECT_TRUE(ListAt(extents, 4)->value.rect.IsEmpty());

    // The middle of the brigade's rectangle would be (3, 2), so (3, 3) shows that the commander's
    // hex comes first. "5" is listed but has an empty rectangle, and "1.3" is on the map but has
    // no entry in the list, so both give an unset hex.
    const struct {
        const char* path;
        Hex location;
    } cases[] = {
        {"1", Hex(3, 3)}, {"1.2", Hex(1, 1)}, {"2", Hex(7, 7)}, {"5", Hex()}, {"1.3", Hex()}};
    for (const auto& c : cases) {
        EXPECT_EQ(Scenario::ItemLocation(extents, Record(*engine, c.path)), c.location) << c.path;
    }
}

TEST_F(ExtentsTest, ItemLocationTakesTheMiddleOfTheRectangle) {
    List<ItemExtent> extents;
    ItemExtent extent(Record(*engine, "2"));
    extent.rect = HexRect{2, 7, 1, 4};
    ListAppend(extents, extent);
    // Integer means round down: (2 + 7) / 2 is 4 and (1 + 4) / 2 is 2.
    EXPECT_EQ(Scenario::ItemLocation(extents, Record(*engine, "2")), Hex(4, 2));
}

TEST_F(ExtentsTest, OneEntryPerScriptItemOfTheSide) {
    List<ItemExtent> extents;
    ListAppend(extents, ItemExtent(Record(*engine, "2")));
    engine->CollectScriptItems(0, extents);
    std::vector<std::string> paths;
    for (const ItemExtent& extent : extents) {
        paths.push_back(engine->orderOfBattle.ItemPath(extent.item));
    }
    // The entry already present stays first and is not repeated. The second order for "1" adds
    // nothing, and "5" is left out because it belongs to the other side.
    EXPECT_EQ(paths, (std::vector<std::string>{"2", "1", "1.2"}));
}

TEST_F(ExtentsTest, ScriptHexesAndDatesOfAnItemAndItsSuperiors) {
    // What the lookup gives when no later order applies; it lies before every order in the
    // fixture.
    const Date none(1850, 1, 1, 12, 0);
    // An order is matched with others for its own item or a superior, not a subordinate. The order
    // for "1" at 11:00 therefore goes back to (1, 1) from 9:00 and passes over the 10:00 order for
    // "1.2", whose target is (2, 2).
    const struct {
        int order;
        int side;
        Hex previous;
        Date next;
    } cases[] = {
        {2, 0, Hex(1, 1), Date(1811, 6, 17, 11, 0)}, // 1.2 at 10:00
        {1, 0, Hex(), Date(1811, 6, 17, 11, 0)},     // 1 at 9:00
        {4, 0, Hex(1, 1), none},                     // 1 at 11:00
        {5, 0, Hex(), none},                         // 2 at 8:00
        {3, 1, Hex(), none},                         // 5 at 9:00
        {2, 1, Hex(), none},                         // the other side's orders only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "order " << c.order << " side " << c.side);
        EXPECT_EQ(engine->PreviousScriptHex(c.side, Order(c.order)), c.previous);
        EXPECT_EQ(engine->NextScriptDate(c.side, Order(c.order)), c.next);
    }
}

class FireScanTest : public testing::Test, public testing_support::MeleeBattle {
protected:
    Hex Beside(Direction d) const {
        Hex n;
        engine->Neighbour(d, D.x, D.y, n);
        return n;
    }
};

TEST_F(FireScanTest, TheFireScanStopsAtUnitsThatCanFireAtAnEnemy) {
    Defender("3.2");
    Attacker("1.2");
    // Beside the enemy: a leader alone, a battery with ammunition, a
    // battalion that has fired; far from any enemy, a battalion.
    Put("1.1", Beside(Direction::UpLeft), Direction::DownRight);
    // Like the leader and the battalion that has fired, the battery faces back towards D, so
    // facing is not what tells these three apart.
    Put("1.6", Beside(Direction::UpRight), Direction::DownLeft);
    Put("1.7", Beside(Direction::DownLeft), Direction::UpRight, UnitFlag::Fired);
    Put("1.3", Hex(7, 0), Direction::Down);
    engine->ammunition[1] = 100; // the French guns'
    // In the Movement phase without the moving flag, and in both fire phases.
    for (const int phase : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "phase " << phase);
        SetTurn(*engine, 0, phase);
        // The backward step of the previous phase left the cursor on the battery's hex; a forward
        // scan from there would miss H.
        engine->scanCursor = Hex();
        const std::vector<Hex> found = ScanToEnd(*engine);
        // H (column 3) before the battery's hex (column 4).
        EXPECT_EQ(found, (std::vector<Hex>{H, Beside(Direction::UpRight)}));
        engine->scanCursor = Hex();
        EXPECT_EQ(engine->PreviousActiveHex(false), Beside(Direction::UpRight));
    }
}

} // namespace
