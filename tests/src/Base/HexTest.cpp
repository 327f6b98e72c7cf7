/*
 * Checks hex coordinates, their text form and the step from a hex to its neighbours on a grid with
 * staggered columns. NeighbourOnGrid goes from a direction to a hex and HexDirectionBetween goes
 * back from two hexes to a direction, so most grid tests run one against the other, and against
 * OppositeDirection for the return trip. Both depend on the parity of the column, which is why
 * cases come in even and odd pairs. Failed reads and failed neighbour lookups must leave the
 * caller's Hex as it was.
 */
#include "src/Base/Hex.h"

#include "common/addons/lib/CharString.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(HexTest, DefaultIsNoHexAndEqualityNeedsBothCoordinates) {
    EXPECT_EQ(Hex(), Hex(-1, -1));
    EXPECT_TRUE(Hex(2, 3) == Hex(2, 3));
    EXPECT_TRUE(Hex(2, 3) != Hex(2, 4));
    EXPECT_TRUE(Hex(2, 3) != Hex(1, 3));
}

TEST(HexTest, TextIsColumnBlankRowAndReadsBack) {
    std::ostringstream out;
    Hex(12, -1).Write(out);
    EXPECT_EQ(out.str(), "12 -1");

    // Read takes two numbers and leaves the third in the stream, so a hex can be one field of a
    // longer record.
    std::istringstream in("7 19 4");
    Hex h;
    h.Read(in);
    ASSERT_FALSE(in.fail());
    EXPECT_EQ(h, Hex(7, 19));
}

TEST(HexTest, TruncatedTextFailsAndKeepsTheOldHex) {
    // The texts stop before the first number, after it, and at a second field that is no number.
    // With "7 x" the 7 parses well, yet h.x must stay 3, so Read may not store the column before
    // the row has been read too.
    for (const char* text : {"", "7", "7 x"}) {
        std::istringstream in(text);
        Hex h(3, 4);
        h.Read(in);
        EXPECT_TRUE(in.fail()) << text;
        EXPECT_EQ(h, Hex(3, 4)) << text;
    }
}

TEST(HexTest, LocationTextEndsAReportLine) {
    EXPECT_STREQ(LocationText(0, 12).c_str(), " at (0, 12)");
    EXPECT_STREQ(LocationText(-1, -1).c_str(), " at (-1, -1)");
}

struct NeighbourCase {
    int x, y, direction, nx, ny;
};

// Even columns sit half a hex lower, so the side neighbours differ by parity.
const NeighbourCase kNeighbours[] = {
    {2, 5, Direction::Up, 2, 4},        {3, 5, Direction::Up, 3, 4},
    {2, 5, Direction::UpRight, 3, 5},   {3, 5, Direction::UpRight, 4, 4},
    {2, 5, Direction::DownRight, 3, 6}, {3, 5, Direction::DownRight, 4, 5},
    {2, 5, Direction::Down, 2, 6},      {3, 5, Direction::Down, 3, 6},
    {2, 5, Direction::DownLeft, 1, 6},  {3, 5, Direction::DownLeft, 2, 5},
    {2, 5, Direction::UpLeft, 1, 5},    {3, 5, Direction::UpLeft, 2, 4},
};

TEST(HexGridTest, NeighboursFollowTheColumnParity) {
    for (const NeighbourCase& c : kNeighbours) {
        SCOPED_TRACE(testing::Message()
                     << "(" << c.x << ", " << c.y << ") " << HexDirectionName(c.direction));
        Hex n;
        ASSERT_TRUE(NeighbourOnGrid(c.direction, c.x, c.y, 10, 10, n));
        EXPECT_EQ(n, Hex(c.nx, c.ny));
        // The table gives the step forward; asking for the direction from the two hexes must give
        // the same side, and swapping them the opposite one.
        EXPECT_EQ(HexDirectionBetween(c.x, c.y, c.nx, c.ny), Direction(c.direction));
        EXPECT_EQ(HexDirectionBetween(c.nx, c.ny, c.x, c.y), OppositeDirection(c.direction));
    }
}

TEST(HexGridTest, EveryNeighbourPairAgreesBothWaysOnASmallGrid) {
    const int width = 5, height = 4;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            int found = 0;
            // Next() past the last side makes the direction invalid, and that is what ends the
            // loop.
            for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
                Hex n;
                if (!NeighbourOnGrid(d, x, y, width, height, n)) {
                    continue;
                }
                ++found;
                EXPECT_TRUE(n.x >= 0 && n.x < width && n.y >= 0 && n.y < height);
                EXPECT_EQ(HexDirectionBetween(x, y, n.x, n.y), d);
                EXPECT_EQ(HexDirectionBetween(n.x, n.y, x, y), OppositeDirection(d));
            }
            // Exactly the on-grid hexes at distance one are neighbours.
            int adjacent = 0;
            for (int ox = 0; ox < width; ++ox) {
                for (int oy = 0; oy < height; ++oy) {
                    // IsValid() adds 1 for an adjacent hex and 0 otherwise. The hex itself is part
                    // of the scan and adds 0, as its direction to itself is None.
                    adjacent += HexDirectionBetween(x, y, ox, oy).IsValid();
                }
            }
            // The two counts come from different functions, so a neighbour that only one of them
            // knows shows up here.
            EXPECT_EQ(found, adjacent) << "(" << x << ", " << y << ")";
        }
    }
}

TEST(HexGridTest, GridEdgesStopNeighboursAndLeaveTheOutputAlone) {
    const Hex untouched(99, 99);
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n = untouched;
        EXPECT_FALSE(NeighbourOnGrid(d, 0, 0, 1, 1, n)) << HexDirectionName(d);
        EXPECT_EQ(n, untouched);
    }
    // A direction is a single bit. 3 has two bits set, which makes it a set of sides and not a
    // direction to step in.
    for (int bad : {Direction::None, 0, 3}) {
        Hex n = untouched;
        EXPECT_FALSE(NeighbourOnGrid(bad, 2, 2, 5, 5, n));
        EXPECT_EQ(n, untouched);
    }

    struct EdgeCase {
        int x, y, direction;
        bool has;
        Hex neighbour;
    };
    // 3 columns by 3 rows.
    const EdgeCase cases[] = {
        {0, 2, Direction::Down, false, {}},        {0, 2, Direction::DownRight, false, {}},
        {0, 2, Direction::DownLeft, false, {}},    {0, 2, Direction::UpRight, true, {1, 2}},
        {0, 0, Direction::UpRight, true, {1, 0}},  {1, 0, Direction::Up, false, {}},
        {1, 0, Direction::UpRight, false, {}},     {1, 0, Direction::UpLeft, false, {}},
        {1, 0, Direction::DownLeft, true, {0, 0}}, {1, 2, Direction::DownRight, true, {2, 2}},
        {2, 1, Direction::UpRight, false, {}},     {2, 1, Direction::DownRight, false, {}},
        {2, 1, Direction::UpLeft, true, {1, 1}},
    };
    // In column 0 (even) the bottom row loses all its lower sides, as DownRight from (0, 2) would
    // be (1, 3), while UpRight is (1, 2). In column 1 (odd) it is the top row that loses its upper
    // sides.
    for (const EdgeCase& c : cases) {
        Hex n = untouched;
        EXPECT_EQ(NeighbourOnGrid(c.direction, c.x, c.y, 3, 3, n), c.has)
            << "(" << c.x << ", " << c.y << ") " << HexDirectionName(c.direction);
        EXPECT_EQ(n, c.has ? c.neighbour : untouched);
    }
}

TEST(HexGridTest, HexesNotAdjacentHaveNoDirectionBetween) {
    EXPECT_EQ(HexDirectionBetween(2, 5, 3, 5), Direction(Direction::UpRight));
    EXPECT_EQ(HexDirectionBetween(3, 5, 2, 5), Direction(Direction::DownLeft));
    EXPECT_EQ(HexDirectionBetween(2, 5, 4, 5), Direction(Direction::None));
    EXPECT_EQ(HexDirectionBetween(2, 5, 2, 5), Direction(Direction::None));
    EXPECT_EQ(HexDirectionBetween(2, 5, 2, 7), Direction(Direction::None));
    // These two would be neighbours under the other parity's rule: one column right and one row up
    // fits an odd column, one right and one down an even one.
    EXPECT_EQ(HexDirectionBetween(2, 5, 3, 4), Direction(Direction::None));
    EXPECT_EQ(HexDirectionBetween(3, 5, 4, 6), Direction(Direction::None));
    // A negative odd column has no side neighbours; same-column steps still count.
    EXPECT_EQ(HexDirectionBetween(-1, 0, 0, 0), Direction(Direction::None));
    EXPECT_EQ(HexDirectionBetween(-1, 0, 0, -1), Direction(Direction::None));
    EXPECT_EQ(HexDirectionBetween(-1, 0, -1, 1), Direction(Direction::Down));
}

} // namespace
