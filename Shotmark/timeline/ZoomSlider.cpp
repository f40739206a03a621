/*
 * Draws a horizontal slider and turns the pointer's x into a value between two bounds. A left
 * press starts a drag through dragTo, moves keep calling it while dragOrigin_ is set, and a
 * release clears that. dragTo reports the value through onChange_, whereas setValue just stores
 * and repaints, so an owner can call setValue from the callback without causing a loop.
 */
#include "Shotmark/timeline/ZoomSlider.h"

#include "Shotmark/timeline/CapsuleFill.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Shotmark {

namespace {

constexpr double trackHeight = 3;
constexpr double thumbDiameter = 10;

} // namespace

ZoomSlider::ZoomSlider(double lower, double upper, std::function<void(double)> onChange, QWidget* parent)
    : QWidget(parent), lower_(lower), upper_(upper), value_(lower), onChange_(std::move(onChange)) {
    setObjectName(QStringLiteral("zoomSlider"));
}

void ZoomSlider::setRange(double lower, double upper) {
    lower_ = lower;
    upper_ = upper;
    update();
}

void ZoomSlider::setValue(double value) {
    value_ = value;
    update();
}

// The inverse of the mapping in dragTo. At a width of 112, with bounds 0 and 4, the value 1 lies
// at 6 + 100 * 0.25 = 31. An empty range puts the thumb at the left end instead of dividing by
// zero.
double ZoomSlider::thumbCentre() const {
    const double fraction = lower_ < upper_ ? (value_ - lower_) / (upper_ - lower_) : 0;
    return trackInset + (width() - 2 * trackInset) * fraction;
}

void ZoomSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double mid = height() / 2.0;
    const double cx = thumbCentre();
    fillCapsule(painter, QRectF(trackInset, mid - trackHeight / 2, width() - 2 * trackInset, trackHeight),
                QColor(255, 255, 255, 31));
    QColor accent = palette().color(QPalette::Highlight);
    accent.setAlphaF(0.55f);
    fillCapsule(painter, QRectF(trackInset, mid - trackHeight / 2, std::max(cx, trackInset), trackHeight),
                accent);
    painter.setBrush(QColor(255, 255, 255, 217));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(
        QRectF(cx - thumbDiameter / 2, mid - thumbDiameter / 2, thumbDiameter, thumbDiameter));
}

void ZoomSlider::dragTo(double x) {
    // Set ahead of the width check, so a drag counts as begun even when the widget is too narrow
    // to yield a value.
    if (!dragOrigin_) dragOrigin_ = value_;
    const double usable = width() - 2 * trackInset;
    if (usable <= 0) return;
    // A pointer dragged beyond either end of the track holds the value at that bound.
    const double fraction = std::clamp((x - trackInset) / usable, 0.0, 1.0);
    value_ = lower_ + (upper_ - lower_) * fraction;
    update();
    if (onChange_) onChange_(value_);
}

void ZoomSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragTo(event->position().x());
}

void ZoomSlider::mouseMoveEvent(QMouseEvent* event) {
    if (dragOrigin_) dragTo(event->position().x());
}

void ZoomSlider::mouseReleaseEvent(QMouseEvent*) {
    // The release of any button ends the drag.
    dragOrigin_.reset();
}

} // namespace Shotmark
