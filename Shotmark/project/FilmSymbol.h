#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace Shotmark {

// A small film frame with perforations: the mark of a project in the welcome window.
class FilmSymbol {
public:
    // Draws the symbol centred in `box`, as large as fits, with strokes in `color`.
    static void paint(QPainter& painter, const QRectF& box, const QColor& color, double strokeWidth = 1.5);
    // A stack of two frames, for the empty list.
    static void paintStack(QPainter& painter, const QRectF& box, const QColor& color);
};

} // namespace Shotmark
