/*
 * Feeds synthetic mouse, pinch and leave events to a real lane widget and checks what they do to
 * the layout, the drag state, the cursor and the callbacks. Events go straight to the lane through
 * sendEvent, so each has been handled by the time the helper returns. Edge scrolling also needs
 * time to pass, which happens when a test advances the manual scheduler.
 */
#include "Shotmark/timeline/CombinedTimelineLane.h"

#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineLayoutState.h"

#include "Platform/Clock.h"
#include "Platform/Scheduler.h"

#include <QApplication>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPointingDevice>

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

// A lane of 1000 × 120 pt over 100 s at 100 pt per second with subtitles at 1–3 s, 12–13 s and
// 15–16 s, on a manual clock.
class LanePointerTest : public ::testing::Test {
protected:
    // The manual scheduler becomes the shared one before the lane is built, because the lane is
    // handed no scheduler of its own.
    LanePointerTest() {
        Platform::Scheduler::setShared(&scheduler);
        layout.setDuration(100);
        layout.setViewWidth(1000);
        layout.setZoomLevel(10);
        LaneCallbacks callbacks;
        callbacks.onSelectionChanged = [this](const std::set<Platform::Uuid>& ids) { selection = ids; };
        callbacks.onEntriesChanged = [this](const std::vector<SubtitleEntry>&) { ++edits; };
        lane = std::make_unique<CombinedTimelineLane>(layout, dragState, nullptr, callbacks);
        lane->resize(1000, 120);
        for (const auto& [start, end] : {std::pair{1.0, 3.0}, {12.0, 13.0}, {15.0, 16.0}})
            entries.push_back(
                SubtitleEntry::blank(static_cast<std::int64_t>(entries.size() + 1), start, end));
        LaneGestures::Inputs inputs;
        inputs.duration = 100;
        lane->setData(TimelineSnapshot().withEntries(entries), std::move(inputs));
    }
    ~LanePointerTest() override {
        // The lane goes first, while the layout, drag state and callback targets it was given
        // still exist. The shared pointer is cleared next, before the scheduler it points to is
        // destroyed as a member.
        lane.reset();
        Platform::Scheduler::setShared(nullptr);
    }

    // Follows Qt's convention: a move names no button of its own but lists the held one, and a
    // release lists none as still held.
    void send(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, lane->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                          held, Qt::NoModifier);
        QApplication::sendEvent(lane.get(), &event);
    }
    void hover(QPointF at) {
        QMouseEvent event(QEvent::MouseMove, at, lane->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(lane.get(), &event);
    }
    void pinch(Qt::NativeGestureType type, double value) {
        QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, {500, 60}, {500, 60},
                                  lane->mapToGlobal(QPointF(500, 60)), value, {});
        QApplication::sendEvent(lane.get(), &event);
    }

    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    TimelineLayoutState layout;
    TimelineDragState dragState;
    std::vector<SubtitleEntry> entries;
    std::unique_ptr<CombinedTimelineLane> lane;
    std::set<Platform::Uuid> selection;
    int edits = 0;
};

} // namespace

// The 9 pt are 12 × 30 / 40, and 50 ticks of them make 450. The press corner at 500 therefore ends
// at 50, and the width is 990 − 50 = 940.
TEST_F(LanePointerTest, MarqueeScrollsAtTheEdgeAndKeepsItsPressCornerOnTheContent) {
    send(QEvent::MouseButtonPress, {500, 40});
    send(QEvent::MouseMove, {990, 60}); // 30 pt into the right zone: 9 pt a tick
    scheduler.advance(50 / 60.0 + 1e-9);
    EXPECT_DOUBLE_EQ(layout.scrollOffset(), 450);
    const auto rect = lane->gestures().marqueeRect();
    ASSERT_TRUE(rect);
    EXPECT_DOUBLE_EQ(rect->x, 50) << "the press point moved left with the content";
    EXPECT_DOUBLE_EQ(rect->width, 940);

    send(QEvent::MouseButtonRelease, {990, 60});
    // In content the rectangle runs from 500 to 1440 pt, so it meets the block at 1200–1300 but
    // not those at 100–300 and 1500–1600.
    EXPECT_EQ(selection, std::set<Platform::Uuid>{entries[1].id}) << "5 s to 14.4 s of content";
    scheduler.advance(1);
    EXPECT_DOUBLE_EQ(layout.scrollOffset(), 450) << "the release stops the scrolling";
}

// At offset 1000 the press at x = 200 falls on 12 s, the start of the second block. Dragging 100
// pt to the left raises the offset by 100.
TEST_F(LanePointerTest, MiddleButtonPansOverABlockWithoutMovingIt) {
    layout.setScrollOffset(1000);
    send(QEvent::MouseButtonPress, {200, 60}, Qt::MiddleButton);
    send(QEvent::MouseMove, {100, 60}, Qt::MiddleButton);
    send(QEvent::MouseButtonRelease, {100, 60}, Qt::MiddleButton);
    EXPECT_DOUBLE_EQ(layout.scrollOffset(), 1100);
    EXPECT_EQ(edits, 0);
    EXPECT_FALSE(dragState.liveEntries());
}

// Steps multiply: 2 × 1.1 × 1.1 = 2.42, where adding them up first would give 2.4.
TEST_F(LanePointerTest, PinchZoomsByEachEventsStep) {
    layout.setZoomLevel(2);
    pinch(Qt::BeginNativeGesture, 0);
    pinch(Qt::ZoomNativeGesture, 0.1);
    pinch(Qt::ZoomNativeGesture, 0.1);
    pinch(Qt::EndNativeGesture, 0);
    EXPECT_NEAR(layout.zoomLevel(), 2 * 1.1 * 1.1, 1e-9);
}

// The first block spans x = 100 to 300, so 102 is just inside its edge and 200 is its middle,
// while 500 is clear of the blocks. Leaving is tested from the hand cursor, so the arrow at the
// end has to come from the leave event.
TEST_F(LanePointerTest, HoverSetsTheCursor) {
    hover({102, 60});
    EXPECT_EQ(lane->cursor().shape(), Qt::SizeHorCursor);
    hover({200, 60});
    EXPECT_EQ(lane->cursor().shape(), Qt::ArrowCursor);
    hover({500, 100});
    EXPECT_EQ(lane->cursor().shape(), Qt::OpenHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(lane.get(), &leave);
    EXPECT_EQ(lane->cursor().shape(), Qt::ArrowCursor);
}
