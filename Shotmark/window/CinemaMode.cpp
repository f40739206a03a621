/*
 * Runs the cinema mode of a window from events seen through an application-wide filter. The filter
 * narrows them to this window or its pinch area, then passes them to mouseActivity, exitStep or
 * magnifyEnded; the latter two move one step through setActive or toggleFullScreen. Controls and
 * pointer change through setters that ignore repeats, and one timer hides both after a pause.
 * Layout is left to the callbacks.
 */
#include "Shotmark/window/CinemaMode.h"

#include <QApplication>
#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QWidget>
#include <QWindow>

namespace Shotmark {

CinemaMode::CinemaMode(QWidget& window, Platform::Scheduler& scheduler, Callbacks callbacks)
    : QObject(&window), window_(window), scheduler_(scheduler), callbacks_(std::move(callbacks)),
      hideTimer_(scheduler), listTimer_(scheduler) {
    qApp->installEventFilter(this);
}

CinemaMode::~CinemaMode() {
    // A window closed in cinema mode gives the pointer back.
    showPointer();
}

void CinemaMode::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (active) {
        setControlsVisible(false);
        // Installed again, so that Escape reaches this filter before the window's other keys.
        qApp->removeEventFilter(this);
        qApp->installEventFilter(this);
        // Mouse activity replaces this first delay: a move 1.5 s after entering puts the hiding
        // off from 2.0 s to 4.5 s.
        hideTimer_.start(startHideDelay, [this] { hidePointer(); });
    } else {
        // A hiding still pending would otherwise blank the pointer after the mode has ended.
        hideTimer_.cancel();
        setControlsVisible(false);
        showPointer();
        listTimer_.start(listReturnDelay, [this] {
            if (callbacks_.returnList) callbacks_.returnList();
        });
    }
    // Called after active_ has changed, so isActive() already gives the new value inside the
    // callback.
    if (callbacks_.layOut) callbacks_.layOut(active);
}

void CinemaMode::mouseActivity() {
    showPointer();
    setControlsVisible(true);
    // The pending hiding is cancelled before the next one is stored.
    hideTimer_.cancel();
    hideTimer_.start(idleHideDelay, [this] {
        setControlsVisible(false);
        hidePointer();
    });
}

void CinemaMode::exitStep() {
    if (isFullScreen())
        toggleFullScreen();
    else
        setActive(false);
}

// One gesture makes at most one step: a factor of 1.4 enters the mode and another 1.4 goes full
// screen, while 0.7 to 1.3 inclusive changes nothing.
void CinemaMode::magnifyEnded(double factor) {
    if (factor > spreadFactor) {
        if (!active_)
            setActive(true);
        else if (!isFullScreen())
            toggleFullScreen();
    } else if (factor < pinchFactor) {
        if (isFullScreen())
            toggleFullScreen();
        else if (active_)
            setActive(false);
    }
}

bool CinemaMode::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (active_ && isOwnWindow(watched) && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            exitStep();
            // Returning true consumes the key, so Escape does not also act on the focused widget.
            return true;
        }
        return false;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if (active_ && isOwnWindow(watched)) mouseActivity();
        return false;
    case QEvent::NativeGesture: {
        if (!isInPinchArea(watched)) return false;
        const auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::BeginNativeGesture) pinchScale_ = 1.0;
        // Each zoom event carries an increment, so the factors multiply: 0.2 and then 0.1 give 1.2
        // * 1.1 = 1.32, enough to count as a spread.
        if (gesture->gestureType() == Qt::ZoomNativeGesture) pinchScale_ *= 1.0 + gesture->value();
        if (gesture->gestureType() == Qt::EndNativeGesture) {
            magnifyEnded(pinchScale_);
            pinchScale_ = 1.0;
        }
        return false;
    }
    default:
        return false;
    }
}

// Events reach the window first and then its widgets: each is counted once, at the window.
bool CinemaMode::isOwnWindow(QObject* watched) const {
    // The handle is null until the native window exists; until then no event matches.
    const QWindow* handle = window_.window()->windowHandle();
    return handle != nullptr && watched == handle;
}

bool CinemaMode::isInPinchArea(QObject* watched) const {
    const auto* widget = qobject_cast<QWidget*>(watched);
    return widget != nullptr && pinchArea_ && (widget == pinchArea_ || pinchArea_->isAncestorOf(widget));
}

bool CinemaMode::isFullScreen() const {
    return window_.window()->isFullScreen();
}

void CinemaMode::toggleFullScreen() {
    QWidget* top = window_.window();
    // Flipping the single bit keeps the other state flags, such as maximized, for the way back.
    top->setWindowState(top->windowState() ^ Qt::WindowFullScreen);
}

void CinemaMode::setControlsVisible(bool visible) {
    if (visible == controlsVisible_) return;
    controlsVisible_ = visible;
    if (callbacks_.showControls) callbacks_.showControls(visible);
}

// The application counts cursor overrides: one hide is matched by exactly one show.
void CinemaMode::hidePointer() {
    if (pointerHidden_) return;
    pointerHidden_ = true;
    QApplication::setOverrideCursor(Qt::BlankCursor);
}

void CinemaMode::showPointer() {
    if (!pointerHidden_) return;
    pointerHidden_ = false;
    QApplication::restoreOverrideCursor();
}

} // namespace Shotmark
