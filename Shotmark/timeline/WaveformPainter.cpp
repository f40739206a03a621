#include "Shotmark/timeline/WaveformPainter.h"

#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/timeline/LaneFrame.h"
#include "Shotmark/timeline/LaneInk.h"
#include "Shotmark/timeline/LaneMetrics.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <span>

namespace Shotmark::WaveformPainter {

namespace {

struct Look {
    QColor color;
    double fill;
    double upper;
    double lower;
};

QPointF point(const WaveformEnvelope::Point& p) {
    return {p.x, p.y};
}

// Outlines about one device pixel wide take the rasteriser's direct line path, with the width carried
// by the opacity: the look of the stroked outline at a fraction of its cost.
QPen outlinePen(const QColor& color, double width, double scale) {
    if (width * scale > 1.5) return LaneInk::pen(color, width);
    QPen hairline = LaneInk::pen(withOpacity(color, color.alphaF() * std::min(1.0, width * scale)), 0);
    hairline.setCosmetic(true);
    return hairline;
}

// The area between the outlines, column by column into an image of the device's pixels placed in one
// go when the points stand one per device pixel column: as a polygon zigzagging over every column
// it costs the rasteriser dearly, and as a shape per column a call each, which Qt may hand to its
// threads one by one.
void fillColumns(QPainter& painter, const WaveformEnvelope& envelope, const QColor& color, double scale,
                 double width) {
    double top = envelope.upper.front().y;
    double bottom = envelope.lower.front().y;
    for (std::size_t i = 0; i < envelope.upper.size(); ++i) {
        top = std::min(top, envelope.upper[i].y);
        bottom = std::max(bottom, envelope.lower[i].y);
    }
    const int firstRow = static_cast<int>(std::floor(top * scale));
    QImage columns(static_cast<int>(std::ceil(width * scale)),
                   std::max(static_cast<int>(std::ceil(bottom * scale)) - firstRow, 1),
                   QImage::Format_ARGB32_Premultiplied);
    columns.fill(Qt::transparent);
    const QRgb ink = qPremultiply(color.rgba());
    for (std::size_t i = 0; i < envelope.upper.size(); ++i) {
        const int column = static_cast<int>(std::floor(envelope.upper[i].x * scale));
        if (column < 0 || column >= columns.width()) continue;
        const int from = std::clamp(static_cast<int>(std::lround(envelope.upper[i].y * scale)) - firstRow, 0,
                                    columns.height());
        const int to = std::clamp(static_cast<int>(std::lround(envelope.lower[i].y * scale)) - firstRow, from,
                                  columns.height());
        for (int row = from; row < to; ++row)
            reinterpret_cast<QRgb*>(columns.scanLine(row))[column] = ink;
    }
    columns.setDevicePixelRatio(scale);
    painter.drawImage(QPointF(0, firstRow / scale), columns);
}

void fillBetween(QPainter& painter, const WaveformEnvelope& envelope, const QPainterPath& upper,
                 const QColor& color) {
    QPainterPath shape = upper;
    for (auto p = envelope.lower.rbegin(); p != envelope.lower.rend(); ++p)
        shape.lineTo(point(*p));
    shape.closeSubpath();
    painter.fillPath(shape, color);
}

void paintEnvelope(QPainter& painter, const LaneFrame& frame, std::span<const float> levels, double seconds,
                   const Look& look) {
    const double half = (frame.height - LaneMetrics::rulerHeight) / 2;
    const double scale = LaneInk::deviceScale(painter);
    const WaveformEnvelope::Placement placement{.seconds = seconds,
                                                .pixelsPerSecond = frame.pixelsPerSecond,
                                                .left = frame.scrollOffset,
                                                .width = frame.width,
                                                .columnsPerPoint = scale,
                                                .gain = frame.waveformGain,
                                                .mid = LaneMetrics::rulerHeight + half,
                                                .amplitude = 0.88 * half};
    const auto envelope = WaveformEnvelope::compute(levels, placement);
    if (envelope.upper.size() < 2) return;
    const QPainterPath upper = smoothPath(envelope.upper);
    const QPainterPath lower = smoothPath(envelope.lower);
    // The fill's edge lies under the antialiased outlines, so the fill itself need not be antialiased.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (envelope.perColumn)
        fillColumns(painter, envelope, withOpacity(look.color, look.fill), scale, frame.width);
    else
        fillBetween(painter, envelope, upper, withOpacity(look.color, look.fill));
    painter.restore();
    painter.strokePath(upper, outlinePen(withOpacity(look.color, look.upper), 1.2, scale));
    painter.strokePath(lower, outlinePen(withOpacity(look.color, look.lower), 0.8, scale));
}

} // namespace

QPainterPath smoothPath(const std::vector<WaveformEnvelope::Point>& points) {
    QPainterPath path;
    if (points.size() < 2) return path;
    path.moveTo(point(points.front()));
    // Where points stand closer than this a curve cannot be told from its chords, which are far
    // cheaper to stroke.
    constexpr double curveSpacing = 3.0;
    const double spacing = (points.back().x - points.front().x) / static_cast<double>(points.size() - 1);
    if (points.size() == 2 || spacing < curveSpacing) {
        for (std::size_t i = 1; i < points.size(); ++i)
            path.lineTo(point(points[i]));
        return path;
    }
    const auto at = [&](std::ptrdiff_t i) {
        return point(points[static_cast<std::size_t>(
            std::clamp<std::ptrdiff_t>(i, 0, static_cast<std::ptrdiff_t>(points.size()) - 1))]);
    };
    for (std::ptrdiff_t i = 1; i < static_cast<std::ptrdiff_t>(points.size()); ++i)
        path.cubicTo(at(i - 1) + (at(i) - at(i - 2)) / 6, at(i) - (at(i + 1) - at(i - 1)) / 6, at(i));
    return path;
}

void paint(QPainter& painter, const LaneFrame& frame) {
    if (frame.samples.size() < 2 || !(frame.duration > 0)) return;
    const double mid = LaneMetrics::rulerHeight + (frame.height - LaneMetrics::rulerHeight) / 2;
    painter.setPen(LaneInk::pen(LaneInk::color(ColorPalette::white, 0.08), 0.5));
    painter.drawLine(QLineF(0, mid, frame.width, mid));
    paintEnvelope(painter, frame, frame.samples, frame.waveformDuration, {frame.accent, 0.18, 0.8, 0.45});
    if (frame.comparisonSamples.size() < 2) return;
    const double covered = frame.comparisonDuration > 0 ? frame.comparisonDuration : frame.duration;
    paintEnvelope(painter, frame, frame.comparisonSamples, covered,
                  {LaneInk::color(ColorPalette::tangerine), 0.15, 0.6, 0.4});
}

} // namespace Shotmark::WaveformPainter
