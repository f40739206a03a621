/*
 * Checks how one wheel event changes the timeline's scroll, zoom and gain, and how the scroll bar
 * turns positions on the bar into scroll offsets. The tests prepare a layout through layOut and
 * hand it to the code under test. The wheel handler changes the layout and the gain in place, so
 * the checks read both back after the call.
 */
#include "Shotmark/timeline/TimelineLayoutState.h"
#include "Shotmark/timeline/TimelineScrollBarGeometry.h"
#include "Shotmark/timeline/TimelineWheel.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

// At zoom 1 the 100 s fill the 1,000-wide view. At zoom 10 the canvas is 10,000 wide, so a second
// takes 100 and the scroll ends at 9,000. The scroll is set last because that limit follows from
// the other three values.
void layOut(TimelineLayoutState& layout, double zoom, double scroll) {
    layout.setDuration(100);
    layout.setViewWidth(1000);
    layout.setZoomLevel(zoom);
    layout.setScrollOffset(scroll);
}

} // namespace

TEST(TimelineWheel, ScrollZoomAndGain) {
    struct Case {
        const char* name;
        TimelineWheelEvent event;
        double scroll;
        double zoom;
        double gain;
    };
    // A dy of 1 moves the scroll by 40, while dx counts one for one: the trackpad row goes from
    // 1000 to 997 and its dy of 9 is dropped. The scroll of 0 in the zoom-out row is a filler that
    // is not compared.
    const Case cases[] = {
        {"a wheel tick down scrolls to earlier times", {.dy = 1}, 960, 10, 2.25},
        {"a wheel tick up scrolls to later times", {.dy = -1}, 1040, 10, 2.25},
        {"a small wheel delta does nothing", {.dy = 0.4}, 1000, 10, 2.25},
        {"a trackpad gesture scrolls by dx only", {.dx = 3, .dy = 9, .hasPhase = true}, 997, 10, 2.25},
        {"a mostly horizontal wheel scrolls by dx", {.dx = -20, .dy = 2}, 1020, 10, 2.25},
        {"zoom out around the follow mark", {.dy = 1, .zoomModifier = true}, 0, 8.7, 2.25},
        {"a small zoom delta does nothing", {.dy = 0.5, .zoomModifier = true}, 1000, 10, 2.25},
        {"gain down", {.dy = 1, .gainModifier = true}, 1000, 10, 2.05},
        {"gain up", {.dy = -1, .gainModifier = true}, 1000, 10, 2.45},
    };
    for (const auto& c : cases) {
        TimelineLayoutState layout;
        layOut(layout, 10, 1000);
        double gain = TimelineWheel::defaultGain;
        TimelineWheel::handle(c.event, layout, gain);
        EXPECT_NEAR(layout.zoomLevel(), c.zoom, 1e-9) << c.name;
        // A zoom moves the scroll too, so that row checks the time at the mark instead: (1000 +
        // 300) / 100 = 13 s before, and still 13 s at 87 a second.
        if (c.zoom == 10)
            EXPECT_NEAR(layout.scrollOffset(), c.scroll, 1e-9) << c.name;
        else // 13 s stood at the mark and still does
            EXPECT_NEAR(layout.time(300), 13, 1e-9) << c.name;
        EXPECT_NEAR(gain, c.gain, 1e-9) << c.name;
    }
}

TEST(TimelineWheel, ScrollAndGainStayInTheirLimits) {
    TimelineLayoutState layout;
    layOut(layout, 10, 20);
    double gain = 7.9;
    // 20 - 40 would be -20, so the scroll stops at 0; further down 8990 + 40 = 9030 stops at 9000.
    TimelineWheel::handle({.dy = 1}, layout, gain);
    EXPECT_DOUBLE_EQ(layout.scrollOffset(), 0);
    layout.setScrollOffset(8990);
    TimelineWheel::handle({.dy = -1}, layout, gain);
    EXPECT_DOUBLE_EQ(layout.scrollOffset(), 9000);
    // A gain step is 0.2: 7.9 + 0.2 = 8.1 is held at 8.0, and 0.6 - 0.2 = 0.4 at 0.5.
    TimelineWheel::handle({.dy = -1, .gainModifier = true}, layout, gain);
    EXPECT_DOUBLE_EQ(gain, 8.0);
    gain = 0.6;
    TimelineWheel::handle({.dy = 1, .gainModifier = true}, layout, gain);
    EXPECT_DOUBLE_EQ(gain, 0.5);
}

TEST(TimelineScrollBarGeometry, ThumbAndOffsets) {
    TimelineLayoutState layout;
    layOut(layout, 1, 0);
    const TimelineScrollBarGeometry whole(layout, 500, 0);
    EXPECT_FALSE(whole.scrollable);
    EXPECT_DOUBLE_EQ(whole.thumbWidth, 500);
    EXPECT_LE(whole.dragOffset(400), 1.0);
    EXPECT_LE(whole.clickOffset(500), 1.0);

    layOut(layout, 1000, 0);
    // The layout's own scroll is 0 here, so the thumb's place at the far end comes from the third
    // argument. In proportion the thumb would be 500 * 1000 / 1,000,000 = 0.5 wide, hence the
    // minimum width.
    const TimelineScrollBarGeometry zoomed(layout, 500, layout.canvasWidth() - layout.viewWidth());
    EXPECT_DOUBLE_EQ(zoomed.thumbWidth, TimelineScrollBarGeometry::minThumbWidth);
    EXPECT_DOUBLE_EQ(zoomed.thumbX, 500 - 24) << "the narrow thumb still reaches the end";
    EXPECT_DOUBLE_EQ(zoomed.clickOffset(0), 0);
    EXPECT_DOUBLE_EQ(zoomed.clickOffset(500), zoomed.range);
    EXPECT_DOUBLE_EQ(zoomed.dragOffset(-50), 0);
    EXPECT_DOUBLE_EQ(zoomed.dragOffset(900), zoomed.range);
    EXPECT_NEAR(zoomed.dragOffset(250), zoomed.range / 2, 1e-6);

    const TimelineScrollBarGeometry tiny(layout, 10, 0);
    EXPECT_DOUBLE_EQ(tiny.dragOffset(100), tiny.range) << "a bar narrower than its thumb divides by 1";
}
