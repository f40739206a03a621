#pragma once

class QPainter;

namespace Shotmark {

struct LaneFrame;

// The playback loop: a green band in the ruler with edge lines and grab handles, and a green tint
// over the lane while looping is on.
namespace LoopRegionPainter {

// Loops this short or shorter are not shown.
inline constexpr double shortestShownLoop = 0.1;

void paint(QPainter& painter, const LaneFrame& frame);

} // namespace LoopRegionPainter

} // namespace Shotmark
