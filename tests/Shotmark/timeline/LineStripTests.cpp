/*
 * Paints line strips into a small black image and reads single pixels back, to pin down how width,
 * opacity, overlap and dashes turn into device pixels. On black, a white line's grey level is its
 * effective opacity times 255, which is where the expected colours come from.
 */
#include "LaneImage.h"

#include "Shotmark/timeline/LineStrip.h"

#include <QPainter>

#include <functional>

#include <gtest/gtest.h>

using namespace Shotmark;
using namespace TimelineTesting;

namespace {

// `fill` adds its lines in points; the pixels read back are in device pixels, so at scale 2 row 40
// is y = 20.
QImage stripImage(double scale, const std::function<void(LineStrip&)>& fill) {
    QImage image(static_cast<int>(40 * scale), static_cast<int>(40 * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    QPainter painter(&image);
    LineStrip strip(40, scale);
    fill(strip);
    strip.paint(painter);
    return image;
}

} // namespace

// The width is carried by whole device pixels and the opacity: 0.4 points at 0.5 is one pixel at 0.2,
// one point at scale 2 is two pixels.
TEST(LineStrip, WidthBecomesColumnsAndOpacity) {
    // 0.5 × 0.4 = 0.2, and 0.2 × 255 = 51. Rows 2 and 32 lie just outside the line's 5 to 30.
    const QImage thin =
        stripImage(1, [](LineStrip& s) { s.add(10.3, 5, 30, ColorPalette::white, 0.5, 0.4); });
    EXPECT_TRUE(near(thin.pixelColor(10, 20), QColor(51, 51, 51)));
    EXPECT_TRUE(near(thin.pixelColor(11, 20), Qt::black));
    EXPECT_TRUE(near(thin.pixelColor(10, 2), Qt::black));
    EXPECT_TRUE(near(thin.pixelColor(10, 32), Qt::black));

    const QImage wide = stripImage(2, [](LineStrip& s) { s.add(10, 5, 30, ColorPalette::white, 0.5, 1.0); });
    EXPECT_TRUE(near(wide.pixelColor(19, 40), QColor(128, 128, 128)));
    EXPECT_TRUE(near(wide.pixelColor(20, 40), QColor(128, 128, 128)));
    EXPECT_TRUE(near(wide.pixelColor(21, 40), Qt::black));
}

// Where the two lines overlap, half of the remaining black is covered again: 0.5 + 0.5 × 0.5 =
// 0.75, or 191. The dashes start at y = 10 and run 6 on, 4 off: lit to 16, dark to 20, lit again
// from there.
TEST(LineStrip, LaterLinesLieOverEarlierOnesAndDashesLeaveGaps) {
    const QImage image = stripImage(1, [](LineStrip& s) {
        s.add(5, 0, 40, ColorPalette::white, 0.5, 1.0);
        s.add(5, 10, 20, ColorPalette::white, 0.5, 1.0);
        s.addDashed(20, 10, 40, ColorPalette::white, 1.0, 1.0, 6, 4);
    });
    EXPECT_TRUE(near(image.pixelColor(5, 5), QColor(128, 128, 128)));
    EXPECT_TRUE(near(image.pixelColor(5, 15), QColor(191, 191, 191)));
    EXPECT_TRUE(near(image.pixelColor(20, 12), Qt::white));
    EXPECT_TRUE(near(image.pixelColor(20, 18), Qt::black));
    EXPECT_TRUE(near(image.pixelColor(20, 22), Qt::white));
}
