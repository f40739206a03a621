/*
 * Draws the small block marks as vector shapes. paintBlockGlyph picks one helper for each glyph
 * and wraps it in a save and restore, so helpers may change pen and brush freely. Shapes are
 * placed by fractions of the box, mostly of its width, so they scale with it but rely on the box
 * being square.
 */
#include "Shotmark/timeline/BlockGlyph.h"

#include "Shotmark/timeline/LaneInk.h"

#include <QPainter>
#include <QPainterPath>

namespace Shotmark {

namespace {

// The marks inside filled glyphs, in the lane's background as if cut out.
QColor cutOut() {
    // This is opaque paint and not a real hole: over a fill of another colour the mark still shows
    // the lane's background.
    return LaneInk::color(ColorPalette::laneBackground);
}

// The shackle is an arc with two short legs, standing on a filled body.
void paintLock(QPainter& painter, const QRectF& b, const QColor& color) {
    const double w = b.width();
    painter.setPen(LaneInk::pen(color, w * 0.14));
    painter.setBrush(Qt::NoBrush);
    // Qt counts angles in sixteenths of a degree, so this is the upper half of the ellipse. Its
    // ends lie at half of 0.6, that is 0.3 of the width down, where the legs begin; they run to
    // 0.45, the top of the body.
    painter.drawArc(QRectF(b.left() + w * 0.25, b.top(), w * 0.5, w * 0.6), 0, 180 * 16);
    painter.drawLine(QPointF(b.left() + w * 0.25, b.top() + w * 0.3),
                     QPointF(b.left() + w * 0.25, b.top() + w * 0.45));
    painter.drawLine(QPointF(b.left() + w * 0.75, b.top() + w * 0.3),
                     QPointF(b.left() + w * 0.75, b.top() + w * 0.45));
    painter.fillRect(QRectF(b.left() + w * 0.12, b.top() + w * 0.45, w * 0.76, w * 0.55), color);
}

// The head is drawn with the painter's current pen and brush, so the caller must set them first;
// only the body takes `color` directly.
void paintPerson(QPainter& painter, double left, double top, double size, const QColor& color) {
    painter.drawEllipse(QRectF(left + size * 0.3, top, size * 0.4, size * 0.4));
    QPainterPath body;
    body.moveTo(left, top + size);
    // The control points at 0.45 pull the curve up to only about 0.59 of the size, which leaves a
    // gap below the head, ending at 0.4.
    body.cubicTo(left, top + size * 0.45, left + size, top + size * 0.45, left + size, top + size);
    body.closeSubpath();
    painter.fillPath(body, color);
}

void paintDialog(QPainter& painter, const QRectF& b, const QColor& color) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const double size = b.width() * 0.62;
    // Each figure is 0.62 of the width, so in a box 10 wide this one spans 3.8 to 10 and the other
    // 0 to 6.2. They overlap in the middle, and the left one, drawn second, stands lower.
    paintPerson(painter, b.right() - size, b.top() + b.height() * 0.12, size, color);
    paintPerson(painter, b.left(), b.top() + b.height() * 0.3, size, color);
}

void paintItalic(QPainter& painter, const QRectF& b, const QColor& color) {
    const double w = b.width();
    painter.setPen(LaneInk::pen(color, w * 0.16));
    painter.drawLine(QPointF(b.left() + w * 0.62, b.top() + w * 0.08),
                     QPointF(b.left() + w * 0.38, b.bottom() - w * 0.08));
    // The two bars are centred near the ends of the slanted stroke: 0.4 to 0.85 around 0.62 at the
    // top, 0.15 to 0.6 around 0.38 at the bottom.
    painter.drawLine(QPointF(b.left() + w * 0.4, b.top() + w * 0.08),
                     QPointF(b.left() + w * 0.85, b.top() + w * 0.08));
    painter.drawLine(QPointF(b.left() + w * 0.15, b.bottom() - w * 0.08),
                     QPointF(b.left() + w * 0.6, b.bottom() - w * 0.08));
}

void paintAlign(QPainter& painter, const QRectF& b, const QColor& color, bool left) {
    const double w = b.width();
    painter.setPen(LaneInk::pen(color, w * 0.13));
    const double lengths[] = {1.0, 0.62, 1.0, 0.62};
    for (int i = 0; i < 4; ++i) {
        // The lines fall at 0.14, 0.38, 0.62 and 0.86 of the width, evenly spaced and with equal
        // room above and below.
        const double y = b.top() + w * (0.14 + 0.24 * i);
        const double length = w * lengths[i];
        // Long and short lines share one edge: the left one, or the right one by starting each
        // line its own length before it.
        const double x0 = left ? b.left() : b.right() - length;
        painter.drawLine(QPointF(x0, y), QPointF(x0 + length, y));
    }
}

void paintErrorMark(QPainter& painter, const QRectF& b, const QColor& color) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(b);
    const double inset = b.width() * 0.3;
    // A box 10 wide keeps the cross between 3 and 7, well inside the disc.
    const QRectF cross = b.adjusted(inset, inset, -inset, -inset);
    // The disc was drawn without a pen, so the cross needs one set here.
    painter.setPen(LaneInk::pen(cutOut(), b.width() * 0.14));
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
}

void paintWarningMark(QPainter& painter, const QRectF& b, const QColor& color) {
    QPainterPath triangle;
    triangle.moveTo(b.center().x(), b.top());
    triangle.lineTo(b.right(), b.bottom());
    triangle.lineTo(b.left(), b.bottom());
    triangle.closeSubpath();
    painter.fillPath(triangle, color);
    const double w = b.width();
    // The bar of the exclamation mark runs from 0.35 to 0.68 of the width and its dot from 0.76 to
    // 0.88. Both come after the triangle, which would cover them.
    painter.fillRect(QRectF(b.center().x() - w * 0.06, b.top() + w * 0.35, w * 0.12, w * 0.33), cutOut());
    painter.fillRect(QRectF(b.center().x() - w * 0.06, b.top() + w * 0.76, w * 0.12, w * 0.12), cutOut());
}

} // namespace

// The hint, pen and brush set on the way are undone at the end, so the caller's painter state
// survives.
void paintBlockGlyph(QPainter& painter, BlockGlyph glyph, const QRectF& box, const QColor& color) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (glyph) {
    case BlockGlyph::lock:
        paintLock(painter, box, color);
        break;
    case BlockGlyph::dialog:
        paintDialog(painter, box, color);
        break;
    case BlockGlyph::italic:
        paintItalic(painter, box, color);
        break;
    case BlockGlyph::alignLeft:
        paintAlign(painter, box, color, true);
        break;
    case BlockGlyph::alignRight:
        paintAlign(painter, box, color, false);
        break;
    case BlockGlyph::errorMark:
        paintErrorMark(painter, box, color);
        break;
    case BlockGlyph::warningMark:
        paintWarningMark(painter, box, color);
        break;
    }
    painter.restore();
}

} // namespace Shotmark
