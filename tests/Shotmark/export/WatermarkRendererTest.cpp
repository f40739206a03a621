#include "Shotmark/export/WatermarkRenderer.h"

#include "OverlayPictureProbe.h"

#include <gtest/gtest.h>

using namespace Shotmark;
using ExportTest::boundsWhere;
using ExportTest::paintedBounds;

namespace {

WatermarkSettings watermark(WatermarkPosition position, double margin = 0) {
    WatermarkSettings settings;
    settings.enabled = true;
    settings.position = position;
    settings.safeAreaMarginPercent = margin;
    settings.opacity = 1;
    return settings;
}

} // namespace

TEST(WatermarkRendererTest, CornerTileKeepsPaddingAndMargin) {
    const auto picture =
        WatermarkRenderer::render("REVIEW", watermark(WatermarkPosition::bottomRight, 5), 1920, 1080);
    ASSERT_FALSE(picture.image.isNull());
    const QRect ink = paintedBounds(picture.image);
    // The tile's right edge is 36 px in from the side and its bottom 54 + 36 px up; the text sits
    // inside the tile's 8-pixel slack.
    EXPECT_LE(ink.right() + 1, 1920 - 36);
    EXPECT_GE(ink.right() + 1, 1920 - 36 - 12);
    EXPECT_LE(ink.bottom() + 1, 1080 - 90);
    EXPECT_GE(ink.bottom() + 1, 1080 - 90 - 30);
    EXPECT_EQ(picture.top, ink.top());
    EXPECT_EQ(picture.bottom, ink.bottom() + 1);
}

TEST(WatermarkRendererTest, ColourAndOpacityWithAnOpaqueShadow) {
    WatermarkSettings settings = watermark(WatermarkPosition::center);
    settings.colorHex = "#00FF00";
    settings.opacity = 0.5;
    const QImage image = WatermarkRenderer::render("MMMM", settings, 1920, 1080).image;
    // Drawn twice over its shadow, half-opaque green covers three quarters.
    const QRect green = boundsWhere(image, [](QRgb p) { return qGreen(p) > 150 && qRed(p) < 30; });
    EXPECT_FALSE(green.isEmpty());
    EXPECT_NEAR((green.left() + green.right()) / 2.0, 960, 3);

    settings.colorHex = "not a colour";
    const QImage white = WatermarkRenderer::render("MMMM", settings, 1920, 1080).image;
    EXPECT_FALSE(boundsWhere(white, [](QRgb p) { return qRed(p) > 150 && qRed(p) == qBlue(p); }).isEmpty());
}

TEST(WatermarkRendererTest, TiledRowsCoverThePictureInsideTheMargin) {
    const auto full =
        WatermarkRenderer::render("FOR REVIEW ONLY", watermark(WatermarkPosition::tiledDiagonal), 1920, 1080);
    EXPECT_LE(full.top, 20);
    EXPECT_GE(full.bottom, 1060);
    ExportTest::keepForReview(full.image, "watermark-tiled.png");

    const auto inside = WatermarkRenderer::render(
        "FOR REVIEW ONLY", watermark(WatermarkPosition::tiledDiagonal, 25), 1920, 1080);
    // Tile centres stay in the middle half; a turned tile reaches a little beyond its centre's row.
    EXPECT_GE(inside.top, 270 - 250);
    EXPECT_LE(inside.bottom, 810 + 250);
    EXPECT_GT(inside.top, full.top + 100);
}
