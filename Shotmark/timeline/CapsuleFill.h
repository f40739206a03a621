#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <algorithm>

namespace Shotmark {

// A rectangle with fully rounded ends, as the scroll bar and the zoom slider draw their tracks.
inline void fillCapsule(QPainter& painter, const QRectF& rect, const QColor& color) {
    QPainterPath path;
    const double radius = std::min(rect.height(), rect.width()) / 2;
    path.addRoundedRect(rect, radius, radius);
    painter.fillPath(path, color);
}

} // namespace Shotmark
