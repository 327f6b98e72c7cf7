/*
 * Checks the text form of a single order and the direction codes derived from its hexes.
 * SampleOrder supplies an order that is written, compared with the expected line and read back; a
 * table of altered lines then shows which values make the read fail. The remaining tests follow
 * the octant from OctantBetween, through the order's area centre and target, to the scan code,
 * where the commander's hex and flags can change it.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "src/Ai/AIOrder.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::MakeSmallBattle;
using testing_support::Record;

// The unit's own writer supplies this part of the expected lines, so the tests depend on where the
// commander stands in the line and not on how it is spelled.
std::string CommanderText(const Control& engine, const UnitState& unit) {
    std::ostringstream out;
    UnitStateText(unit, out, engine.orderOfBattle);
    return out.str();
}

AIOrder SampleOrder(const Control& engine) {
    HexRect area;
    // The two corners span x 1 to 3 and y 2 to 4, which puts the centre at (2, 3), the same hex as
    // the commander's.
    area.Include(1, 2);
    area.Include(3, 4);
    UnitState commander(Record(engine, "1.2.1"));
    // ScanCode depends on this flag: while it is set, the octant is used unturned.
    commander.flags = 0x4000000;
    AIOrder order(Record(engine, "1.2"), AIOrder::kAttack, Hex(5, 6), area, commander, Hex(2, 3),
                  AIOrder::kWeak);
    order.sequence = 7;
    return order;
}

TEST(AIOrderTest, RecordLineRoundTripsWithTheSequenceLast) {
    auto engine = MakeSmallBattle(8, 8);
    const AIOrder order = SampleOrder(*engine);
    EXPECT_EQ(order.octant, 7) << "centre (2, 3) to (5, 6): east, south, horizontal not shorter";
    std::ostringstream out;
    order.Write(out, engine->orderOfBattle);
    // The fields run: organisation, kind, target x and y, area as x minimum and maximum then y
    // minimum and maximum, commander, octant, commander hex, flags, sequence. Both 7s matter: the
    // first is the octant, the last the sequence.
    EXPECT_EQ(out.str(),
              "1.2 3 5 6 1 3 2 4 " + CommanderText(*engine, order.commander) + " 7 2 3 1 7");

    std::istringstream in(out.str() + "\n");
    AIOrder read;
    ASSERT_TRUE(ReadAIOrderLine(in, read, engine->orderOfBattle, true, 8, 8));
    EXPECT_EQ(read.organisation, order.organisation);
    EXPECT_EQ(read.kind, order.kind);
    EXPECT_EQ(read.target, order.target);
    EXPECT_EQ(read.area, order.area);
    EXPECT_EQ(read.commander.item, order.commander.item);
    EXPECT_EQ(read.commander.flags, order.commander.flags);
    EXPECT_EQ(read.octant, 7);
    EXPECT_EQ(read.commanderHex, Hex(2, 3));
    EXPECT_EQ(read.flags, AIOrder::kWeak);
    EXPECT_EQ(read.sequence, 7);
}

// Records come from files and peers: every field that indexes a table or a
// map is checked, and an organisation that names no record reads as none.
TEST(AIOrderTest, RecordLinesOutOfRangeFailTheRead) {
    auto engine = MakeSmallBattle(8, 8);
    const std::string unit = CommanderText(*engine, UnitState(Record(*engine, "1.2.1")));
    // A hex is either on the 8 by 8 map, 0 to 7, or -1 -1; a lone -1 beside a good coordinate
    // fails, and the four area bounds follow the same rule. Only the closing sequence may be left
    // out, and it then reads as 0.
    struct Case {
        const char* why;
        std::string line;
        bool reads;
        int sequence;
    } cases[] = {
        {"a full record", "1.2 3 5 6 1 3 2 4 " + unit + " 7 2 3 1 9", true, 9},
        {"no sequence reads 0", "1.2 3 5 6 1 3 2 4 " + unit + " 7 2 3 1", true, 0},
        {"no target, no area, no commander hex", "1.2 2 -1 -1 -1 -1 -1 -1 " + unit + " 0 -1 -1 0 0",
         true, 0},
        {"a trailing carriage return", "1.2 3 5 6 1 3 2 4 " + unit + " 7 2 3 1 4\r", true, 4},
        {"kind past the table", "1.2 5 5 6 1 3 2 4 " + unit + " 7 2 3 1 0", false, 0},
        {"negative kind", "1.2 -1 5 6 1 3 2 4 " + unit + " 7 2 3 1 0", false, 0},
        {"octant past 7", "1.2 3 5 6 1 3 2 4 " + unit + " 8 2 3 1 0", false, 0},
        {"target off the map", "1.2 3 8 6 1 3 2 4 " + unit + " 7 2 3 1 0", false, 0},
        {"target half none", "1.2 3 -1 6 1 3 2 4 " + unit + " 7 2 3 1 0", false, 0},
        {"area bound off the map", "1.2 3 5 6 1 8 2 4 " + unit + " 7 2 3 1 0", false, 0},
        {"area minimum above maximum", "1.2 3 5 6 3 1 2 4 " + unit + " 7 2 3 1 0", false, 0},
        {"area partly none", "1.2 3 5 6 -1 3 2 4 " + unit + " 7 2 3 1 0", false, 0},
        {"commander hex off the map", "1.2 3 5 6 1 3 2 4 " + unit + " 7 2 -2 1 0", false, 0},
        {"a field that is no number", "1.2 A 5 6 1 3 2 4 " + unit + " 7 2 3 1 0", false, 0},
        {"a sequence that is no number", "1.2 3 5 6 1 3 2 4 " + unit + " 7 2 3 1 x", false, 0},
        {"a field too many", "1.2 3 5 6 1 3 2 4 " + unit + " 7 2 3 1 0 0", false, 0},
        {"a line cut short", "1.2 3 5 6 1 3 2 4", false, 0},
        {"an empty line", "", false, 0},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.line + "\n");
        // A new order per case keeps a sequence from an earlier line from passing as this one's.
        AIOrder read;
        EXPECT_EQ(ReadAIOrderLine(in, read, engine->orderOfBattle, true, 8, 8), c.reads) << c.why;
        if (c.reads) {
            EXPECT_EQ(read.sequence, c.sequence) << c.why;
            EXPECT_EQ(read.organisation, Record(*engine, "1.2")) << c.why;
        }
    }

    std::istringstream unknown("9.9 3 5 6 1 3 2 4 " + unit + " 7 2 3 1 0\n");
    AIOrder read;
    // Set beforehand to a real record, so that nullptr afterwards shows the read has cleared it;
    // the read itself still succeeds.
    read.organisation = Record(*engine, "1");
    ASSERT_TRUE(ReadAIOrderLine(unknown, read, engine->orderOfBattle, true, 8, 8));
    EXPECT_EQ(read.organisation, nullptr) << "the caller drops such an order";
}

// The octant is a sum: 1 for a target to the east, 2 for one to the south, 4 when the horizontal
// distance is not shorter than the vertical. From (5, 5) to (9, 6) is 4 east and 1 south, so 1 + 2
// + 4 = 7; to the same hex both distances are 0, which counts as not shorter and gives 4.
TEST(AIOrderTest, OctantsFollowTheCompassRule) {
    struct Case {
        int c, d, octant;
    } cases[] = {
        // From (5, 5): north-west steep and flat, and so on round.
        {4, 1, 0}, {1, 4, 4}, {5, 5, 4}, {6, 1, 1}, {9, 4, 5},
        {4, 9, 2}, {1, 6, 6}, {6, 9, 3}, {9, 6, 7}, {5, 9, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OctantBetween(5, 5, c.c, c.d), c.octant) << c.c << " " << c.d;
    }
}

TEST(AIOrderTest, ScanCodeTurnsAboutForASeenCommander) {
    auto engine = MakeSmallBattle(8, 8);
    AIOrder order = SampleOrder(*engine);
    order.octant = 1;
    EXPECT_EQ(order.ScanCode(), 1) << "a commander that just arrived does not turn the walk";
    // With the flag gone and a commander hex present, the code moves four on, modulo 8: octant 1
    // gives 5, and octant 6 gives 2.
    order.commander.flags = 0;
    EXPECT_EQ(order.ScanCode(), 5);
    order.octant = 6;
    EXPECT_EQ(order.ScanCode(), 2);
    // Without a commander hex the code is the plain octant again, 6.
    order.commanderHex = Hex();
    EXPECT_EQ(order.ScanCode(), 6);

    // From the centre (2, 3) to (0, 0) is 2 west and 3 north, steeper than wide, so the octant
    // changes from 6 to 0.
    order.SetOrder(AIOrder::kDefend, 0, 0, 3);
    EXPECT_EQ(order.kind, AIOrder::kDefend);
    EXPECT_EQ(order.sequence, 3);
    EXPECT_EQ(order.octant, 0) << "the octant follows the new target";
    EXPECT_TRUE(order.IsDefend());
    EXPECT_FALSE(order.IsAttack());
    EXPECT_EQ(order.Centre(), Hex(2, 3));
    EXPECT_EQ(AIOrder().Centre(), Hex());
}

} // namespace
