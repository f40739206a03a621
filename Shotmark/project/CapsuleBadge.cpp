/*
 * Draws a label's text over a filled capsule: the constructor fixes font, margins and white text,
 * setFill picks the colour and paintEvent paints the shape before the label.
 */
#include "Shotmark/project/CapsuleBadge.h"

#include "Shotmark/look/TypeScale.h"

#include "FramewrightCore/Typography.h"

#include <QPainter>
#include <QPainterPath>

namespace Shotmark {

CapsuleBadge::CapsuleBadge(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setFont(TypeScale::monospacedFont(FramewrightCore::Typography::size8(), QFont::Bold));
    setContentsMargins(4, 1, 4, 1);
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(text);
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, Qt::white);
    setPalette(colors);
}

void CapsuleBadge::setFill(const QColor& fill) {
    if (fill == fill_) return;
    fill_ = fill;
    update();
}

void CapsuleBadge::paintEvent(QPaintEvent* event) {
    {
        // This painter ends with the block, since QLabel opens its own on the same widget.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath capsule;
        // Half a pixel in on each side keeps the smoothed edge inside the widget.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        capsule.addRoundedRect(box, box.height() / 2, box.height() / 2);
        painter.fillPath(capsule, fill_);
    }
    QLabel::paintEvent(event);
}

} // namespace Shotmark

#include "moc_CapsuleBadge.cpp"
