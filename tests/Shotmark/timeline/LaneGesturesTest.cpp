/*
 * Feeds pan, pinch and hover events straight into LaneGestures, without a widget, and checks the
 * cursor, the active tool, the zoom and the scroll offset. The fixture keeps a layout and a drag
 * state next to the gestures, and results are read from all three. The gestures remember state
 * between calls, so the order of calls within a test matters.
 */
#include "Shotmark/timeline/LaneGestures.h"

#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineLayoutState.h"

#include "Platform/Clock.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

using Tool = LaneGestures::ActiveTool;
using Modifiers = LaneGestures::Modifiers;

// A 120 pt lane over 100 s at 100 pt per second, unscrolled, with subtitles at 1–3 s and 5–7 s and a
// loop from 10 to 12 s.
struct GestureFixture {
    // Initialised in this order: the scheduler takes the clock, and the gestures take the objects
    // declared above them.
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    TimelineLayoutState layout;
    TimelineDragState dragState;
    LaneGestures gestures{layout, dragState, nullptr, {}, scheduler};
    LaneGestures::Inputs inputs;

    // 1000 points of view for 100 s give 10 points a second, which zoom 10 raises to 100; the
    // canvas is then 10,000 points wide.
    GestureFixture() {
        layout.setDuration(100);
        layout.setViewWidth(1000);
        layout.setZoomLevel(10);
        std::vector<SubtitleEntry> entries;
        entries.push_back(SubtitleEntry::blank(1, 1, 3));
        entries.push_back(SubtitleEntry::blank(2, 5, 7));
        inputs.data = TimelineSnapshot().withEntries(std::move(entries));
        inputs.duration = 100;
        inputs.loopRegion = FramewrightCore::LoopRegion{10, 12};
        gestures.setInputs(inputs);
    }
    PointerCursor hover(LanePoint point, Modifiers modifiers = {}) {
        gestures.hoverChanged(point, modifiers);
        return gestures.cursor();
    }
    // A first event without travel, then one with all of it. The drag is left open, so calling
    // this again continues it until dragEnded().
    void drag(LanePoint from, LanePoint to) {
        gestures.panChanged({from, from, {}});
        gestures.panChanged({from, to, {to.x - from.x, to.y - from.y}});
    }
};

} // namespace

// Totals count from the start of the pinch, so each event applies only its ratio to the one
// before: 1.1 × 1.2/1.1 × 1.3/1.2 = 1.3, and 4 × 1.3 = 5.2. Multiplying the totals themselves
// would give 6.86.
TEST(LaneGestures, PinchAppliesEachEventsOwnRatio) {
    GestureFixture fixture;
    fixture.layout.setZoomLevel(4);
    fixture.gestures.pinchBegan();
    for (const double total : {1.1, 1.2, 1.3})
        fixture.gestures.pinchChanged(total);
    EXPECT_NEAR(fixture.layout.zoomLevel(), 5.2, 1e-9);

    fixture.gestures.pinchBegan(); // a new pinch starts from its own 1
    fixture.gestures.pinchChanged(0.5);
    EXPECT_NEAR(fixture.layout.zoomLevel(), 2.6, 1e-9);
    fixture.gestures.pinchChanged(0); // a broken value changes nothing
    EXPECT_NEAR(fixture.layout.zoomLevel(), 2.6, 1e-9);
}

TEST(LaneGestures, HoverCursorFollowsWhatLiesUnderThePointer) {
    struct Case {
        const char* name;
        LanePoint point;
        Modifiers modifiers;
        PointerCursor cursor;
    };
    const Case cases[] = {
        {"ruler, command", {600, 10}, {.command = true}, PointerCursor::crosshair},
        {"ruler, loop edge", {1003, 10}, {}, PointerCursor::resizeLeftRight},
        {"ruler, loop body", {1100, 10}, {}, PointerCursor::openHand},
        {"ruler, no loop tool", {600, 10}, {}, PointerCursor::arrow},
        {"block, option", {200, 50}, {.option = true}, PointerCursor::openHand},
        {"block handle", {102, 50}, {}, PointerCursor::resizeLeftRight},
        {"block body", {200, 50}, {}, PointerCursor::arrow},
        {"empty, lower half, command", {400, 100}, {.command = true}, PointerCursor::crosshair},
        {"empty, upper half", {400, 50}, {}, PointerCursor::crosshair},
        {"empty, lower half", {400, 100}, {}, PointerCursor::openHand},
    };
    for (const auto& c : cases) {
        // A new fixture for each case, since a cursor decided for one point is kept for the next
        // when that is less than 3 points away.
        GestureFixture fixture;
        EXPECT_EQ(fixture.hover(c.point, c.modifiers), c.cursor) << c.name;
    }
}

TEST(LaneGestures, HoverWaitsForThreePointsAndRestsWhilePlaying) {
    GestureFixture fixture;
    EXPECT_EQ(fixture.hover({400, 75}), PointerCursor::openHand) << "lower half: the midline is at 73";
    EXPECT_EQ(fixture.hover({400, 73}), PointerCursor::openHand) << "2 pt: not decided again";
    // One point from the last position but three from 75, where the cursor was last decided: the
    // distance counts from there, so slow movement adds up.
    EXPECT_EQ(fixture.hover({400, 72}), PointerCursor::crosshair) << "3 pt: decided again";
    fixture.gestures.hoverChanged(std::nullopt, {});
    EXPECT_EQ(fixture.gestures.cursor(), PointerCursor::arrow) << "leaving";

    fixture.hover({400, 110});
    fixture.inputs.isPlaying = true;
    fixture.gestures.setInputs(fixture.inputs);
    EXPECT_EQ(fixture.gestures.cursor(), PointerCursor::arrow) << "playback starting";
    EXPECT_EQ(fixture.hover({102, 50}), PointerCursor::arrow) << "hover rests while playing";
}

TEST(LaneGestures, ScrollOverrideWinsForTimesLoopAndMarqueeButNotBlocks) {
    GestureFixture fixture;
    fixture.gestures.setScrollOffsetOverride(500);
    EXPECT_DOUBLE_EQ(fixture.gestures.time(100), 6.0);
    // 503 + 500 is 1003 on the canvas, 3 points right of the loop's start.
    EXPECT_EQ(fixture.gestures.loopHitTool(503), Tool::loopDragLeft);
    EXPECT_EQ(fixture.gestures.marqueeSelection({0, 40, 10, 20}).size(), 1u) << "the 5–7 s block at x 0";
    EXPECT_EQ(fixture.gestures.hitTest({200, 50}).kind, HitResult::Kind::body) << "1–3 s at the layout's 0";
}

TEST(LaneGestures, MiddleDragPansEvenOverABlock) {
    GestureFixture fixture;
    fixture.layout.setScrollOffset(1000);
    fixture.drag({200, 50}, {150, 50});
    EXPECT_EQ(fixture.gestures.activeTool(), Tool::pan);
    EXPECT_DOUBLE_EQ(fixture.layout.scrollOffset(), 1050);
    // 1000 − 700 = 300; counting on from 1050 would give 350.
    fixture.drag({200, 50}, {900, 50}); // same drag: from its own start offset, kept within the canvas
    EXPECT_DOUBLE_EQ(fixture.layout.scrollOffset(), 300);
    fixture.gestures.dragEnded({{200, 50}, {900, 50}, {700, 0}}, {});
    EXPECT_EQ(fixture.gestures.activeTool(), Tool::none);
    EXPECT_FALSE(fixture.dragState.liveEntries());
}
