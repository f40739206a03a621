#include "Shotmark/services/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace Shotmark {

namespace {

// Every side of the decorations seen on the program's framed windows, at its widest. A window manager
// frames kinds of windows differently (a fixed-size window has no resize handle): for a window not
// framed yet, the widest sides seen leave its frame on the screen where the narrowest would not.
QMargins& widestDecorationsSeen() {
    static QMargins decorations;
    return decorations;
}

void noteDecorations(const QMargins& seen) {
    QMargins& widest = widestDecorationsSeen();
    widest = QMargins(std::max(widest.left(), seen.left()), std::max(widest.top(), seen.top()),
                      std::max(widest.right(), seen.right()), std::max(widest.bottom(), seen.bottom()));
}

// What the window system knows of a window's frame; nothing before the window is framed.
QMargins decorationsOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr && handle->isExposed() ? handle->frameMargins() : QMargins();
}

} // namespace

WindowPlacement::WindowPlacement(QWidget& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
    window_.windowHandle()->installEventFilter(this);
}

void WindowPlacement::place(QWidget& window) {
    const QRect room = freeArea(window);
    if (room.isEmpty()) return;
    // The native window exists from here on, so that its first exposure can be watched, and its
    // layout has set its minimum size.
    window.winId();
    if (QLayout* layout = window.layout()) layout->activate();
    const QMargins decorations = expectedDecorations(window);
    const QRect frame = window.geometry().marginsAdded(decorations);
    if (window.testAttribute(Qt::WA_Moved))
        fit(window, fitted(frame, room), decorations, room);
    else // the window manager chooses the place, checked once the window is framed
        window.resize(frame.size().boundedTo(room.size()).shrunkBy(decorations));
    if (!window.windowHandle()->isExposed()) new WindowPlacement(window);
}

QSize WindowPlacement::largestSize(const QWidget& window) {
    return freeArea(window).size().shrunkBy(expectedDecorations(window));
}

QRect WindowPlacement::fitted(const QRect& frame, const QRect& room) {
    QRect shrunk(QPoint(), frame.size().boundedTo(room.size()));
    shrunk.moveCenter(frame.center());
    shrunk.moveTopLeft(placedWithin(shrunk, room));
    return shrunk;
}

QPoint WindowPlacement::placedWithin(const QRect& frame, const QRect& room) {
    const auto along = [](int start, int length, int roomStart, int roomLength) {
        return std::max(roomStart, std::min(start, roomStart + roomLength - length));
    };
    return {along(frame.left(), frame.width(), room.left(), room.width()),
            along(frame.top(), frame.height(), room.top(), room.height())};
}

QRect WindowPlacement::freeArea(const QWidget& window) {
    const QScreen* screen = window.screen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

// The window's own once it is framed, else the widest seen on the program's other windows.
QMargins WindowPlacement::expectedDecorations(const QWidget& window) {
    if (const QMargins own = decorationsOf(window); !own.isNull()) return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && other->windowType() == Qt::Window)
            noteDecorations(decorationsOf(*other));
    }
    return widestDecorationsSeen();
}

// A window that cannot shrink as far as asked (its minimum size) keeps its title bar on the room.
// The window goes where its client area is asked to be, which leaves the window manager nothing to
// interpret.
void WindowPlacement::fit(QWidget& window, const QRect& frame, const QMargins& decorations, const QRect& room) {
    window.resize(frame.size().shrunkBy(decorations));
    const QRect resized(frame.topLeft(), window.size().grownBy(decorations));
    window.setGeometry(QRect(placedWithin(resized, room), resized.size()).marginsRemoved(decorations));
}

// A native window made again before its first exposure (a first OpenGL view does so) is a new
// window handle: the watch moves to it, or the window would never be checked.
bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    QWindow* handle = window_.windowHandle();
    if (watched == &window_ && event->type() == QEvent::WinIdChange && handle != nullptr)
        handle->installEventFilter(this);
    else if (watched == handle && event->type() == QEvent::Expose && handle->isExposed())
        checkFramed();
    return QObject::eventFilter(watched, event);
}

// The whole frame goes into the free area, whatever size the decorations were expected to have.
void WindowPlacement::checkFramed() {
    window_.removeEventFilter(this);
    window_.windowHandle()->removeEventFilter(this);
    deleteLater();
    const QMargins decorations = decorationsOf(window_);
    noteDecorations(decorations);
    const QRect room = freeArea(window_);
    const QRect frame = window_.geometry().marginsAdded(decorations);
    if (!room.isEmpty() && !room.contains(frame))
        fit(window_, fitted(frame, room), decorations, room);
    else // where the window manager put it: a native window made again (an OpenGL view) stays there
        window_.move(window_.pos());
}

} // namespace Shotmark

#include "moc_WindowPlacement.cpp"
