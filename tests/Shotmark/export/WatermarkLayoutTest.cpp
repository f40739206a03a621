/*
 * Checks where WatermarkLayout puts its tiles on a 1920 x 1080 picture, for single positions and
 * for the diagonal pattern. tiles() takes the size of a drawn tile and returns centres, so the
 * tests add or subtract half that size to reach an edge.
 */
#include "Shotmark/export/WatermarkLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Shotmark;

namespace {

WatermarkSettings at(WatermarkPosition position, double margin) {
    WatermarkSettings settings;
    settings.position = position;
    settings.safeAreaMarginPercent = margin;
    return settings;
}

} // namespace

TEST(WatermarkLayoutTest, CornersKeepPaddingAndMargin) {
    const double tileWidth = 200;
    const double tileHeight = 50;
    const WatermarkLayout bottomRight(at(WatermarkPosition::bottomRight, 5), 1920, 1080);
    EXPECT_EQ(bottomRight.fontPixelSize(), 42);
    const auto tile = bottomRight.tiles(tileWidth, tileHeight).front();
    EXPECT_DOUBLE_EQ(tile.centerX + tileWidth / 2, 1920 - 36);
    // The margin counts in height only: 5 % of 1080 is 54, and the padding of 36 makes 90, while
    // the sides keep 36 alone.
    EXPECT_DOUBLE_EQ(tile.centerY + tileHeight / 2, 1080 - 90);

    const auto topLeft =
        WatermarkLayout(at(WatermarkPosition::topLeft, 5), 1920, 1080).tiles(200, 50).front();
    EXPECT_DOUBLE_EQ(topLeft.centerX - tileWidth / 2, 36);
    EXPECT_DOUBLE_EQ(topLeft.centerY - tileHeight / 2, 90);

    for (double margin : {0.0, 25.0})
        EXPECT_EQ(WatermarkLayout(at(WatermarkPosition::center, margin), 1920, 1080).tiles(200, 50),
                  (std::vector<WatermarkTile>{{960, 540, 0}}));
}

TEST(WatermarkLayoutTest, DiagonalRowsAreSymmetricAndRespectTheMargin) {
    const auto tiles = WatermarkLayout(at(WatermarkPosition::tiledDiagonal, 0), 1920, 1080).tiles(300, 50);
    ASSERT_FALSE(tiles.empty());
    for (const auto& tile : tiles) {
        EXPECT_EQ(tile.clockwiseDegrees, 30);
        // Turned half round the picture's centre, each tile must land on another or on itself: (x,
        // y) pairs with (1920 - x, 1080 - y).
        const bool mirrored = std::any_of(tiles.begin(), tiles.end(), [&](const WatermarkTile& other) {
            return std::abs(other.centerX - (1920 - tile.centerX)) < 1e-6 &&
                   std::abs(other.centerY - (1080 - tile.centerY)) < 1e-6;
        });
        EXPECT_TRUE(mirrored);
    }
    const auto inside = WatermarkLayout(at(WatermarkPosition::tiledDiagonal, 25), 1920, 1080).tiles(300, 50);
    // An empty list would pass the loop below unnoticed.
    ASSERT_FALSE(inside.empty());
    EXPECT_LT(inside.size(), tiles.size());
    for (const auto& tile : inside) {
        // 25 % of 1080 is 270, which leaves rows 270 to 810 for the centres.
        EXPECT_GE(tile.centerY, 270);
        EXPECT_LE(tile.centerY, 810);
    }
}
