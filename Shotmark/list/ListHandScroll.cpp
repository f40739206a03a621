/*
 * Lets the user drag a list by hand through an event filter on the application. A qualifying press
 * over the viewport starts a hold on the scroll driver; until the same button is released, the
 * window's mouse events are swallowed and moves go to the driver. heldBy_ tells the two states
 * apart. The driver is asked for anew through a callback, and a null one is tolerated.
 */
#include "Shotmark/list/ListHandScroll.h"

#include "Shotmark/list/ListScrollDriver.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace Shotmark {

// The window hands its mouse events to the widgets only after the application's filters have seen
// them: filtering there is the one way to keep a press from focusing the editor under it.
ListHandScroll::ListHandScroll(QWidget& viewport, std::function<ListScrollDriver*()> driver)
    : QObject(&viewport), viewport_(viewport), driver_(std::move(driver)) {
    QCoreApplication::instance()->installEventFilter(this);
}

ListHandScroll::~ListHandScroll() {
    // Override cursors are stacked for the whole application, so a hold cut short by destruction
    // must still take its own off.
    if (isHolding()) QGuiApplication::restoreOverrideCursor();
}

bool ListHandScroll::isOwnWindow(QObject* watched) const {
    // The handle is null until the window has a native one. It is looked up each time, so the test
    // follows the viewport if it moves to another window.
    const QWindow* handle = viewport_.window()->windowHandle();
    return handle != nullptr && watched == handle;
}

bool ListHandScroll::startsHold(const QMouseEvent& event) const {
    if (event.button() == Qt::MiddleButton) return true;
    // Alt counts at the press alone; letting go of it later does not end the hold.
    return event.button() == Qt::LeftButton && (event.modifiers() & Qt::AltModifier);
}

bool ListHandScroll::isOverViewport(const QMouseEvent& event) const {
    if (!viewport_.isVisible()) return false;
    QWidget* top = viewport_.window();
    const QPoint inWindow = top->mapFromGlobal(event.globalPosition().toPoint());
    // childAt finds the topmost child at that point, so a press on a widget covering the list is
    // left alone.
    QWidget* under = top->childAt(inWindow);
    return under != nullptr && (under == &viewport_ || viewport_.isAncestorOf(under));
}

double ListHandScroll::pointerY(const QMouseEvent& event) const {
    return viewport_.mapFromGlobal(event.globalPosition()).y();
}

bool ListHandScroll::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                       type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
    if (!mouse || !isOwnWindow(watched)) return false;
    const auto& press = static_cast<const QMouseEvent&>(*event);
    ListScrollDriver* driver = driver_();
    // Checked first, so presses of other buttons during a hold are swallowed too, and their
    // release does not end it.
    if (isHolding()) {
        if (type == QEvent::MouseMove && driver) driver->moveHandScroll(pointerY(press));
        if (type == QEvent::MouseButtonRelease && static_cast<int>(press.button()) == heldBy_) release();
        return true;
    }
    if (type != QEvent::MouseButtonPress || !driver || !startsHold(press) || !isOverViewport(press))
        return false;
    heldBy_ = press.button();
    driver->beginHandScroll(pointerY(press));
    QGuiApplication::setOverrideCursor(Qt::ClosedHandCursor);
    return true;
}

void ListHandScroll::release() {
    heldBy_ = 0;
    // The driver may be gone by now; the cursor is restored regardless, to balance the one set at
    // the press.
    if (ListScrollDriver* driver = driver_()) driver->endHandScroll();
    QGuiApplication::restoreOverrideCursor();
}

} // namespace Shotmark
