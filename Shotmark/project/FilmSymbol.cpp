/*
 * Draws a strip of film whose proportions all follow from the box it is given; paintStack builds
 * its picture by calling paint twice with shifted boxes.
 */
#include "Shotmark/project/FilmSymbol.h"

#include <QPainter>

#include <algorithm>

namespace Shotmark {

void FilmSymbol::paint(QPainter& painter, const QRectF& box, const QColor& color, double strokeWidth) {
    const double side = std::min(box.width(), box.height());
    // In a box of 100 by 100 the frame is 84 wide and 100 high, each side band 18.48 wide and each
    // hole 8.316 square.
    const QRectF frame(box.center().x() - side * 0.42, box.center().y() - side * 0.5, side * 0.84, side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, strokeWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, side * 0.1, side * 0.1);
    const double band = frame.width() * 0.22;
    painter.drawLine(QPointF(frame.left() + band, frame.top()), QPointF(frame.left() + band, frame.bottom()));
    painter.drawLine(QPointF(frame.right() - band, frame.top()),
                     QPointF(frame.right() - band, frame.bottom()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const double hole = band * 0.45;
    for (int row = 0; row < 4; ++row) {
        // The four rows are centred at 12.5, 37.5, 62.5 and 87.5 percent of the height.
        const double y = frame.top() + frame.height() * (row + 0.5) / 4 - hole / 2;
        painter.drawRect(QRectF(frame.left() + (band - hole) / 2, y, hole, hole));
        painter.drawRect(QRectF(frame.right() - band + (band - hole) / 2, y, hole, hole));
    }
    painter.restore();
}

void FilmSymbol::paintStack(QPainter& painter, const QRectF& box, const QColor& color) {
    const double shift = box.width() * 0.12;
    QColor behind = color;
    behind.setAlphaF(color.alphaF() * 0.6f);
    // The fainter frame goes up and right and is painted first, so the front one lies over it. In
    // a square box both reach past its edges.
    paint(painter, box.translated(shift, -shift), behind, 1.0);
    paint(painter, box.translated(-shift, shift), color, 1.0);
}

} // namespace Shotmark
