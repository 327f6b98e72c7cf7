/*
 * Tests the hex grid geometry against independent references: a breadth-first walk for distances,
 * and bearings between hex centres for arcs, directions and diagonal rows. An even column sits
 * half a row lower than an odd one, so results depend on column parity and the loops run over
 * origins of both. Y grows downward, and neighbouring centres are one unit apart, which puts
 * columns sqrt(3) / 2 apart. Directions are indexed clockwise from Up in steps of 60 degrees. The
 * line tests use the same centre coordinates.
 */
#include "src/util/HexGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <queue>
#include <vector>

namespace {

// The grid has to hold each origin plus or minus 7; the origin (11, 13) reaches row 20, the last
// one.
constexpr int kW = 21, kH = 21;
const int kDirections[] = {Direction::Up,   Direction::UpRight,  Direction::DownRight,
                           Direction::Down, Direction::DownLeft, Direction::UpLeft};

// Origins of both column parities, far enough from the edges for radius 7.
const Hex kOrigins[] = {{10, 10}, {9, 10}, {8, 7}, {11, 13}};

// Steps over the grid's neighbour rule, independent of the distance formula.
std::vector<std::vector<int>> BreadthFirst(const Hex& from) {
    // -1 marks a hex not reached yet. The queue hands hexes out in order of distance, so the first
    // value written is the shortest and is not replaced.
    std::vector<std::vector<int>> dist(kW, std::vector<int>(kH, -1));
    std::queue<Hex> open;
    dist[from.x][from.y] = 0;
    open.push(from);
    while (!open.empty()) {
        const Hex h = open.front();
        open.pop();
        for (int d : kDirections) {
            Hex n;
            // The grid test must come first, because n is a valid index only when NeighbourOnGrid
            // returns true.
            if (NeighbourOnGrid(d, h.x, h.y, kW, kH, n) && dist[n.x][n.y] < 0) {
                dist[n.x][n.y] = dist[h.x][h.y] + 1;
                open.push(n);
            }
        }
    }
    return dist;
}

// Bearing of hex 2 from hex 1 in degrees clockwise from straight up, from the
// hex centres (X scaled so that neighbours are one unit apart).
double Bearing(int x1, int y1, int x2, int y2) {
    const double dx = HexCentreX(x2, y2) - HexCentreX(x1, y1);
    const double dy = HexCentreY(x2, y2) - HexCentreY(x1, y1);
    // Y grows downward, so -dy points up, and passing dx first makes the angle start at up and run
    // clockwise. From (2, 2) to (3, 2), dx is 0.866 and dy is 2.0 - 2.5 = -0.5, which gives 60
    // degrees. Targets on the left come out negative and are turned by 360.
    double deg = std::atan2(dx, -dy) * 180.0 / std::numbers::pi;
    return deg < 0 ? deg + 360.0 : deg;
}

// Degrees clockwise from up of the neighbour line of a hexside.
double LineAngle(int direction) {
    return 60.0 * Direction::ToIndex(direction);
}

// The column spacing is irrational, so bearings that should be exactly 30 or 60 degrees may be off
// by a rounding error.
bool NearlyEqual(double a, double b) {
    return std::fabs(a - b) < 1e-9;
}

TEST(HexGeometryTest, DistanceCasesAcrossParities) {
    struct Case {
        int x1, y1, x2, y2, distance;
    };
    // Each step to the next column also covers half a row. From (3, 2) to (4, 3) the centres are
    // 1.5 rows apart; the column step covers 0.5 and one more step the rest, so the distance is 2.
    const Case cases[] = {
        {2, 2, 3, 2, 1}, {2, 2, 3, 3, 1}, {3, 2, 4, 1, 1}, {3, 2, 4, 3, 2}, {2, 2, 2, 2, 0},
        {2, 2, 3, 1, 2}, {3, 2, 4, 2, 1}, {0, 0, 5, 0, 5}, {0, 0, 0, 9, 9}, {5, 4, 1, 2, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexDistance(c.x1, c.y1, c.x2, c.y2), c.distance)
            << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ")";
        EXPECT_EQ(HexDistance(c.x2, c.y2, c.x1, c.y1), c.distance) << "distance is symmetric";
    }
    EXPECT_EQ(HexDistance(Hex(3, 2), Hex(4, 3)), 2);
}

TEST(HexGeometryTest, DistanceAgreesWithStepsOverTheGrid) {
    for (const Hex& o : kOrigins) {
        const auto steps = BreadthFirst(o);
        // Runs over the whole grid, edges included: the walk is confined to it, while HexDistance
        // knows no edges, and both must still agree.
        for (int x = 0; x < kW; ++x) {
            for (int y = 0; y < kH; ++y) {
                ASSERT_EQ(HexDistance(o.x, o.y, x, y), steps[x][y])
                    << "from (" << o.x << "," << o.y << ") to (" << x << "," << y << ")";
            }
        }
    }
}

// The diagonal rows are where the 30-degree corner lines pass through hex centres.
TEST(HexGeometryTest, DiagonalRowsLieOnTheCornerLines) {
    for (const Hex& o : kOrigins) {
        for (int d = 1; d <= 6; ++d) {
            // A bearing of 30 degrees climbs 1.5 rows for each column, and parity decides how a
            // half row is counted. From (3, 2), centre 2.0, one column on and 1.5 up is 0.5, the
            // centre of row 0, so 2 rows. From (2, 2), centre 2.5, it is 1.0, the centre of row 1,
            // so 1 row.
            const int up = UpperDiagonalRows(o.x, o.x + d);
            const int down = LowerDiagonalRows(o.x, o.x + d);
            EXPECT_TRUE(NearlyEqual(Bearing(o.x, o.y, o.x + d, o.y - up), 30.0))
                << "upper, column " << o.x << " + " << d;
            EXPECT_TRUE(NearlyEqual(Bearing(o.x, o.y, o.x + d, o.y + down), 150.0))
                << "lower, column " << o.x << " + " << d;
            EXPECT_EQ(UpperDiagonalRows(o.x, o.x - d), up) << "the left mirrors the right";
        }
    }
    EXPECT_EQ(UpperDiagonalRows(3, 4), 2);
    EXPECT_EQ(UpperDiagonalRows(2, 3), 1);
    EXPECT_EQ(LowerDiagonalRows(2, 3), 2);
    EXPECT_EQ(LowerDiagonalRows(3, 4), 1);
}

TEST(HexGeometryTest, ArcIsTheSixtyDegreesFromItsNeighbourLineClockwise) {
    for (const Hex& o : kOrigins) {
        for (int d : kDirections) {
            for (int x = o.x - 7; x <= o.x + 7; ++x) {
                for (int y = o.y - 7; y <= o.y + 7; ++y) {
                    bool expected = true;
                    // The hex itself has no bearing and belongs to all six arcs.
                    if (x != o.x || y != o.y) {
                        const double from = LineAngle(d);
                        double rel = Bearing(o.x, o.y, x, y) - from;
                        // Both edges belong to the arc. A value a hair below 0 is a rounding error
                        // and stays on the first edge, while a true negative is turned by 360: for
                        // UpLeft at 300 degrees and a bearing of 0, -300 becomes 60, the far edge.
                        // A result close to 360 is the first edge again.
                        rel = rel < -1e-9 ? rel + 360.0 : rel;
                        expected = rel < 60.0 + 1e-9 || NearlyEqual(rel, 360.0);
                    }
                    EXPECT_EQ(HexInArc(o.x, o.y, d, x, y), expected)
                        << HexDirectionName(d) << " from (" << o.x << "," << o.y << ") to (" << x
                        << "," << y << ")";
                }
            }
        }
    }
}

TEST(HexGeometryTest, ArcRejectsAnythingButAHexside) {
    for (int d : {0, 3, 64, 128, -1}) {
        // Any real arc contains its own hex, so this passes only if the direction is checked
        // before the position.
        EXPECT_FALSE(HexInArc(5, 5, d, 5, 5)) << d;
        EXPECT_FALSE(HexInArc(5, 5, d, 5, 2)) << d;
    }
    EXPECT_TRUE(HexInArc(Hex(2, 2), Direction::UpRight, Hex(3, 2)));
}

TEST(HexGeometryTest, DirectionTowardFollowsSectorsAndBorders) {
    for (const Hex& o : kOrigins) {
        for (int x = o.x - 7; x <= o.x + 7; ++x) {
            for (int y = o.y - 7; y <= o.y + 7; ++y) {
                Direction first, second;
                DirectionsToward(o.x, o.y, x, y, first, second);
                const std::string where = "(" + std::to_string(o.x) + "," + std::to_string(o.y) +
                                          ") to (" + std::to_string(x) + "," + std::to_string(y) +
                                          ")";
                if (x == o.x && y == o.y) {
                    EXPECT_EQ(first, Direction(Direction::None)) << where;
                    EXPECT_EQ(second, Direction(Direction::None)) << where;
                    continue;
                }
                // Sector k covers bearings within 30 degrees of hexside k.
                const double b = Bearing(o.x, o.y, x, y);
                const double k = b / 60.0;
                const double nearest = std::round(k);
                const double offset = k - nearest;
                // On a border k ends in .5 and its whole part is the hexside before it. From (2,
                // 2) to (4, 2) the bearing is 90 degrees and k is 1.5, so the pair is index 1,
                // UpRight, and index 2, DownRight. At 330 degrees k is 5.5, and the modulo makes
                // UpLeft's successor Up.
                if (NearlyEqual(std::fabs(offset), 0.5)) {
                    // A border: the two hexsides beside it, in clockwise order.
                    const int before = static_cast<int>(std::floor(k + 1e-9)) % 6;
                    EXPECT_EQ(first, Direction::FromIndex(before)) << where;
                    EXPECT_EQ(second, Direction::FromIndex((before + 1) % 6)) << where;
                } else {
                    // Bearings above 330 degrees round to 6, which the modulo turns back into Up.
                    const Direction only = Direction::FromIndex(static_cast<int>(nearest) % 6);
                    EXPECT_EQ(first, only) << where;
                    EXPECT_EQ(second, only) << where;
                }
            }
        }
    }
}

TEST(HexGeometryTest, DirectionTowardGivenCases) {
    struct Case {
        int x1, y1, x2, y2, first, second;
    };
    // The first two rows are one border line seen from both ends: each hexside turns into its
    // opposite, and the clockwise order stays.
    const Case cases[] = {
        {2, 2, 4, 2, Direction::UpRight, Direction::DownRight},
        {4, 2, 2, 2, Direction::DownLeft, Direction::UpLeft},
        {2, 2, 2, 2, Direction::None, Direction::None},
        {2, 2, 3, 2, Direction::UpRight, Direction::UpRight},
        {3, 2, 4, 2, Direction::DownRight, Direction::DownRight},
        {3, 2, 2, 2, Direction::DownLeft, Direction::DownLeft},
        {2, 2, 2, 0, Direction::Up, Direction::Up},
        {3, 5, 4, 3, Direction::Up, Direction::UpRight},
        {3, 5, 2, 3, Direction::UpLeft, Direction::Up},
        {2, 2, 3, 4, Direction::DownRight, Direction::Down},
        {2, 2, 1, 4, Direction::Down, Direction::DownLeft},
    };
    for (const Case& c : cases) {
        Direction first, second;
        DirectionsToward(Hex(c.x1, c.y1), Hex(c.x2, c.y2), first, second);
        EXPECT_EQ(first.Value(), c.first) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
        EXPECT_EQ(second.Value(), c.second) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
    }
}

TEST(HexGeometryTest, LinePassesThroughBothCentres) {
    struct Case {
        int x1, y1, x2, y2;
    };
    const Case cases[] = {{2, 2, 3, 2}, {3, 2, 4, 2}, {0, 0, 7, 3}, {5, 9, 1, 0}};
    for (const Case& c : cases) {
        double slope = 0, intercept = 0;
        ASSERT_TRUE(LineThroughHexes(c.x1, c.y1, c.x2, c.y2, slope, intercept));
        EXPECT_NEAR(slope * HexCentreX(c.x1, c.y1) + intercept, HexCentreY(c.x1, c.y1), 1e-12);
        EXPECT_NEAR(slope * HexCentreX(c.x2, c.y2) + intercept, HexCentreY(c.x2, c.y2), 1e-12);
    }
    // These fix the scale: columns are sqrt(3) / 2 apart, and row 2 is centred at 2.5 in an even
    // column but at 2.0 in an odd one.
    EXPECT_DOUBLE_EQ(HexCentreX(2, 2), 2 * 0.8660254037844386);
    EXPECT_DOUBLE_EQ(HexCentreY(2, 2), 2.5);
    EXPECT_DOUBLE_EQ(HexCentreY(3, 2), 2.0);
}

// Hexes of one column have no line of the form Y = sX + c.
TEST(HexGeometryDeathTest, LineWithinOneColumnIsRefused) {
    double slope = 7, intercept = 9;
    // In a debug build the statement must die with this message, which happens in a child process.
    // With NDEBUG it runs in place and must return false, and only then can the checks below catch
    // an overwritten output.
    EXPECT_DEBUG_DEATH(
        {
            const bool made = LineThroughHexes(4, 1, 4, 6, slope, intercept);
            EXPECT_FALSE(made);
        },
        "one column");
    EXPECT_EQ(slope, 7) << "a refused line must leave the outputs alone";
    EXPECT_EQ(intercept, 9);
}

// The line from a hex to its neighbour leaves through that hexside and the
// opposite one, and enters the neighbour through the opposite side.
TEST(HexGeometryTest, LineToNeighbourCrossesItsSharedHexside) {
    for (const Hex& o : {Hex(2, 2), Hex(3, 2)}) {
        // Up and Down are left out because those neighbours share the column, and a line within
        // one column has no slope.
        for (int d :
             {Direction::UpRight, Direction::DownRight, Direction::DownLeft, Direction::UpLeft}) {
            Hex n;
            ASSERT_TRUE(NeighbourOnGrid(d, o.x, o.y, kW, kH, n));
            double slope = 0, intercept = 0;
            ASSERT_TRUE(LineThroughHexes(o.x, o.y, n.x, n.y, slope, intercept));
            for (int side : kDirections) {
                // The line runs through the centre at a right angle to side d, so it meets d and
                // its opposite and misses the other four.
                const bool crossed = side == d || side == OppositeDirection(d).Value();
                EXPECT_EQ(LineCrossesHexside(side, o.x, o.y, slope, intercept), crossed)
                    << "from (" << o.x << "," << o.y << ") toward " << HexDirectionName(d)
                    << ", side " << HexDirectionName(side);
            }
            EXPECT_TRUE(LineCrossesHexside(OppositeDirection(d), n.x, n.y, slope, intercept));
        }
    }
}

TEST(HexGeometryTest, ParallelLinesAndBadDirectionsNeverCross) {
    // A horizontal line through the centre runs parallel to the top and bottom sides
    // and touches the side corners.
    const double y = HexCentreY(2, 2);
    // The top side is half a unit above the centre, so this line lies right on it and still counts
    // as not crossing, being parallel.
    EXPECT_FALSE(LineCrossesHexside(Direction::Up, 2, 2, 0.0, y - 0.5));
    EXPECT_FALSE(LineCrossesHexside(Direction::Down, 2, 2, 0.0, y));
    // At centre height the line meets the hex at its left and right corners, and touching the end
    // of a side counts as crossing it.
    EXPECT_TRUE(LineCrossesHexside(Direction::UpRight, 2, 2, 0.0, y));
    EXPECT_TRUE(LineCrossesHexside(Direction::DownLeft, 2, 2, 0.0, y));
    for (int d : {0, 3, 64}) {
        EXPECT_FALSE(LineCrossesHexside(d, 2, 2, 0.3, 1.0)) << d;
    }
    // A line far above the hex crosses none of its sides.
    for (int side : kDirections) {
        // The slight slope keeps the line from being parallel to the top and bottom, so those
        // sides must be rejected by position.
        EXPECT_FALSE(LineCrossesHexside(side, 2, 2, 0.05, -40.0)) << HexDirectionName(side);
    }
}

TEST(HexGeometryTest, IsBetweenIsInclusiveInEitherOrderInSinglePrecision) {
    struct Case {
        double a, v, b;
        bool between;
    };
    // Near 2 single precision moves in steps of about 2.4e-7, so 2.0 + 1e-9 becomes exactly 2.0
    // and counts as the bound itself.
    const Case cases[] = {
        {1.0, 1.5, 2.0, true},        {2.0, 1.5, 1.0, true},  {1.0, 1.0, 2.0, true},
        {1.0, 2.0, 2.0, true},        {1.0, 2.5, 2.0, false}, {2.0, 0.5, 1.0, false},
        {1.0, 2.0 + 1e-9, 2.0, true}, // equal once in single precision
        {-1.0, 0.0, 1.0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsBetween(c.a, c.v, c.b), c.between) << c.a << " " << c.v << " " << c.b;
    }
}

} // namespace
