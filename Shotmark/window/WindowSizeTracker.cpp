#include "Shotmark/window/WindowSizeTracker.h"

#include <QEvent>
#include <QPointer>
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

void WindowSizeTracker::movedToWindow() {
    window_ = content_.window();
    if (callbacks_.onWindow) callbacks_.onWindow(window_);
    // After the window system has placed the window; then the sizes the user makes count.
    QPointer<QWidget> window = window_;
    QMetaObject::invokeMethod(
        this,
        [this, window] {
            if (window) restoreSavedSize();
            QMetaObject::invokeMethod(
                this, [this] { tracking_ = true; }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void WindowSizeTracker::restoreSavedSize() {
    if (!savedSize_ || savedSize_->width() <= smallestRestoredSide ||
        savedSize_->height() <= smallestRestoredSide)
        return;
    const QPoint centre = window_->frameGeometry().center();
    window_->resize(window_->size() + (*savedSize_ - content_.size()));
    window_->move(window_->pos() + (centre - window_->frameGeometry().center()));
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
