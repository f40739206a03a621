/*
 * Draws the playhead and the start marker as vertical lines with triangular heads at a view x the
 * caller has already worked out. Both functions save and restore the painter, so their pen and
 * antialiasing don't leak into later painting.
 */
#include "Shotmark/timeline/PlayheadPainter.h"

#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/timeline/LaneInk.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace Shotmark::PlayheadPainter {

namespace {

constexpr double headHalfWidth = 5;
constexpr double markerHeadHeight = 7;
constexpr double markerMargin = 10;

QColor systemGreen(double opacity) {
    return withOpacity(QColor(52, 199, 89), opacity);
}

} // namespace

void paint(QPainter& painter, double x, double height, double rulerHeight) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(LaneInk::pen(QColor(255, 255, 255, 18), 5.0));
    painter.drawLine(QPointF(x, 0), QPointF(x, height));
    painter.setPen(LaneInk::pen(QColor(255, 255, 255, 230), 1.5));
    painter.drawLine(QPointF(x, rulerHeight), QPointF(x, height));
    QPainterPath head;
    head.moveTo(x - headHalfWidth, 0);
    head.lineTo(x + headHalfWidth, 0);
    // The tip reaches one point below the ruler, overlapping the line's start so that no gap shows
    // between them.
    head.lineTo(x, rulerHeight + 1);
    head.closeSubpath();
    painter.fillPath(head, Qt::white);
    painter.restore();
}

void paintStartMarker(QPainter& painter, std::optional<double> markerX, double width, double height,
                      double rulerHeight) {
    // The margin of 10 exceeds the head's half width of 5, so a marker is dropped only when its
    // head is wholly out of view. At x -3 the head still shows up to x 2.
    if (!markerX || *markerX <= -markerMargin || *markerX >= width + markerMargin) return;
    const double mx = *markerX;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath head;
    head.moveTo(mx - headHalfWidth, rulerHeight - markerHeadHeight);
    head.lineTo(mx + headHalfWidth, rulerHeight - markerHeadHeight);
    head.lineTo(mx, rulerHeight);
    head.closeSubpath();
    painter.fillPath(head, systemGreen(0.9));
    painter.setPen(LaneInk::dashedPen(systemGreen(0.35), 1.0, 4, 3));
    painter.drawLine(QPointF(mx, rulerHeight), QPointF(mx, height));
    painter.restore();
}

} // namespace Shotmark::PlayheadPainter
