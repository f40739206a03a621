#pragma once

#include "Shotmark/timeline/WaveformEnvelope.h"

#include <QPainterPath>

#include <vector>

class QPainter;

namespace Shotmark {

struct LaneFrame;

// The audio levels as a mirrored, smoothed envelope around the middle of the lane body, with the
// comparison audio over it in orange.
namespace WaveformPainter {

void paint(QPainter& painter, const LaneFrame& frame);
// A uniform Catmull-Rom curve through the points; a straight line through two; empty below two.
QPainterPath smoothPath(const std::vector<WaveformEnvelope::Point>& points);

} // namespace WaveformPainter

} // namespace Shotmark
