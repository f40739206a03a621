/*
 * Paints a checkable button as a rounded track whose knob sits left when off and right when on.
 * The paint code reads the checked, enabled and focus states afresh and stores nothing.
 */
#include "Shotmark/settings/SwitchButton.h"

#include <QPainter>

namespace Shotmark {

SwitchButton::SwitchButton(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SwitchButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double radius = track.height() / 2;
    QColor trackColour = isChecked() ? palette().color(QPalette::Highlight) : palette().color(QPalette::Mid);
    // Fades the track alone; the knob stays opaque white.
    if (!isEnabled()) trackColour.setAlphaF(0.4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColour);
    painter.drawRoundedRect(track, radius, radius);
    // At the hinted 34 by 20 the track is 32 by 18, so the knob is 14 wide and x is 3 when off, 33
    // - 2 - 14 = 17 when on.
    const double knob = track.height() - 4;
    const double x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius + 1, radius + 1);
    }
}

} // namespace Shotmark

#include "moc_SwitchButton.cpp"
