/*
 * Checks how units are added up into the strength, mix, extent and commander of an organisation,
 * and how an order book carries those sums into its orders. Units are built from the records of a
 * small battle, given flags and fatigue, and handed to AddUnit with a hex. Two tests drive a
 * summary directly; the last goes through AIOrderBook, where Refresh has to run before superiors
 * and orders show the sums from below.
 */
#include <gtest/gtest.h>

#include "src/Ai/AIOrderBook.h"
#include "src/Ai/OrgSummary.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::MakeSmallBattle;
using testing_support::Record;

UnitState Unit(const Control& engine, const char* path, std::uint32_t flags = 0, int fatigue = 0) {
    UnitState unit(Record(engine, path));
    unit.flags = flags;
    unit.value16 = fatigue;
    return unit;
}

TEST(OrgSummaryTest, EffectiveStrengthByOrderAndFatigue) {
    auto engine = MakeSmallBattle(8, 8);
    // The strength stays the full figure whatever state the unit is in, while effective is cut by
    // it. The cuts multiply: 0x1000 halves 600 to 300, 450 fatigue points halve it too, and both
    // together leave 150. At 600 points nothing is left. A battery of 200 stands for 8 guns.
    struct Case {
        const char* why;
        const char* path;
        std::uint32_t flags;
        int fatigue;
        long long strength;
        long long effective;
    } cases[] = {
        {"fresh infantry", "1.2.2", 0, 0, 600, 600},
        {"disordered", "1.2.2", 0x1000, 0, 600, 300},
        {"below 600 fatigue points", "1.2.2", 0, 450, 600, 300},
        {"disordered at 450 points: a quarter", "1.2.2", 0x1000, 450, 600, 150},
        {"at 600 points", "1.2.2", 0, 600, 600, 0},
        {"routed", "1.2.2", 0x1, 0, 600, 0},
        {"a fresh battery: guns as 25 men in both sums", "1.2.4", 0, 0, 200, 200},
        {"a disordered battery", "1.2.4", 0x1000, 0, 200, 100},
        {"an uncrewed battery", "1.2.4", 0x100, 0, 200, 0},
    };
    for (const Case& c : cases) {
        OrgSummary summary(Record(*engine, "1.2"));
        summary.AddUnit(Unit(*engine, c.path, c.flags, c.fatigue), 2, 3, false);
        EXPECT_EQ(summary.strength, c.strength) << c.why;
        EXPECT_EQ(summary.effective, c.effective) << c.why;
        EXPECT_EQ(summary.count, 1) << c.why;
        EXPECT_EQ(summary.Centre(), Hex(2, 3)) << c.why;
    }
}

TEST(OrgSummaryTest, FlagsCommanderAndWeakness) {
    auto engine = MakeSmallBattle(8, 8);
    OrgSummary brigade(Record(*engine, "1.2"));
    brigade.AddUnit(Unit(*engine, "2"), 7, 7, false);
    EXPECT_TRUE(brigade.extent.IsEmpty()) << "supply is not part of a summary";
    // 1.2.1 is taken as the commander of 1.2. Its hex also stretches the extent, as the last
    // extent check shows, but does not enter the centre.
    brigade.AddUnit(Unit(*engine, "1.2.1"), 4, 4, false);
    EXPECT_EQ(brigade.commanderHex, Hex(4, 4));
    EXPECT_EQ(brigade.commander.item, Record(*engine, "1.2.1"));
    EXPECT_EQ(brigade.count, 0) << "a leader adds no strength or position";
    // These three hold until a counted unit breaks them, so on a summary without units they are
    // true and mean nothing unless the strength is checked too.
    EXPECT_TRUE(brigade.onlyPending && brigade.allMounted && brigade.allArtillery);
    EXPECT_FALSE(brigade.HasStrength());
    EXPECT_FALSE(brigade.IsWeak()) << "without strength, not weak";
    EXPECT_EQ(brigade.Centre(), Hex());

    brigade.AddUnit(Unit(*engine, "1.2.3", 0x200), 2, 2, true);
    EXPECT_TRUE(brigade.pending);
    EXPECT_TRUE(brigade.onlyPending);
    EXPECT_TRUE(brigade.allFixed);
    EXPECT_TRUE(brigade.allMounted);
    EXPECT_FALSE(brigade.allArtillery);
    brigade.AddUnit(Unit(*engine, "1.2.6"), 2, 2, false);
    EXPECT_FALSE(brigade.allMounted) << "a leader not commanding counts as a unit of the mix";
    brigade.AddUnit(Unit(*engine, "1.2.2", 0x1000, 450), 0, 0, false);
    EXPECT_FALSE(brigade.onlyPending);
    EXPECT_FALSE(brigade.allFixed);
    // The 4 comes from the commander's hex, the 0 from the last unit. Strength is 400 + 600 and
    // effective 400 + 150, which makes 55 percent.
    EXPECT_EQ(brigade.extent, (HexRect{0, 4, 0, 4}));
    EXPECT_EQ(brigade.Centre(), Hex(1, 1));
    EXPECT_EQ(brigade.strength, 1000);
    EXPECT_EQ(brigade.effective, 550);
    EXPECT_EQ(brigade.EffectivePercent(), 55);
    EXPECT_TRUE(brigade.IsWeak());
}

// The book rolls each summary's own totals once into every summary above it;
// a superior asked for after that is built from what lies under it.
TEST(OrgSummaryTest, RollUpAndRefreshOfOrders) {
    auto engine = MakeSmallBattle(8, 8);
    AIOrderBook book;
    OrgSummary& brigade = book.SummaryFor(Record(*engine, "1.2"));
    brigade.AddUnit(Unit(*engine, "1.2.2", 0x1000), 1, 1, false);
    brigade.AddUnit(Unit(*engine, "1.2.4", 0x100), 3, 1, false);
    OrgSummary& division = book.SummaryFor(Record(*engine, "1"));
    EXPECT_EQ(division.strength, 0) << "the roll-up brings the brigade in, once";
    division.AddUnit(Unit(*engine, "1.1"), 5, 5, false);
    division.AddUnit(Unit(*engine, "1.2.2"), 5, 5, false);
    division.AddUnit(Unit(*engine, "1.2.3"), 5, 5, false);

    // The orders go in with flags that do not match the sums: the division is marked weak, the
    // brigade is not. Refresh has to set kWeak as well as clear it, and drop kArrived from both.
    AIOrder brigadeOrder;
    brigadeOrder.organisation = Record(*engine, "1.2");
    brigadeOrder.flags = AIOrder::kArrived;
    AIOrder divisionOrder;
    divisionOrder.organisation = Record(*engine, "1");
    divisionOrder.flags = AIOrder::kWeak | AIOrder::kArrived;
    book.ReplaceBack(brigadeOrder);
    book.ReplaceFront(divisionOrder);
    book.Refresh(0);
    EXPECT_EQ(book.FindSummary(Record(*engine, "1"))->strength, 800 + 600 + 400);
    EXPECT_EQ(book.FindSummary(Record(*engine, "1"))->effective, 300 + 600 + 400);
    EXPECT_EQ(book.FindSummary(Record(*engine, "1"))->Centre(), Hex(3, 3));
    ASSERT_EQ(book.Count(0), 2);
    const AIOrder& d = ListAt(book.Orders(0), 1)->value;
    const AIOrder& b = ListAt(book.Orders(0), 2)->value;
    EXPECT_EQ(d.organisation, Record(*engine, "1")) << "stored at the front";
    // About 72 percent is not weak, while 55 in the test above and 37 for the brigade are, so the
    // limit lies between 55 and 72.
    EXPECT_EQ(d.flags, 0) << "1300 of 1800 effective: not weak; the arrival bit cleared";
    EXPECT_EQ(d.commanderHex, Hex(5, 5));
    EXPECT_EQ(b.flags, AIOrder::kWeak) << "300 of 800 effective";
    EXPECT_EQ(b.commanderHex, Hex()) << "its commander was not seen";

    AIOrderBook later;
    OrgSummary& b2 = later.SummaryFor(Record(*engine, "1.2"));
    b2.AddUnit(Unit(*engine, "1.2.2", 0x1000), 1, 1, false);
    b2.AddUnit(Unit(*engine, "1.2.4", 0x100), 3, 1, false);
    later.Refresh(0);
    // The division is first asked for after Refresh and already holds the brigade's sums. The
    // address check shows that the summary is stored in the book.
    const OrgSummary& d2 = later.SummaryFor(Record(*engine, "1"));
    EXPECT_EQ(d2.strength, 800);
    EXPECT_EQ(d2.effective, 300);
    EXPECT_EQ(&d2, later.FindSummary(Record(*engine, "1")));

    // An order for an organisation with no summary of its own yet.
    AIOrderBook ordered;
    OrgSummary& b3 = ordered.SummaryFor(Record(*engine, "1.2"));
    b3.AddUnit(Unit(*engine, "1.2.2", 0x1000), 1, 1, false);
    b3.AddUnit(Unit(*engine, "1.2.4", 0x100), 3, 1, false);
    AIOrder order;
    order.organisation = Record(*engine, "1");
    // Only the order names the division here. Refresh must build its summary before it can set
    // kWeak from 300 of 800.
    ordered.ReplaceBack(order);
    ordered.Refresh(0);
    ASSERT_NE(ordered.FindSummary(Record(*engine, "1")), nullptr);
    EXPECT_EQ(ordered.FindSummary(Record(*engine, "1"))->strength, 800);
    EXPECT_EQ(ordered.FindSummary(Record(*engine, "1"))->effective, 300);
    EXPECT_EQ(ListAt(ordered.Orders(0), 1)->value.flags, AIOrder::kWeak);
}

} // namespace
