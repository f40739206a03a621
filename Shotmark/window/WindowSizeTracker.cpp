#include "Shotmark/window/WindowSizeTracker.h"

#include "Shotmark/services/WindowPlacement.h"

#include <QEvent>
#include <QRect>
#include <QWidget>

namespace Shotmark {

WindowSizeTracker::WindowSizeTracker(QWidget& content, std::optional<QSize> savedSize, Callbacks callbacks,
                                     Platform::Scheduler& scheduler)
    : QObject(&content), content_(content), savedSize_(savedSize), callbacks_(std::move(callbacks)),
      settle_(scheduler) {
    content_.installEventFilter(this);
}

bool WindowSizeTracker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &content_) {
        if (event->type() == QEvent::Show && content_.window() != window_) movedToWindow();
        if (event->type() == QEvent::Resize && tracking_) contentResized();
    }
    return QObject::eventFilter(watched, event);
}

// The content is shown as part of its window's show, ahead of the window system: the size and place
// given here are those the window is mapped with, which no window manager overrides.
void WindowSizeTracker::movedToWindow() {
    window_ = content_.window();
    if (callbacks_.onWindow) callbacks_.onWindow(window_);
    restoreSavedSize();
    WindowPlacement::place(*window_);
    QMetaObject::invokeMethod(
        this, [this] { tracking_ = true; }, Qt::QueuedConnection);
}

void WindowSizeTracker::restoreSavedSize() {
    if (!savedSize_ || savedSize_->width() <= smallestRestoredSide ||
        savedSize_->height() <= smallestRestoredSide)
        return;
    const QSize size = window_->size() + (*savedSize_ - content_.size());
    // A window that code has placed keeps its centre; the others are centred on the screen.
    if (!window_->testAttribute(Qt::WA_Moved)) {
        window_->resize(size);
        return;
    }
    QRect geometry(QPoint(), size);
    geometry.moveCenter(window_->geometry().center());
    window_->setGeometry(geometry);
}

void WindowSizeTracker::contentResized() {
    if (!resizing_) {
        resizing_ = true;
        if (callbacks_.onLiveResizeChanged) callbacks_.onLiveResizeChanged(true);
    }
    settle_.start(settleDelay, [this] { resizeSettled(); });
}

void WindowSizeTracker::resizeSettled() {
    resizing_ = false;
    if (callbacks_.onLiveResizeChanged) callbacks_.onLiveResizeChanged(false);
    if (callbacks_.onResize) callbacks_.onResize(content_.size());
}

} // namespace Shotmark

#include "moc_WindowSizeTracker.cpp"
