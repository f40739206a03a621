/*
 * Paints the time ruler, its grid lines down the lane and its labels. paint turns the scroll
 * offset into a time range, lets RulerScale choose the steps, gathers minor and major lines in one
 * LineStrip, and draws the labels last so that they lie over the lines. Ticks fall on frames in
 * frame mode and on multiples of the minor step otherwise.
 */
#include "Shotmark/timeline/RulerPainter.h"

#include "Shotmark/timeline/LaneFrame.h"
#include "Shotmark/timeline/LaneInk.h"
#include "Shotmark/timeline/LaneMetrics.h"
#include "Shotmark/timeline/LaneText.h"
#include "Shotmark/timeline/LineStrip.h"
#include "Shotmark/timeline/RulerScale.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Shotmark::RulerPainter {

namespace {

constexpr double ruler = LaneMetrics::rulerHeight;

// The 1-point margin keeps lines centred just outside an edge: at a width of 200, x from -1 to 201
// passes.
bool isOnPicture(double x, const LaneFrame& frame) {
    return x >= -1 && x <= frame.width + 1;
}

// `reach` is the part of the ruler's height the tick rises from its bottom edge; the second line
// carries it on down the lane.
void addMinor(LineStrip& lines, double x, double reach, bool halfSecond, const LaneFrame& frame) {
    lines.add(x, ruler - reach * ruler, ruler, ColorPalette::white, halfSecond ? 0.4 : 0.25, 0.7);
    lines.add(x, ruler, frame.height, ColorPalette::white, 0.06, 0.4);
}

void addFrameTicks(LineStrip& lines, const RulerScale& scale, double start, double end,
                   const LaneFrame& frame) {
    // Rounded outwards so no frame at the edges is missed: at 25 fps, 1.01 s to 1.5 s gives frames
    // 25 to 39, and the check below drops those out of view.
    const auto first = static_cast<std::int64_t>(std::floor(start * scale.fps));
    const auto last = static_cast<std::int64_t>(std::ceil(end * scale.fps)) + 1;
    for (std::int64_t f = first; f <= last; ++f) {
        const double x = frame.x(static_cast<double>(f) / scale.fps);
        if (!isOnPicture(x, frame)) continue;
        const bool half = scale.isHalfSecondFrame(f);
        addMinor(lines, x, half ? 0.5 : 0.22, half, frame);
    }
}

// Calls `visit` with each multiple of `step` from the one at or before `start` to `end` + `step`.
template <class Visit> void forEachStep(double step, double start, double end, Visit visit) {
    // Multiplying a whole number, rather than adding the step up, keeps rounding errors from
    // building. `step` must be above zero or the loop wouldn't end. Step 0.5 from 1.2 to 2.1
    // visits 1.0, 1.5, 2.0 and 2.5.
    for (auto k = static_cast<std::int64_t>(std::floor(start / step));; ++k) {
        const double t = static_cast<double>(k) * step;
        if (t > end + step) break;
        visit(t);
    }
}

const QFont& labelFont() {
    static const QFont font = LaneText::font(9, QFont::DemiBold, true);
    return font;
}

// Handed to RulerScale::choose as its measure, so it must use the same font that paintLabels draws
// with.
double labelWidth(const std::string& text) {
    return QFontMetricsF(labelFont()).horizontalAdvance(QString::fromStdString(text));
}

void paintLabels(QPainter& painter, const RulerScale& scale, const std::vector<double>& times,
                 const LaneFrame& frame) {
    const QColor color = LaneInk::color(ColorPalette::white, 0.8);
    for (double t : times)
        LaneText::draw(painter, QString::fromStdString(scale.label(t)), labelFont(), color,
                       QPointF(frame.x(t) + RulerScale::labelInset, ruler / 2), LaneText::Anchor::leading);
}

} // namespace

void paint(QPainter& painter, const LaneFrame& frame) {
    // The scale is divided by below, so zero and NaN have to stop here.
    if (!(frame.duration > 0) || !(frame.pixelsPerSecond > 0)) return;
    painter.fillRect(QRectF(0, 0, frame.width, ruler), LaneInk::color(ColorPalette::rulerBackground));
    painter.setPen(LaneInk::pen(LaneInk::color(ColorPalette::white, 0.18), 1.0));
    painter.drawLine(QLineF(0, ruler, frame.width, ruler));
    // Left out of tiles, so this highlight along the top edge appears just in a frame painted
    // live.
    if (!frame.isTile())
        painter.fillRect(QRectF(0, 0, frame.width, 1.5), LaneInk::color(ColorPalette::white, 0.05));

    const double start = frame.scrollOffset / frame.pixelsPerSecond;
    const double end = start + frame.width / frame.pixelsPerSecond;
    // Labels are sized for the timeline's end, so that tiles and the live lane choose alike.
    const auto scale =
        RulerScale::choose(frame.pixelsPerSecond, frame.fps, std::max(frame.duration, end), labelWidth);
    LineStrip lines(frame.width, LaneInk::deviceScale(painter));
    if (scale.frameMode) {
        addFrameTicks(lines, scale, start, end, frame);
    } else {
        forEachStep(scale.minorStep, start, end, [&](double t) {
            if (isOnPicture(frame.x(t), frame)) addMinor(lines, frame.x(t), 0.38, false, frame);
        });
    }
    std::vector<double> labelled;
    forEachStep(scale.majorStep, start, end, [&](double t) {
        const double x = frame.x(t);
        if (!isOnPicture(x, frame)) return;
        lines.add(x, 0, ruler, ColorPalette::white, 0.5525, 1.0);
        lines.add(x, ruler, frame.height, ColorPalette::white, 0.14, 0.6);
        // Collected during the line pass and drawn after it, so labels exist just for major lines
        // that are in view.
        labelled.push_back(t);
    });
    lines.paint(painter);
    paintLabels(painter, scale, labelled, frame);
}

} // namespace Shotmark::RulerPainter
