// Selections of a hex's units.
#include <gtest/gtest.h>

#include "tests/support/SmallBattle.h"

namespace {

using testing_support::MakeSmallBattle;
using testing_support::Place;

// Checks that SelectStackUnits records stack positions counted from 1, top unit first, and returns
// how many it took. With the flag set it stops after the first unit that is not a leader, here the
// third of four. A hex that is empty or off the map gives zero, and a full selection ends the
// walk.
TEST(SelectionTest, AllUnitsOrTheTopLeaders) {
    auto engine = MakeSmallBattle(3, 3);
    Place(*engine, "1.2.1", 1, 1);
    Place(*engine, "1.2.6", 1, 1);
    Place(*engine, "1.2.2", 1, 1);
    Place(*engine, "1.2.3", 1, 1);

    UnitSelection all(Hex(1, 1));
    EXPECT_EQ(engine->SelectStackUnits(all, false), 4);
    ASSERT_EQ(all.Size(), 4);
    EXPECT_EQ(all.positions[3], 4);

    // Down to and including the first non-leader.
    UnitSelection leaders(Hex(1, 1));
    EXPECT_EQ(engine->SelectStackUnits(leaders, true), 3);
    EXPECT_EQ(leaders.positions[2], 3);

    UnitSelection empty(Hex(0, 0));
    EXPECT_EQ(engine->SelectStackUnits(empty, false), 0);
    UnitSelection off(Hex(5, 0));
    EXPECT_EQ(engine->SelectStackUnits(off, false), 0);
}

// A file may put more units in one hex than a selection holds.
TEST(SelectionTest, StopsWhenTheSelectionIsFull) {
    auto engine = MakeSmallBattle(2, 2);
    // Five units too many, so writing on past the capacity would leave the positions array.
    for (int i = 0; i < UnitSelection::Capacity + 5; ++i) {
        Place(*engine, "1.2.2", 0, 0);
    }
    UnitSelection selection(Hex(0, 0));
    EXPECT_EQ(engine->SelectStackUnits(selection, false), UnitSelection::Capacity);
    EXPECT_EQ(selection.count, UnitSelection::Capacity);
    // The last slot holds the position equal to the capacity, so the topmost units were kept.
    EXPECT_EQ(selection.positions[UnitSelection::Capacity - 1], UnitSelection::Capacity);
}

} // namespace
