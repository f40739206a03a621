/*
 * Paints a whole button by hand, since QAbstractButton handles clicks but draws nothing. The
 * emphasis chooses the colours, then a rounded shape is filled and outlined, and the icon and text
 * are centred on it as one group. The icon is drawn from lines rather than loaded.
 */
#include "Shotmark/project/WelcomeActionButton.h"

#include "FramewrightCore/Typography.h"
#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/look/TypeScale.h"

#include <QPainter>
#include <QPainterPath>

namespace Shotmark {

namespace Typography = FramewrightCore::Typography;

WelcomeActionButton::WelcomeActionButton(Icon icon, Emphasis emphasis, const QString& text, QWidget* parent)
    : QAbstractButton(parent), icon_(icon), emphasis_(emphasis) {
    setText(text);
    // Clicking or tabbing does not move the keyboard focus here.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(32);
}

void WelcomeActionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = palette().color(QPalette::Highlight);
    const bool primary = emphasis_ == Emphasis::primary;
    const QColor fill = primary ? withOpacity(accent, 0.2) : withOpacity(Qt::white, 0.06);
    const QColor border = primary ? withOpacity(accent, 0.5) : withOpacity(Qt::white, 0.10);
    const QColor ink = primary ? QColor(Qt::white) : withOpacity(Qt::white, 0.8);

    QPainterPath shape;
    // Inset by half the 0.5 pen, so the outline is not cut off at the widget's edge.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), 7, 7);
    painter.fillPath(shape, isDown() ? fill.lighter(130) : fill);
    painter.setPen(QPen(border, 0.5));
    painter.drawPath(shape);

    const QFont font = TypeScale::font(Typography::size13(), QFont::Medium);
    const double textWidth = QFontMetricsF(font).horizontalAdvance(text());
    // Icon, gap and text: with a text of 100 in a width of 200 the group is 124 wide, starts at
    // 38, and its text at 62.
    const double contentWidth = 16 + 8 + textWidth;
    const double left = (width() - contentWidth) / 2;
    paintIcon(painter, QRectF(left, (height() - 16) / 2.0, 16, 16), ink);
    painter.setFont(font);
    painter.setPen(ink);
    // The extra unit of width leaves room for rounding in the measured text.
    painter.drawText(QRectF(left + 24, 0, textWidth + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

void WelcomeActionButton::paintIcon(QPainter& painter, const QRectF& box, const QColor& color) const {
    const double side = Typography::size12();
    // Centred in the box whatever its size: a side of 12 in a box of 16 leaves 2 all round.
    const QRectF glyph(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    painter.save();
    painter.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (icon_ == Icon::plus) {
        painter.drawLine(QPointF(glyph.center().x(), glyph.top()),
                         QPointF(glyph.center().x(), glyph.bottom()));
        painter.drawLine(QPointF(glyph.left(), glyph.center().y()),
                         QPointF(glyph.right(), glyph.center().y()));
    } else {
        // The outline runs up the left side, along a tab 0.4 of the width, then slopes down to the
        // lower top edge.
        QPainterPath folder;
        const double top = glyph.top() + side * 0.15;
        folder.moveTo(glyph.left(), glyph.bottom());
        folder.lineTo(glyph.left(), top);
        folder.lineTo(glyph.left() + side * 0.4, top);
        folder.lineTo(glyph.left() + side * 0.5, top + side * 0.15);
        folder.lineTo(glyph.right(), top + side * 0.15);
        folder.lineTo(glyph.right(), glyph.bottom());
        folder.closeSubpath();
        painter.drawPath(folder);
    }
    // Gives the caller back its own pen.
    painter.restore();
}

} // namespace Shotmark

#include "moc_WelcomeActionButton.cpp"
