#pragma once

#include "Shotmark/timeline/ColorPalette.h"

#include <QColor>
#include <QImage>

#include <string>

namespace Shotmark {
struct LaneFrame;
class StripTileCache;
} // namespace Shotmark

namespace TimelineTesting {

// The frame painted into an image of its size at one pixel per point.
QImage paintLane(const Shotmark::LaneFrame& frame, Shotmark::StripTileCache* tiles = nullptr);

// `color` at `opacity` laid over `under`.
QColor over(Shotmark::PaletteColor color, double opacity, QColor under);
QColor over(QColor color, double opacity, QColor under);
QColor opaque(Shotmark::PaletteColor color);
// Each channel within `tolerance` of 255 steps.
bool near(QColor actual, QColor expected, int tolerance = 3);
int brightness(QColor color);
// "(r, g, b)" for failure messages.
std::string describe(QColor color);

// The lane's own background, over which its blocks are blended.
inline const QColor background = opaque(Shotmark::ColorPalette::laneBackground);

} // namespace TimelineTesting

#define EXPECT_COLOR(actual, expected)                                                                       \
    EXPECT_TRUE(TimelineTesting::near(actual, expected))                                                     \
        << "got " << TimelineTesting::describe(actual) << ", expected "                                      \
        << TimelineTesting::describe(expected)
