#pragma once

#include "Platform/OneShotTimer.h"
#include "Platform/Scheduler.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

class QWidget;

namespace Shotmark {

// Ties a document window's content to the window that hosts it: tells the content its window,
// gives the content the size saved with the project, keeping the window's centre as far as the
// screen allows (the window never grows past the screen's free area, and its title bar stays on the
// screen), and reports the content size once the user has stopped resizing. The window system tells
// nothing of the start and end of a user's resize here, so a resize counts as ended after
// `settleDelay` without another one.
class WindowSizeTracker final : public QObject {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void(QSize)> onResize;
        std::function<void(bool)> onLiveResizeChanged;
        std::function<void(QWidget*)> onWindow;
    };

    static constexpr double settleDelay = 0.25;
    // A saved side this small or smaller is not restored.
    static constexpr int smallestRestoredSide = 100;

    WindowSizeTracker(QWidget& content, std::optional<QSize> savedSize, Callbacks callbacks,
                      Platform::Scheduler& scheduler = Platform::Scheduler::shared());

    // The top left corner that puts `frame` inside `room`, moved as little as it can be.
    static QPoint placedWithin(const QRect& frame, const QRect& room);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void movedToWindow();
    void restoreSavedSize();
    void contentResized();
    void resizeSettled();

    QWidget& content_;
    std::optional<QSize> savedSize_;
    Callbacks callbacks_;
    Platform::OneShotTimer settle_;
    QWidget* window_ = nullptr;
    // Sizes are reported from the first resize after the saved size was restored.
    bool tracking_ = false;
    bool resizing_ = false;
};

} // namespace Shotmark
