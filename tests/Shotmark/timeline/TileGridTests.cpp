/*
 * Checks how a scrolled canvas is cut into tiles 2048 wide and which of them are wanted, in the
 * order visible, ahead, behind, without asking for more than the cache holds.
 */
#include "Shotmark/timeline/TileGrid.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Shotmark;

TEST(TileGrid, NarrowCanvasHasOneTile) {
    EXPECT_EQ(TileGrid::tileCount(1500), 1);
    EXPECT_EQ(TileGrid::tileCount(0), 1);
    EXPECT_EQ(TileGrid::wantedTiles(0, 1000, 1500), (std::vector<int>{0}));
}

TEST(TileGrid, VisibleRange) {
    EXPECT_EQ(TileGrid::visibleTiles(-300, 1000, 20000)->first, 0);
    const auto nearEnd = TileGrid::visibleTiles(19500, 1000, 20000);
    // Unlike visibleTiles, spannedTiles doesn't stop at the canvas: 19500 + 1000 = 20500, which
    // lies in tile 10.
    EXPECT_EQ(nearEnd->first, 9);
    EXPECT_EQ(nearEnd->last, 9); // past the canvas stops at the last tile
    EXPECT_EQ(TileGrid::spannedTiles(19500, 1000, 1.0).last, 10);
}

TEST(TileGrid, WantedTilesAreVisibleThenAheadThenOneBehind) {
    EXPECT_EQ(TileGrid::wantedTiles(5000, 1000, 100000), (std::vector<int>{2, 3, 4, 5, 1}));
    // No look-ahead beyond the canvas.
    EXPECT_EQ(TileGrid::wantedTiles(19500, 1000, 20000), (std::vector<int>{9, 8}));
}

TEST(TileGrid, LookAheadIsCappedByTheCachedTiles) {
    // 6 × 1000 / 2048 is 2.9 yet gives 3, while 11.7 on the next line gives 11: a narrow view
    // still gets three.
    EXPECT_EQ(TileGrid::lookAheadCount(1000, 1), 3);
    EXPECT_EQ(TileGrid::lookAheadCount(4000, 2), 11);
    // 6 × 8000 / 2048 = 23 ahead would evict tiles of a 5-tile-wide view.
    EXPECT_EQ(TileGrid::lookAheadCount(8000, 5), 18);
    // The view from 4096 to 12096 covers tiles 2 to 5.
    const auto wanted = TileGrid::wantedTiles(4096, 8000, 1e6);
    EXPECT_EQ(wanted.size(), static_cast<std::size_t>(TileGrid::maximumCachedTiles));
}
