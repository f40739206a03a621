#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace Shotmark {

struct LaneFrame;

// What is drawn over everything else, also over blitted tiles: the guide of a snapped edge, the
// subtitle being drawn out with the mouse, and the marquee selection rectangle.
namespace OverlayPainter {

void paintSnapGuide(QPainter& painter, const LaneFrame& frame, double snappedTime);
// `start` and `end` in either order.
void paintEntryDrawPreview(QPainter& painter, const LaneFrame& frame, double start, double end);
void paintMarquee(QPainter& painter, const QRectF& rectangle, const QColor& accent);
// Everything of the above that the frame holds.
void paintAll(QPainter& painter, const LaneFrame& frame);

} // namespace OverlayPainter

} // namespace Shotmark
