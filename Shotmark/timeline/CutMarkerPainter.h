#pragma once

class QPainter;

namespace Shotmark {

struct LaneFrame;

// Shot changes on the lane: a dashed purple line at each cut, and orange danger bands on both sides
// of it where a subtitle edge would be neither on the cut nor safely away from it.
namespace CutMarkerPainter {

void paintMarkers(QPainter& painter, const LaneFrame& frame);
void paintSafetyBands(QPainter& painter, const LaneFrame& frame);

} // namespace CutMarkerPainter

} // namespace Shotmark
