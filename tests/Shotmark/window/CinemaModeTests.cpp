/*
 * Drives CinemaMode with real Qt mouse and key events on a shown window and with a manual
 * scheduler for its pauses. The mode answers through three callbacks, which the fixture records,
 * and through the application's override cursor, which tells whether the pointer is hidden. The
 * tests cover the timed hiding, the two steps of Escape, events of another window and the magnify
 * gesture.
 */
#include "Shotmark/window/CinemaMode.h"

#include "Platform/Clock.h"
#include "Platform/Scheduler.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using Shotmark::CinemaMode;

namespace {

// A window that counts the keys that reach it.
class KeyCounter final : public QWidget {
public:
    int escapes = 0;

protected:
    // The base class is not called, so a key ends here. A key the mode takes for itself never
    // arrives and leaves the count as it was.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) ++escapes;
    }
};

class CinemaModeTest : public ::testing::Test {
protected:
    // Runs after the members are built, so the mode is already attached when the window is shown.
    // Keys need an active, focused window, and mouse events one that is exposed.
    CinemaModeTest() {
        window.setFocusPolicy(Qt::StrongFocus);
        window.resize(400, 300);
        window.show();
        QApplication::setActiveWindow(&window);
        window.setFocus();
        (void)QTest::qWaitForWindowExposed(&window);
    }

    // Null until the window has a native handle, which show() creates.
    QWindow* handle() { return window.windowHandle(); }
    // Consecutive calls land on different pixels, x running from 101 to 149 and then from 100, so
    // each one is a real movement.
    void moveMouse() { QTest::mouseMove(handle(), QPoint(100 + ++moves % 50, 100)); }
    // The override cursor belongs to the whole application; any override counts as hidden here,
    // whatever its shape.
    bool pointerHidden() const { return QApplication::overrideCursor() != nullptr; }

    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    KeyCounter window;
    std::vector<bool> layouts;
    std::vector<bool> controls;
    int listReturns = 0;
    int moves = 0;
    // Declared last, so it is destroyed first, while the window, the scheduler and the records its
    // callbacks write to still exist.
    CinemaMode cinema{window,
                      scheduler,
                      {.layOut = [this](bool active) { layouts.push_back(active); },
                       .showControls = [this](bool visible) { controls.push_back(visible); },
                       .returnList = [this] { ++listReturns; }}};
};

TEST_F(CinemaModeTest, ThePointerAndTheControlsComeWithTheMouseAndGoAfterAPause) {
    cinema.setActive(true);
    EXPECT_EQ(layouts, std::vector<bool>{true});
    EXPECT_FALSE(cinema.controlsVisible());
    scheduler.advance(1.9);
    EXPECT_FALSE(pointerHidden());
    scheduler.advance(0.1);
    EXPECT_TRUE(pointerHidden()); // no mouse since the start: the pointer goes after 2 s

    // Mouse activity every 2 s keeps both; the pending hiding is replaced, never stacked.
    for (int i = 0; i < 4; ++i) {
        moveMouse();
        EXPECT_TRUE(cinema.controlsVisible());
        EXPECT_FALSE(pointerHidden());
        // A hiding left over from the first move would fire 3 s after it, in the middle of the
        // second round, and fail the next check.
        scheduler.advance(2.0);
        EXPECT_TRUE(cinema.controlsVisible());
    }
    // The last move was 2 s ago, so these steps reach 2.99 s and then 3 s: with the controls up,
    // the wait is 3 s from the last move.
    scheduler.advance(0.99);
    EXPECT_TRUE(cinema.controlsVisible());
    scheduler.advance(0.01);
    EXPECT_FALSE(cinema.controlsVisible());
    EXPECT_TRUE(pointerHidden());

    // Leaving shows the pointer once for all, and the list goes back 0.1 s later.
    QTest::mouseClick(handle(), Qt::LeftButton, {}, QPoint(10, 10));
    cinema.setActive(false);
    EXPECT_FALSE(pointerHidden());
    EXPECT_FALSE(cinema.controlsVisible());
    EXPECT_EQ(listReturns, 0);
    scheduler.advance(0.1);
    EXPECT_EQ(listReturns, 1);
    // Longer than both waits, so a hiding still pending from before the exit would show up here.
    scheduler.advance(5);
    EXPECT_FALSE(pointerHidden());
    // Outside the mode the mouse shows nothing.
    moveMouse();
    EXPECT_FALSE(cinema.controlsVisible());
}

TEST_F(CinemaModeTest, EscapeLeavesFullScreenFirstThenTheMode) {
    QTest::keyClick(handle(), Qt::Key_Escape);
    EXPECT_EQ(window.escapes, 1); // outside the mode Escape goes on untouched

    cinema.setActive(true);
    // Adds the flag to the window's present state instead of replacing it.
    window.setWindowState(window.windowState() | Qt::WindowFullScreen);
    QTest::keyClick(handle(), Qt::Key_Escape);
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_TRUE(cinema.isActive());
    QTest::keyClick(handle(), Qt::Key_Escape);
    EXPECT_FALSE(cinema.isActive());
    EXPECT_EQ(window.escapes, 1); // both taken by the mode
}

// The mode is active, yet a move and an Escape in a second window must neither show the controls
// nor end it.
TEST_F(CinemaModeTest, OnlyItsOwnWindowCounts) {
    KeyCounter other;
    other.resize(200, 200);
    other.show();
    (void)QTest::qWaitForWindowExposed(&other);
    cinema.setActive(true);
    QTest::mouseMove(other.windowHandle(), QPoint(50, 50));
    EXPECT_FALSE(cinema.controlsVisible());
    QTest::keyClick(other.windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(cinema.isActive());
}

TEST_F(CinemaModeTest, PinchesAndSpreadsGoAStepAtATime) {
    struct Case {
        bool active;
        bool fullScreen;
        double factor;
        bool activeAfter;
        bool fullScreenAfter;
    };
    // Each row gives the starting state, the factor and the state expected after. The same 1.31
    // enters the mode from a plain window and full screen from the mode, so one gesture never
    // takes both steps. 1.3 and 0.7 lie outside the ranges that act.
    const std::vector<Case> cases{
        {false, false, 1.31, true, false}, // spread: cinema
        {true, false, 1.31, true, true},   // spread in cinema: full screen
        {true, true, 1.5, true, true},     // already there
        {true, true, 0.69, true, false},   // pinch: full screen first
        {true, false, 0.69, false, false}, // then the mode
        {false, false, 0.5, false, false}, // nothing to leave
        {false, false, 1.3, false, false}, // the limits themselves change nothing
        {true, false, 0.7, true, false},
    };
    for (const auto& each : cases) {
        // Both states are set anew for each row, so no row depends on the result of the one
        // before.
        cinema.setActive(each.active);
        window.setWindowState(each.fullScreen ? Qt::WindowFullScreen : Qt::WindowNoState);
        cinema.magnifyEnded(each.factor);
        EXPECT_EQ(cinema.isActive(), each.activeAfter) << each.factor;
        EXPECT_EQ(window.isFullScreen(), each.fullScreenAfter) << each.factor;
    }
    // The last row ends with the mode still on.
    cinema.setActive(false);
}

} // namespace
