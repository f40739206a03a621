#include "Shotmark/window/WindowSizeTracker.h"

#include "Shotmark/services/WindowPlacement.h"

#include <QEvent>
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
    window_->resize(window_->size() + (*savedSize_ - content_.size()));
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
