/*
 * Paints a rounded background and lets QLabel draw the text over it. The text colour lives in the
 * widget's palette, fill and outline in members.
 */
#include "Shotmark/list/CapsuleLabel.h"

#include <QPainter>

namespace Shotmark {

CapsuleLabel::CapsuleLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CapsuleLabel::setColors(const QColor& text, const QColor& fill, const QColor& outline) {
    if (fill == fill_ && outline == outline_ && palette().color(QPalette::WindowText) == text) return;
    fill_ = fill;
    outline_ = outline;
    auto colors = palette();
    colors.setColor(QPalette::WindowText, text);
    setPalette(colors);
    update();
}

void CapsuleLabel::setShape(double cornerRadius, QMargins padding) {
    radius_ = cornerRadius;
    // The margins count in QLabel's size hint, so the padding widens the capsule around its text.
    setContentsMargins(padding);
}

void CapsuleLabel::paintEvent(QPaintEvent* event) {
    {
        // The inner block ends this painter before QLabel opens its own on the same widget.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(outline_.alpha() > 0 ? QPen(outline_, 0.5) : Qt::NoPen);
        painter.setBrush(fill_);
        // The inset is half the pen's width, which keeps the outline inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), radius_, radius_);
    }
    QLabel::paintEvent(event);
}

} // namespace Shotmark

#include "moc_CapsuleLabel.cpp"
