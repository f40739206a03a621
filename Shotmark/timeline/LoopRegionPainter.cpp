/*
 * Draws the loop as fills clipped to the frame, with an edge line and a handle at each end that is
 * in view. Whether looping is on decides the opacities, the line style and the tint below the
 * ruler.
 */
#include "Shotmark/timeline/LoopRegionPainter.h"

#include "Shotmark/timeline/LaneFrame.h"
#include "Shotmark/timeline/LaneInk.h"
#include "Shotmark/timeline/LaneMetrics.h"

#include <QPainter>

#include <algorithm>

namespace Shotmark::LoopRegionPainter {

namespace {

constexpr double handleWidth = 7.0;
constexpr double handleHeight = 12.0;

QColor green(double opacity) {
    return LaneInk::color(ColorPalette::systemGreen, opacity);
}

void paintEdge(QPainter& painter, double x, bool isEnd, const LaneFrame& frame) {
    // An end more than 2 points outside the frame gets neither line nor handle.
    if (x < -2 || x > frame.width + 2) return;
    painter.setPen(frame.loopEnabled ? LaneInk::pen(green(0.8), 1.5)
                                     : LaneInk::dashedPen(green(0.35), 1.0, 4, 3));
    painter.drawLine(QLineF(x, 0, x, frame.height));
    painter.setPen(Qt::NoPen);
    painter.setBrush(green(frame.loopEnabled ? 1.0 : 0.4));
    // Handles lie inside the loop: an end at x 100 covers 93 to 100, a start there 100 to 107.
    painter.drawRoundedRect(QRectF(isEnd ? x - handleWidth : x, 0, handleWidth, handleHeight), 2, 2);
}

} // namespace

void paint(QPainter& painter, const LaneFrame& frame) {
    if (!frame.loopRegion) return;
    const auto& loop = *frame.loopRegion;
    // Written as negated comparisons so that NaN times also return here.
    if (!(loop.start < loop.end) || !(loop.end - loop.start > shortestShownLoop)) return;
    const double x1 = frame.x(loop.start);
    const double x2 = frame.x(loop.end);
    if (!(x2 > 0) || !(x1 < frame.width)) return;
    const double a = std::max(x1, 0.0);
    const double b = std::min(x2, frame.width);
    const double ruler = LaneMetrics::rulerHeight;
    painter.fillRect(QRectF(a, 0, b - a, ruler), green(frame.loopEnabled ? 0.5 : 0.18));
    if (frame.loopEnabled) painter.fillRect(QRectF(a, ruler, b - a, frame.height - ruler), green(0.12));
    // The edges take the unclipped positions; with `a` and `b` an end scrolled out of view would
    // show a false edge at the border.
    paintEdge(painter, x1, false, frame);
    paintEdge(painter, x2, true, frame);
}

} // namespace Shotmark::LoopRegionPainter
