/*
 * Checks the container behind the per-hex state: allocation with a fill value, access by (x, y) or
 * column pointer, bounds and release.
 */
#include <gtest/gtest.h>

#include "src/Units/HexGrid.h"

namespace {

TEST(HexGridTest, CellsAreColumnMajorAndReallocatedWhole) {
    HexGrid<int> grid;
    EXPECT_FALSE(grid.IsAllocated());
    grid.Allocate(3, 2, -1);
    EXPECT_EQ(grid.Width(), 3);
    EXPECT_EQ(grid.Height(), 2);
    EXPECT_EQ(grid(2, 1), -1);
    grid(1, 0) = 10;
    grid(1, 1) = 11;
    grid(2, 0) = 20;
    // Each column is one run of cells, so a column pointer walks its rows.
    EXPECT_EQ(grid[1][0], 10);
    EXPECT_EQ(grid[1][1], 11);
    // With two rows, two cells past the start of column 1 is the start of column 2: no gap lies
    // between columns.
    EXPECT_EQ(grid[1] + 2, grid[2]);
    EXPECT_TRUE(grid.Contains(2, 1));
    EXPECT_FALSE(grid.Contains(3, 0));
    EXPECT_FALSE(grid.Contains(0, 2));
    EXPECT_FALSE(grid.Contains(-1, 0));

    grid.Fill(5);
    EXPECT_EQ(grid(1, 0), 5);
    grid.Allocate(1, 4, 0);
    EXPECT_EQ(grid(0, 3), 0);
    grid.Release();
    EXPECT_FALSE(grid.IsAllocated());
    EXPECT_EQ(grid.Width(), 0);
}

} // namespace
