/*
 * Marks where the video and the timeline end by mapping each end time to an x and drawing a dashed
 * line there. Both painters stop when paintEndLine reports that the line is not near the picture;
 * otherwise they shade from the line to the right edge, and the video end gets its label last, on
 * top of the tint.
 */
#include "Shotmark/timeline/EndMarkerPainter.h"

#include "Shotmark/timeline/LaneFrame.h"
#include "Shotmark/timeline/LaneInk.h"
#include "Shotmark/timeline/LaneMetrics.h"
#include "Shotmark/timeline/LaneText.h"

#include "Shotmark/services/LocalizedText.h"

#include <QPainter>

namespace Shotmark::EndMarkerPainter {

namespace {

constexpr double ruler = LaneMetrics::rulerHeight;

// Draws the dashed end line at `x` when it is near the picture; says whether it did.
bool paintEndLine(QPainter& painter, double x, const LaneFrame& frame) {
    // The 2 points of slack keep a line just outside the picture from losing the part of its
    // stroke that reaches in. Written as negations, the tests also reject NaN.
    if (!(x > -2) || !(x < frame.width + 2)) return false;
    painter.setPen(LaneInk::dashedPen(LaneInk::color(ColorPalette::systemRed, 0.5), 1.0, 4, 3));
    painter.drawLine(QLineF(x, ruler, x, frame.height));
    return true;
}

void shadeAfter(QPainter& painter, double x, const LaneFrame& frame, const QColor& color) {
    // A line at width + 1 passes paintEndLine, but the rectangle would be -1 wide, so nothing is
    // filled.
    if (x < frame.width) painter.fillRect(QRectF(x, ruler, frame.width - x, frame.height - ruler), color);
}

} // namespace

void paintVideoEnd(QPainter& painter, const LaneFrame& frame) {
    if (!frame.videoDuration || !(*frame.videoDuration + 0.1 < frame.duration)) return;
    const double x = frame.x(*frame.videoDuration);
    if (!paintEndLine(painter, x, frame)) return;
    shadeAfter(painter, x, frame, LaneInk::color(ColorPalette::systemRed, 0.04));
    static const QFont labelFont = LaneText::font(8, QFont::Medium);
    LaneText::draw(painter, localized("timeline.videoEnd"), labelFont,
                   LaneInk::color(ColorPalette::systemRed, 0.7), QPointF(x + 4, ruler + 10),
                   LaneText::Anchor::topLeading);
}

void paintTimelineEnd(QPainter& painter, const LaneFrame& frame) {
    const double x = frame.x(frame.duration);
    if (!paintEndLine(painter, x, frame)) return;
    shadeAfter(painter, x, frame, LaneInk::color(ColorPalette::laneBackground, 0.6));
}

} // namespace Shotmark::EndMarkerPainter
