/*
 * Checks the hex directions, sets of them and their stored text. A direction is a one-hot value,
 * from 1 for Up clockwise to 32 for UpLeft, with 64 for None, so a set is the bitwise or of its
 * members and ranges from 0 to 63. One table of the six hexsides drives the single-turn test and
 * gives the starting points for the longer rotations; the other tests probe the edges, such as
 * None, wrap-around, bad indexes and rejected input.
 */
#include "src/Base/Direction.h"
#include "src/Base/DirectionSet.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct HexsideRow {
    int value;
    int index;
    int clockwise;
    int counterClockwise;
    int opposite;
    const char* hexsideName;
    const char* facingName;
};

// Rows stand in index order, and the value of a row is 1 shifted left by its index. The facing
// name fits the corner between a hexside and the next one clockwise: Up faces Up-Right, UpRight
// faces Right.
const HexsideRow kHexsides[] = {
    {Direction::Up, 0, Direction::UpRight, Direction::UpLeft, Direction::Down, "Up", "Up-Right"},
    {Direction::UpRight, 1, Direction::DownRight, Direction::Up, Direction::DownLeft, "Up-Right",
     "Right"},
    {Direction::DownRight, 2, Direction::Down, Direction::UpRight, Direction::UpLeft, "Down-Right",
     "Down-Right"},
    {Direction::Down, 3, Direction::DownLeft, Direction::DownRight, Direction::Up, "Down",
     "Down-Left"},
    {Direction::DownLeft, 4, Direction::UpLeft, Direction::Down, Direction::UpRight, "Down-Left",
     "Left"},
    {Direction::UpLeft, 5, Direction::Up, Direction::DownLeft, Direction::DownRight, "Up-Left",
     "Up-Left"},
};

TEST(DirectionTest, EachHexsideTurnsIndexesAndNamesAsTheTableSays) {
    for (const HexsideRow& row : kHexsides) {
        SCOPED_TRACE(row.hexsideName);
        Direction d(row.value);
        EXPECT_TRUE(d.IsValid());
        EXPECT_EQ(Direction::ToIndex(d), row.index);
        EXPECT_EQ(Direction::FromIndex(row.index), d);
        EXPECT_EQ(RotateClockwise(d).Value(), row.clockwise);
        EXPECT_EQ(RotateCounterClockwise(d).Value(), row.counterClockwise);
        EXPECT_EQ(OppositeDirection(d).Value(), row.opposite);
        EXPECT_STREQ(HexDirectionName(d), row.hexsideName);
        EXPECT_STREQ(d.FacingName(), row.facingName);
    }
}

TEST(DirectionTest, NoneAndValuesOutsideTheTableAreNoHexside) {
    // 3 is not one-hot; 0 and 128 are not hexsides either: none may index the name tables.
    for (int value : {Direction::None, 0, 3, 128, -1}) {
        SCOPED_TRACE(value);
        Direction d(value);
        // Index 6 lies just past the six hexsides. None and the invalid values share it, and both
        // get the name None.
        EXPECT_EQ(Direction::ToIndex(d), 6);
        EXPECT_STREQ(HexDirectionName(d), "None");
        EXPECT_STREQ(d.FacingName(), "None");
        EXPECT_EQ(OppositeDirection(d), Direction(Direction::None));
    }
    EXPECT_FALSE(Direction().IsValid());
    EXPECT_EQ(RotateClockwise(Direction::None), Direction(Direction::None));
    EXPECT_EQ(RotateCounterClockwise(Direction::None), Direction(Direction::None));
}

TEST(DirectionTest, RotateByNMatchesNSingleTurnsEitherWay) {
    for (const HexsideRow& row : kHexsides) {
        // The range covers two full turns and one step more in both directions. At most one of the
        // inner loops runs for a given n, since the other has a bound of zero or less.
        for (int n = -13; n <= 13; ++n) {
            Direction expected(row.value);
            for (int i = 0; i < n; ++i) {
                expected = RotateClockwise(expected);
            }
            for (int i = 0; i < -n; ++i) {
                expected = RotateCounterClockwise(expected);
            }
            EXPECT_EQ(Direction(row.value).Rotate(n), expected) << row.hexsideName << " by " << n;
        }
    }
    // Turns count modulo 6: -7 equals -1, one step back from Up to UpLeft. The lowest int leaves
    // -2 and so ends on DownLeft. None has nothing to turn and stays None.
    EXPECT_EQ(Direction(Direction::Up).Rotate(-7), Direction(Direction::UpLeft));
    EXPECT_EQ(Direction(Direction::None).Rotate(3), Direction(Direction::None));
    // A huge turn count must not overflow or loop for long.
    EXPECT_EQ(Direction(Direction::Up).Rotate(-2147483647 - 1), Direction(Direction::DownLeft));
}

TEST(DirectionTest, FromIndexClampsOutOfRangeIndexes) {
    // Index 6 is the slot of None, so clamping to 0..6 turns high indexes into None but -1 into
    // Up.
    EXPECT_EQ(Direction::FromIndex(6), Direction(Direction::None));
    EXPECT_EQ(Direction::FromIndex(40), Direction(Direction::None));
    EXPECT_EQ(Direction::FromIndex(-1), Direction(Direction::Up));
}

TEST(DirectionTest, NextVisitsTheSixHexsidesClockwiseFromUp) {
    std::vector<int> seen;
    // Next does not wrap: after UpLeft it leaves the valid hexsides, which ends the loop.
    // RotateClockwise in its place would go round for ever.
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        seen.push_back(d.Value());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 4, 8, 16, 32}));
}

TEST(DirectionTest, IsSameOrNextClockwiseWrapsFromUpLeftToUp) {
    struct Case {
        int self, other;
        bool expected;
    };
    // The relation goes one way: UpRight follows Up, but UpLeft does not. Shifting UpLeft left by
    // one bit turns 32 into 64, the value of None, so a bare shift would wrongly accept that pair.
    const Case cases[] = {
        {Direction::Up, Direction::Up, true},         {Direction::Up, Direction::UpRight, true},
        {Direction::UpLeft, Direction::Up, true},     {Direction::Up, Direction::UpLeft, false},
        {Direction::Up, Direction::DownRight, false}, {Direction::None, Direction::None, false},
        {Direction::UpLeft, Direction::None, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Direction(c.self).IsSameOrNextClockwise(c.other), c.expected)
            << c.self << " / " << c.other;
    }
}

TEST(DirectionSetTest, ContainsTestsForAnyOfTheGivenHexsides) {
    DirectionSet set;
    EXPECT_TRUE(set.IsEmpty());
    set.Add(Direction::Up);
    set.Add(Direction::Down);
    // One shared hexside is enough: Up and Down make 9, which meets 10 in Down but has no bit in
    // common with 34.
    EXPECT_TRUE(set.Contains(DirectionSet(Direction::UpRight | Direction::Down)));
    EXPECT_FALSE(set.Contains(DirectionSet(Direction::UpRight | Direction::UpLeft)));
    EXPECT_FALSE(set.Contains(Direction::DownLeft));

    set.Add(DirectionSet(Direction::UpLeft | Direction::UpRight));
    EXPECT_EQ(set.Value(), 1 | 8 | 32 | 2);
    set.Remove(Direction::Up);
    // DownLeft is not in the set, and removing it has no effect: 42 without 32 and 16 leaves 10.
    set.Remove(DirectionSet(Direction::UpLeft | Direction::DownLeft));
    EXPECT_EQ(set.Value(), 8 | 2);
    set.Remove(DirectionSet(63));
    EXPECT_TRUE(set.IsEmpty());
}

TEST(DirectionTextTest, ValidValuesRoundTripThroughText) {
    std::ostringstream out;
    WriteDirection(out, Direction(Direction::DownLeft));
    out << ' ';
    WriteDirection(out, Direction(Direction::None));
    out << ' ';
    WriteDirection(out, DirectionSet(0));
    out << ' ';
    WriteDirection(out, DirectionSet(63));
    EXPECT_EQ(out.str(), "16 64 0 63");

    std::istringstream in(out.str());
    Direction a, b;
    // s starts out non-empty, so reading 0 has to overwrite it; a default set is empty and would
    // pass without a read.
    DirectionSet s(5), t;
    ReadDirection(in, a);
    ReadDirection(in, b);
    ReadDirection(in, s);
    ReadDirection(in, t);
    ASSERT_FALSE(in.fail());
    EXPECT_EQ(a, Direction(Direction::DownLeft));
    EXPECT_EQ(b, Direction(Direction::None));
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(t.Value(), 63);
}

TEST(DirectionTextTest, OutOfRangeValuesFailTheReadAndKeepTheOldValue) {
    // A direction from a file later indexes tables and picks neighbours: only
    // the seven stored values may get in.
    for (const char* text : {"0", "3", "65", "128", "-1", "x"}) {
        std::istringstream in(text);
        Direction d(Direction::Up);
        ReadDirection(in, d);
        EXPECT_TRUE(in.fail()) << text;
        EXPECT_EQ(d, Direction(Direction::Up)) << text;
    }
    // The limits differ from those of a direction: 0 is a proper empty set but no direction, while
    // 64 is None as a direction but too large for a set.
    for (const char* text : {"64", "-1", "1000", ""}) {
        std::istringstream in(text);
        DirectionSet s(9);
        ReadDirection(in, s);
        EXPECT_TRUE(in.fail()) << text;
        EXPECT_EQ(s.Value(), 9) << text;
    }
}

} // namespace
