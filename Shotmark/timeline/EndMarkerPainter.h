#pragma once

class QPainter;

namespace Shotmark {

struct LaneFrame;

// Where the picture or the timeline ends when there is lane beyond it.
namespace EndMarkerPainter {

// The end of the video, when the timeline runs more than 0.1 s longer: a dashed red line, a faint
// red tint after it and its label.
void paintVideoEnd(QPainter& painter, const LaneFrame& frame);
// The end of the timeline in a tile: a dashed red line and the lane shaded after it.
void paintTimelineEnd(QPainter& painter, const LaneFrame& frame);

} // namespace EndMarkerPainter

} // namespace Shotmark
