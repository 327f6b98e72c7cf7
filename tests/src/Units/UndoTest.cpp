/*
 * Moves units about a 5 x 5 battle and checks that the touched hexes can be put back as they
 * stood, and that the trail of marks behind the moves is kept and wiped as a whole. Each step
 * first records the trail, then shifts the unit. RestoreSnapshots brings back stacks and objective
 * owners but keeps snapshots and marks; ClearSnapshots drops them, after which no hex is listed as
 * touched.
 */
#include <gtest/gtest.h>

#include "tests/support/SmallBattle.h"

using testing_support::MakeSmallBattle;
using testing_support::Place;
using testing_support::Record;

namespace {

class UndoTest : public ::testing::Test {
protected:
    std::unique_ptr<Control> engine = MakeSmallBattle(5, 5);

    // Recording comes before the move so that the snapshots hold the hexes as they were. The
    // position counts from 1, and MoveUnits writes new positions into the array, so each step
    // builds its own.
    void Step(const Hex& from, const Hex& to) {
        engine->RecordMoveTrail(from.x, from.y, to.x, to.y);
        int positions[] = {1};
        engine->MoveUnits(from, to, positions, 1);
    }
};

TEST_F(UndoTest, RestoreGivesBackEachHexAsBeforeItsFirstMove) {
    UnitState& infantry = Place(*engine, "1.2.2", 2, 2);
    infantry.facing = Direction::DownLeft;
    infantry.value16 = 120;
    infantry.flags = UnitFlag::Disordered;
    Place(*engine, "1.2.1", 2, 2);
    Place(*engine, "3.2", 2, 3);
    engine->objectives(2, 1).owner = 0;
    const List<UnitState> before = engine->stacks(2, 2);

    Step(Hex(2, 2), Hex(2, 1)); // out...
    // Changes made after the first step must be lost on restore: (2, 1) was recorded with owner 0,
    // and the later step out of it may not replace that record.
    engine->objectives(2, 1).owner = 1;
    ListAt(engine->stacks(2, 1), 1)->value.value20 = 4;
    Step(Hex(2, 1), Hex(2, 2)); // ...and back, to the end of the stack
    Step(Hex(2, 2), Hex(2, 3)); // the leader on into the enemy hex

    engine->RestoreSnapshots();
    const List<UnitState>& after = engine->stacks(2, 2);
    ASSERT_EQ(ListCount(after), ListCount(before));
    auto a = after.begin();
    for (const UnitState& b : before) {
        EXPECT_EQ(a->item, b.item);
        EXPECT_EQ(a->facing, b.facing);
        EXPECT_EQ(a->position, b.position);
        EXPECT_EQ(a->strength, b.strength);
        EXPECT_EQ(a->value16, b.value16);
        EXPECT_EQ(a->value20, b.value20);
        EXPECT_EQ(a->flags, b.flags);
        EXPECT_EQ(a->flags2, b.flags2);
        ++a;
    }
    EXPECT_TRUE(engine->stacks(2, 1).IsEmpty());
    EXPECT_EQ(engine->objectives(2, 1).owner, 0);
    ASSERT_EQ(ListCount(engine->stacks(2, 3)), 1);
    EXPECT_EQ(ListAt(engine->stacks(2, 3), 1)->value.item, Record(*engine, "3.2"));

    // Three hexes, in the order first touched; the trail shows where units left.
    List<Hex> touched;
    engine->CollectTouchedHexes(touched);
    ASSERT_EQ(ListCount(touched), 3);
    EXPECT_EQ(ListAt(touched, 1)->value, Hex(2, 2));
    EXPECT_EQ(ListAt(touched, 2)->value, Hex(2, 1));
    EXPECT_EQ(ListAt(touched, 3)->value, Hex(2, 3));
    // (2, 2) was left twice, first Up and then Down, and the mark keeps the last direction. A mark
    // is the direction's index plus 1, so 0 can mean no mark.
    EXPECT_EQ(engine->TrailMark(2, 2), 1 + Direction::ToIndex(Direction::Down));
    EXPECT_EQ(engine->TrailMark(2, 1), 1 + Direction::ToIndex(Direction::Down));

    // The snapshots stay until the moves are committed.
    engine->RestoreSnapshots();
    EXPECT_EQ(ListCount(engine->stacks(2, 2)), 2);
    engine->ClearSnapshots();
    engine->CollectTouchedHexes(touched);
    EXPECT_TRUE(touched.IsEmpty());
    EXPECT_EQ(engine->TrailMark(2, 2), 0);
}

TEST_F(UndoTest, TrailMarksWithoutSnapshotsAreListedAndClearedWhole) {
    engine->MarkTrail(1, 1, 2, 1); // odd column: (2, 1) is Down-Right
    engine->MarkTrail(3, 3, 3, 2);
    engine->MarkTrail(0, 0, 4, 4); // not adjacent: no mark
    EXPECT_EQ(engine->TrailMark(1, 1), 1 + Direction::ToIndex(Direction::DownRight));
    EXPECT_EQ(engine->TrailMark(3, 3), 1 + Direction::ToIndex(Direction::Up));
    EXPECT_EQ(engine->TrailMark(0, 0), 0);

    // Marks alone are enough to list a hex, but the hexes entered, (2, 1) and (3, 2), are not
    // listed.
    List<Hex> touched;
    engine->CollectTouchedHexes(touched);
    ASSERT_EQ(ListCount(touched), 2);
    EXPECT_EQ(ListAt(touched, 1)->value, Hex(1, 1));
    EXPECT_EQ(ListAt(touched, 2)->value, Hex(3, 3));

    engine->ClearSnapshots();
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            EXPECT_EQ(engine->TrailMark(x, y), 0);
        }
    }
    EXPECT_FALSE(engine->trailOnly);
}

} // namespace
