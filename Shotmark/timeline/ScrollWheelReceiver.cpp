/*
 * Wheel events over the area are intercepted by one filter installed in two places: on the area
 * for its show and hide events, and, while the area is visible, on the application for wheel
 * events. Both kinds arrive in eventFilter, and a wheel event is swallowed only if it passes the
 * checks in takeWheel.
 */
#include "Shotmark/timeline/ScrollWheelReceiver.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace Shotmark {

ScrollWheelReceiver::ScrollWheelReceiver(QWidget& area, Handler onEvent)
    : QObject(&area), area_(area), onEvent_(std::move(onEvent)) {
    setObjectName(QStringLiteral("scrollWheelReceiver"));
    area_.installEventFilter(this);
    // An area that is already visible sends no Show event to react to, so its current state is
    // read once.
    setMonitoring(area_.isVisible());
}

ScrollWheelReceiver::~ScrollWheelReceiver() {
    setMonitoring(false);
}

void ScrollWheelReceiver::setMonitoring(bool monitoring) {
    if (monitoring == monitoring_) return;
    monitoring_ = monitoring;
    if (monitoring)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool ScrollWheelReceiver::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
        if (watched == &area_) setMonitoring(event->type() == QEvent::Show);
        return false;
    case QEvent::Wheel:
        return takeWheel(watched, static_cast<QWheelEvent&>(*event));
    default:
        return false;
    }
}

bool ScrollWheelReceiver::takeWheel(QObject* target, QWheelEvent& event) {
    // The window itself sees the event before its widgets: take it at the widget under the pointer.
    if (!target->isWidgetType() || !onEvent_) return false;
    if (static_cast<QWidget*>(target)->window() != area_.window()) return false;
    // The event's own position is relative to the widget that received it, so the global one is
    // mapped.
    const QPointF point = area_.mapFromGlobal(event.globalPosition());
    const bool inside =
        point.x() >= 0 && point.y() >= 0 && point.x() < area_.width() && point.y() < area_.height();
    if (!inside) return false;
    onEvent_(event);
    event.accept();
    return true;
}

} // namespace Shotmark
