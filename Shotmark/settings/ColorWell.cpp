/*
 * Draws a small swatch button and runs the modal colour chooser when clicked. A pick is only
 * reported through colorPicked; the swatch keeps its colour until the receiver calls setColor().
 */
#include "Shotmark/settings/ColorWell.h"

#include <QColorDialog>
#include <QColorSpace>
#include <QPainter>

namespace Shotmark {

ColorWell::ColorWell(const QString& accessibleName, QWidget* parent) : QToolButton(parent) {
    setAccessibleName(accessibleName);
    setFixedSize(44, 24);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QToolButton::clicked, this, &ColorWell::choose);
}

void ColorWell::setColor(const QColor& color) {
    color_ = color;
    update();
}

void ColorWell::choose() {
    const QColor chosen = QColorDialog::getColor(color_, this, accessibleName());
    // A cancelled chooser returns an invalid colour, which is dropped here.
    if (chosen.isValid()) pick(chosen);
}

void ColorWell::pick(const QColor& chosen) {
    // Converts other colour specifications, such as HSV, so receivers get plain RGB components.
    const QColor srgb = chosen.toRgb();
    if (!srgb.isValid()) return;
    Q_EMIT colorPicked(srgb);
}

void ColorWell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the outline: 44 by 24 becomes 42 by 22, and the colour itself
    // fills 34 by 14.
    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.setBrush(palette().color(QPalette::Button));
    painter.drawRoundedRect(frame, 5, 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color_);
    painter.drawRoundedRect(frame.adjusted(4, 4, -4, -4), 3, 3);
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        painter.drawRoundedRect(frame, 5, 5);
    }
}

} // namespace Shotmark

#include "moc_ColorWell.cpp"
