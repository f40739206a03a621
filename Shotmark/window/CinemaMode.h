#pragma once

#include "Platform/OneShotTimer.h"
#include "Platform/Scheduler.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace Shotmark {

// Cinema mode of one document window: the video alone, with a layer of controls that mouse activity
// brings up and a pause of the mouse takes away with the pointer. Escape, a pinch on the video or
// the window leave it a step at a time (full screen first, then the mode); a spread enters it, then
// full screen. Only events of its own window count. Main thread only.
class CinemaMode final : public QObject {
public:
    static constexpr double startHideDelay = 2.0;
    static constexpr double idleHideDelay = 3.0;
    static constexpr double listReturnDelay = 0.1;
    // Pinch factors beyond these, at the end of the gesture, enter or leave.
    static constexpr double spreadFactor = 1.3;
    static constexpr double pinchFactor = 0.7;

    struct Callbacks {
        // The window lays itself out for the mode, or back.
        std::function<void(bool active)> layOut;
        std::function<void(bool visible)> showControls;
        // Shortly after the end: the list goes back to the user's place.
        std::function<void()> returnList;
    };

    // `window` is the root view of the window; the pinch area is the video that takes pinches.
    CinemaMode(QWidget& window, Platform::Scheduler& scheduler, Callbacks callbacks);
    ~CinemaMode() override;

    bool isActive() const { return active_; }
    bool controlsVisible() const { return controlsVisible_; }
    bool isPointerHidden() const { return pointerHidden_; }
    void setPinchArea(QWidget* area) { pinchArea_ = area; }

    void setActive(bool active);
    // Mouse activity: controls and pointer show, and hide again after a pause.
    void mouseActivity();
    // Escape: leaves full screen first, then the mode.
    void exitStep();
    // The end of a pinch with its final factor (1 unchanged).
    void magnifyEnded(double factor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isOwnWindow(QObject* watched) const;
    bool isInPinchArea(QObject* watched) const;
    bool isFullScreen() const;
    void toggleFullScreen();
    void setControlsVisible(bool visible);
    void hidePointer();
    void showPointer();

    QWidget& window_;
    Platform::Scheduler& scheduler_;
    Callbacks callbacks_;
    QPointer<QWidget> pinchArea_;
    bool active_ = false;
    bool controlsVisible_ = false;
    bool pointerHidden_ = false;
    double pinchScale_ = 1.0;
    Platform::OneShotTimer hideTimer_;
    Platform::OneShotTimer listTimer_;
};

} // namespace Shotmark
