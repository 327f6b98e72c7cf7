/*
 * Checks the text of an A/I order line and when that line reaches Logs/ai.log. The first test
 * formats orders with OrderLogLine and compares whole lines; the second sends orders through
 * LogOrder and compares the file with a copy read beforehand. The log level is set by a free
 * function, not on the engine, so the test that raises it also puts it back to 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "src/Ai/AI.h"
#include "src/util/Log.h"
#include "tests/support/SmallBattle.h"
#include "tests/support/TestHome.h"

namespace {

using testing_support::MakeSmallBattle;
using testing_support::Record;
using testing_support::SetClock;

// Fields keep their width so that columns line up: the label is padded or cut to five characters
// (Script becomes Scrip), the name fills twenty, and a coordinate takes three with its sign, so -1
// prints as -01. Flag 1 prints S, 2 prints C and 3 prints both. An objective worth -3 on the
// target hex gives O(-003), while a target without one, or off the map, gives N(0000).
TEST(AILogTest, OrderLinesInTheirFixedColumns) {
    auto engine = MakeSmallBattle(12, 12);
    SetClock(*engine, 8, 5);
    engine->objectives(5, 6).value = 10;
    engine->objectives(7, 7).value = -3;
    struct Case {
        const char* label;
        const char* organisation;
        int kind;
        Hex target;
        Hex commanderHex;
        int flags;
        int sequence;
        const char* line;
    } cases[] = {
        {"Prime",
         "1.2",
         3,
         {5, 6},
         {3, 4},
         0,
         2,
         "08:05 Prime: F Brigade  (1re Brigade         ): A  (- ) 003/004 -> 005/006 O(0010) 002"},
        {"Need",
         "1",
         0,
         {5, 6},
         {3, 4},
         1,
         0,
         "08:05 Need : F Division (1re Division        ): DE (S ) 003/004 -> 005/006 O(0010) 000"},
        {"Script",
         "3",
         1,
         {1, 1},
         {10, 11},
         2,
         15,
         "08:05 Scrip: A Brigade  (Guards Brigade      ): D  (C ) 010/011 -> 001/001 N(0000) 015"},
        {"Place",
         "1.2.2",
         4,
         {7, 7},
         {0, 0},
         3,
         0,
         "08:05 Place: F Unit     (1er Ligne           ): AE (SC) 000/000 -> 007/007 O(-003) 000"},
        {"Place",
         "1.2.1",
         2,
         {-1, -1},
         {-1, -1},
         0,
         0,
         "08:05 Place: F Leader   (General Briand      ): NO (- ) -01/-01 -> -01/-01 N(0000) 000"},
    };
    for (const Case& c : cases) {
        AIOrder order;
        order.organisation = Record(*engine, c.organisation);
        order.kind = c.kind;
        order.target = c.target;
        order.commanderHex = c.commanderHex;
        order.flags = c.flags;
        order.sequence = c.sequence;
        EXPECT_EQ(std::string(engine->OrderLogLine(c.label, order).c_str()), c.line);
    }
}

TEST(AILogTest, LinesReachAiLogOnlyAtARaisedLevel) {
    testing_support::TestHome home;
    auto engine = MakeSmallBattle(6, 6);
    SetClock(*engine, 14, 30);
    AIOrder order;
    order.organisation = Record(*engine, "3");
    const std::string before = home.Read("Logs/ai.log");
    engine->LogOrder("Prime", order);
    EXPECT_EQ(home.Read("Logs/ai.log"), before) << "level 0 writes nothing";

    SetAiLogLevel(1);
    engine->LogOrder("Prime", order);
    engine->LogOrder("Need", AIOrder()); // no organisation: nothing to name
    SetAiLogLevel(0);
    // One line is expected from two calls, since the order without an organisation adds nothing.
    EXPECT_EQ(home.Read("Logs/ai.log"),
              before + "14:30 Prime: A Brigade  (Guards Brigade      ): NO (- ) -01/-01 -> "
                       "-01/-01 N(0000) 000\n");
}

} // namespace
