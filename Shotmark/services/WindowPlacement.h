#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace Shotmark {

// Keeps a top-level window's whole frame, title bar included, on the free area of its screen, and
// shrinks the window where that area is smaller. A window placed before it is first shown is mapped
// by the window manager at that size and place; a size or place asked for afterwards may be
// overridden. Decorations are known only once the window manager has framed a window, so before
// that the widest seen on the windows shown so far stand in for them, and the whole frame is moved
// and shrunk into the free area when the window is first exposed.
class WindowPlacement final : public QObject {
    Q_OBJECT
public:
    // Fits `window` to its screen's free area before it is shown: a window that code has placed keeps
    // its centre as far as the area allows, the others are placed by the window manager.
    static void place(QWidget& window);
    // The largest window, frame aside, that the free area of the window's screen holds.
    static QSize largestSize(const QWidget& window);

    // `frame` shrunk to `room` where it is larger, then moved into it as little as it can be.
    static QRect fitted(const QRect& frame, const QRect& room);
    // The top left corner that puts `frame` inside `room`, moved as little as it can be; a frame
    // larger than the room keeps its top left corner, and with it the title bar, on the room.
    static QPoint placedWithin(const QRect& frame, const QRect& room);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowPlacement(QWidget& window);

    static QRect freeArea(const QWidget& window);
    static QMargins expectedDecorations(const QWidget& window);
    static void fit(QWidget& window, const QRect& frame, const QMargins& decorations, const QRect& room);
    void checkFramed();

    QWidget& window_;
};

} // namespace Shotmark
