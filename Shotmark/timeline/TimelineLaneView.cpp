/*
 * Paints the lane through a callback and hands left presses in the ruler to another callback.
 */
#include "Shotmark/timeline/TimelineLaneView.h"

#include "Shotmark/shell/LocalizedText.h"

#include <QMouseEvent>
#include <QPainter>

namespace Shotmark {

TimelineLaneView::TimelineLaneView(Callbacks callbacks, QWidget* parent)
    : QWidget(parent), callbacks_(std::move(callbacks)) {
    setObjectName(QStringLiteral("timelineLane"));
    setAccessibleName(localized("timeline2.lane"));
    // Qt does not clear the background first, so the paint callback has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumHeight(minimumHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TimelineLaneView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (callbacks_.paint) callbacks_.paint(painter);
}

void TimelineLaneView::mousePressEvent(QMouseEvent* event) {
    // Other presses go on to QWidget, which ignores them so that the parent gets them.
    if (event->button() == Qt::LeftButton && event->position().y() < rulerHeight && callbacks_.rulerPressed) {
        callbacks_.rulerPressed(event->position().x());
        return;
    }
    QWidget::mousePressEvent(event);
}

} // namespace Shotmark
