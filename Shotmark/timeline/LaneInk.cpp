/*
 * Turns palette colours and widths in points into Qt colours and pens, and reads the pixel ratio
 * of a painter's device, taking 1 when there is no device.
 */
#include "Shotmark/timeline/LaneInk.h"

#include <QPainter>

namespace Shotmark::LaneInk {

QColor color(PaletteColor color, double opacity) {
    return QColor::fromRgbF(static_cast<float>(color.red), static_cast<float>(color.green),
                            static_cast<float>(color.blue), static_cast<float>(opacity));
}

QPen pen(const QColor& color, double width) {
    QPen pen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10.0);
    return pen;
}

QPen dashedPen(const QColor& color, double width, double on, double off) {
    QPen dashed = pen(color, width);
    // Qt counts dashes in pen widths, so 4 points on at width 2 becomes 2; the width must not be
    // zero.
    dashed.setDashPattern({on / width, off / width});
    dashed.setDashOffset(0);
    return dashed;
}

double deviceScale(const QPainter& painter) {
    return painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
}

} // namespace Shotmark::LaneInk
