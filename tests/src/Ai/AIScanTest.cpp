/*
 * Checks the order in which the AI visits hexes, within an order's area and over the whole map. A
 * walk begins with StartScan or StartMapSweep, which set the cursor, and goes on through
 * NextScanHex or NextMapHex until the cursor is no hex. Walk installs an order as the current one
 * and collects the cursor's path, which Text turns into a string to compare. In the Movement Phase
 * the same walk also measures enemy distances, so the maps are recomputed after units are placed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/Ai/AI.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::MakeSmallBattle;
using testing_support::Place;
using testing_support::Record;
using testing_support::SetTurn;

// Makes an order over the area the current one and walks it.
std::vector<Hex> Walk(AI& ai, const HexRect& area, int code) {
    AIOrder order;
    order.organisation = Record(ai, "1.2");
    order.area = area;
    order.octant = code; // no commander hex: the octant is the code
    // Clearing first leaves the new order alone on side 0; current must point at it before
    // StartScan, which takes the area and the code from there.
    ai.orderBook.ClearSide(0);
    ai.orderBook.current = ai.orderBook.Append(0, order);
    ai.StartScan();
    std::vector<Hex> hexes;
    // The areas used here hold far fewer than 100 hexes; the limit ends the loop should the cursor
    // never become no hex.
    for (int guard = 0; ai.cursor != Hex() && guard < 100; ++guard) {
        hexes.push_back(ai.cursor);
        ai.NextScanHex();
    }
    return hexes;
}

std::string Text(const std::vector<Hex>& hexes) {
    std::string text;
    for (const Hex& h : hexes) {
        text += "(" + std::to_string(h.x) + "," + std::to_string(h.y) + ")";
    }
    return text;
}

TEST(AIScanTest, EveryCodeWalksA3By2AreaOnce) {
    auto engine = MakeSmallBattle(6, 6);
    const HexRect area{1, 3, 2, 3};
    // The code reads as bits: 1 runs x downwards, 2 runs y downwards, and 4 makes y the inner
    // loop. Code 5 is 4 + 1, so it goes down the columns starting from the greatest x:
    // (3,2)(3,3)(2,2) and so on.
    const char* const expected[8] = {
        "(1,2)(2,2)(3,2)(1,3)(2,3)(3,3)", "(3,2)(2,2)(1,2)(3,3)(2,3)(1,3)",
        "(1,3)(2,3)(3,3)(1,2)(2,2)(3,2)", "(3,3)(2,3)(1,3)(3,2)(2,2)(1,2)",
        "(1,2)(1,3)(2,2)(2,3)(3,2)(3,3)", "(3,2)(3,3)(2,2)(2,3)(1,2)(1,3)",
        "(1,3)(1,2)(2,3)(2,2)(3,3)(3,2)", "(3,3)(3,2)(2,3)(2,2)(1,3)(1,2)",
    };
    for (int code = 0; code < 8; ++code) {
        EXPECT_EQ(Text(Walk(*engine, area, code)), expected[code]) << "code " << code;
        EXPECT_EQ(engine->scanCode, code);
    }
}

TEST(AIScanTest, EmptyAndOneHexAreas) {
    auto engine = MakeSmallBattle(6, 6);
    for (int code = 0; code < 8; ++code) {
        EXPECT_EQ(Text(Walk(*engine, HexRect{}, code)), "") << "code " << code;
        // Equal bounds make one hex, x 4 and y 0, whereas the default rectangle holds none.
        EXPECT_EQ(Text(Walk(*engine, HexRect{4, 4, 0, 0}, code)), "(4,0)") << "code " << code;
    }
    engine->orderBook.current = nullptr;
    engine->StartScan();
    EXPECT_EQ(engine->cursor, Hex());
    EXPECT_EQ(engine->scanCode, 1) << "no current order";
    EXPECT_FALSE(engine->NextScanHex());
}

TEST(AIScanTest, WholeMapSweepGoesRowByRow) {
    auto engine = MakeSmallBattle(3, 2);
    engine->StartMapSweep();
    std::vector<Hex> hexes;
    for (int guard = 0; engine->cursor != Hex() && guard < 100; ++guard) {
        hexes.push_back(engine->cursor);
        engine->NextMapHex();
    }
    EXPECT_EQ(Text(hexes), "(0,0)(1,0)(2,0)(0,1)(1,1)(2,1)");
}

// In the Movement Phase the walk measures how near the enemy the order's
// movable units stand.
TEST(AIScanTest, MovementWalkMeasuresEnemyDistances) {
    // On a map one hex wide the distance is the difference in y. The gun, fixed, routed and leader
    // hexes lie 2, 3, 5 and 1 from the enemy at y 11, so counting even one of them would pull the
    // minimum below 7.
    auto engine = MakeSmallBattle(1, 12);
    SetTurn(*engine, 0, 0);
    Place(*engine, "3.2", 0, 11);
    Place(*engine, "1.2.2", 0, 1);               // 10 away
    Place(*engine, "1.2.3", 0, 4);               // 7 away
    Place(*engine, "1.2.4", 0, 9);               // guns do not count
    Place(*engine, "1.2.5", 0, 8).flags = 0x200; // fixed
    Place(*engine, "1.2.2", 0, 6).flags = 0x1;   // routed
    Place(*engine, "1.2.1", 0, 10);              // a leader
    engine->RecomputeMaps();
    // Rows 0 to 10 take in the French hexes and stop short of the enemy's row 11.
    const std::vector<Hex> hexes = Walk(*engine, HexRect{0, 0, 0, 10}, 0);
    EXPECT_EQ(hexes.size(), 11u);
    EXPECT_EQ(engine->enemyDistanceMin, 7);
    EXPECT_EQ(engine->enemyDistanceMax, 10);

    SetTurn(*engine, 0, 1);
    // No distance on this map reaches 99, so finding it again shows that the walk wrote nothing.
    engine->enemyDistanceMin = 99;
    Walk(*engine, HexRect{0, 0, 0, 10}, 0);
    EXPECT_EQ(engine->enemyDistanceMin, 99) << "measured in the Movement Phase only";
}

} // namespace
