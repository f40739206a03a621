#include "Shotmark/services/WindowPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

using Shotmark::WindowPlacement;

namespace {

QRect freeArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

void settle() {
    for (int round = 0; round < 4; ++round)
        QApplication::processEvents();
}

TEST(WindowPlacementTest, AFrameIsShrunkToTheRoomAndMovedIntoItAsLittleAsItCan) {
    const QRect room(0, 30, 1600, 970);
    const struct {
        const char* what;
        QRect frame;
        QRect fitted;
        QPoint placed; // of the frame at its own size
    } cases[] = {
        {"inside: stays", QRect(100, 200, 800, 600), QRect(100, 200, 800, 600), QPoint(100, 200)},
        {"15 px past the bottom: lifted", QRect(160, 190, 1280, 825), QRect(160, 175, 1280, 825),
         QPoint(160, 175)},
        {"title bar above the room: lowered", QRect(200, 10, 1000, 600), QRect(200, 30, 1000, 600),
         QPoint(200, 30)},
        {"past the bottom right: pulled back", QRect(1200, 700, 800, 600), QRect(800, 400, 800, 600),
         QPoint(800, 400)},
        {"above and left of the room", QRect(-50, 10, 800, 600), QRect(0, 30, 800, 600), QPoint(0, 30)},
        {"taller than the room: as tall as the room", QRect(300, -100, 1000, 1200), QRect(300, 30, 1000, 970),
         QPoint(300, 30)},
        {"larger than the room: the room", QRect(-160, -85, 1920, 1170), QRect(0, 30, 1600, 970),
         QPoint(0, 30)},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(WindowPlacement::fitted(each.frame, room), each.fitted) << each.what;
        EXPECT_EQ(WindowPlacement::placedWithin(each.frame, room), each.placed) << each.what;
    }
}

// Where a window no code placed goes is the window manager's choice (several new windows are not
// stacked on the same spot); once there, it stays there when its native window is made again, as
// for a first OpenGL view.
TEST(WindowPlacementTest, ANewWindowThatFitsIsLeftWhereTheWindowManagerPutsIt) {
    QWidget window;
    window.resize(400, 300);
    WindowPlacement::place(window);
    EXPECT_FALSE(window.testAttribute(Qt::WA_Moved));
    window.show();
    settle();
    EXPECT_TRUE(window.testAttribute(Qt::WA_Moved));
    EXPECT_EQ(window.size(), QSize(400, 300));
    EXPECT_TRUE(freeArea().contains(window.frameGeometry()));
}

TEST(WindowPlacementTest, AWindowPlacedByCodeKeepsItsCentreAsFarAsTheScreenAllows) {
    const QRect room = freeArea();
    QWidget kept;
    kept.setGeometry(room.left() + 40, room.top() + 50, 300, 200);
    const QPoint centre = kept.frameGeometry().center();
    WindowPlacement::place(kept);
    kept.show();
    settle();
    EXPECT_EQ(kept.frameGeometry().center(), centre);

    QWidget pulledBack;
    pulledBack.setGeometry(room.right() - 100, room.bottom() - 100, 300, 200);
    WindowPlacement::place(pulledBack);
    pulledBack.show();
    settle();
    EXPECT_TRUE(room.contains(pulledBack.frameGeometry())) << pulledBack.frameGeometry().x();
}

TEST(WindowPlacementTest, AWindowLargerThanTheScreenShrinksToItOrKeepsItsTitleBarOnIt) {
    const QRect room = freeArea();
    QWidget shrinking;
    shrinking.resize(room.size() + QSize(500, 400));
    WindowPlacement::place(shrinking);
    shrinking.show();
    settle();
    EXPECT_EQ(shrinking.frameGeometry(), room);

    QWidget unshrinkable;
    unshrinkable.setMinimumSize(room.width() + 100, 200);
    unshrinkable.resize(room.width() + 300, room.height() + 300);
    WindowPlacement::place(unshrinkable);
    unshrinkable.show();
    settle();
    EXPECT_EQ(unshrinkable.frameGeometry().topLeft(), room.topLeft());
    EXPECT_EQ(unshrinkable.frameGeometry().height(), room.height());
    EXPECT_EQ(unshrinkable.width(), unshrinkable.minimumWidth());
}

// A window whose native window is destroyed and made anew, as the window system does for a top-level
// window that gains its first OpenGL view.
class RebuiltWindow : public QWidget {
public:
    void rebuildNativeWindow() {
        destroy();
        create();
    }
};

// The window manager may frame a window more thickly than the windows shown before it (a resizable
// window has a resize handle that a fixed-size one has not), so it was sized from decorations thinner
// than its own; and its native window may be made again before it is first exposed. Once framed,
// its whole frame is on the screen all the same.
TEST(WindowPlacementTest, AWindowOutsideTheScreenWhenFirstFramedIsFittedToIt) {
    const QRect room = freeArea();
    for (const bool madeAgain : {false, true}) {
        RebuiltWindow window;
        window.resize(room.size() + QSize(500, 400));
        WindowPlacement::place(window);
        window.resize(window.size() + QSize(0, 4)); // as its own decorations are 4 pixels taller
        if (madeAgain) window.rebuildNativeWindow();
        window.show();
        settle();
        EXPECT_TRUE(room.contains(window.frameGeometry())) << "native window made again: " << madeAgain;
    }
}

} // namespace
