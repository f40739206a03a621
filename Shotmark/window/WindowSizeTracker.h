#pragma once

#include "Platform/OneShotTimer.h"
#include "Platform/Scheduler.h"

#include <QObject>
#include <QSize>

#include <functional>
#include <optional>

class QWidget;

namespace Shotmark {

// Ties a document window's content to the window that hosts it: tells the content its window,
// gives the content the size saved with the project before the window system maps the window, with
// the whole frame on the screen's free area (WindowPlacement), and reports the content size once the
// user has stopped resizing. The window system tells nothing of the start and end of a user's resize
// here, so a resize counts as ended after `settleDelay` without another one.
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
