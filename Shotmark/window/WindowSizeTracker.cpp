#include "Shotmark/window/WindowSizeTracker.h"

#include <algorithm>

#include <QEvent>
#include <QPointer>
#include <QScreen>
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
    const QSize decorations = window_->frameGeometry().size() - window_->size();
    QSize size = window_->size() + (*savedSize_ - content_.size());
    const QScreen* screen = window_->screen();
    const QRect room = screen != nullptr ? screen->availableGeometry() : QRect();
    if (!room.isEmpty()) size = size.boundedTo(room.size() - decorations);
    window_->resize(size);
    QRect frame = window_->frameGeometry();
    frame.moveCenter(centre);
    if (!room.isEmpty()) frame.moveTopLeft(placedWithin(frame, room));
    window_->move(frame.topLeft());
}

// As near as it can be to where it is, inside the room; a frame larger than the room keeps its top
// left corner, and with it the title bar, on the screen.
QPoint WindowSizeTracker::placedWithin(const QRect& frame, const QRect& room) {
    const auto along = [](int start, int length, int roomStart, int roomLength) {
        return std::max(roomStart, std::min(start, roomStart + roomLength - length));
    };
    return {along(frame.left(), frame.width(), room.left(), room.width()),
            along(frame.top(), frame.height(), room.top(), room.height())};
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
