/*
 * Runs the scroller on a manual clock and checks how far it moves the layout and how much of that
 * it reports as its pending delta. A pointer position and a start set it going; each tick then
 * scrolls by an amount that depends on the pointer's depth in the edge zone.
 */
#include "Shotmark/timeline/MarqueeAutoScroller.h"

#include "Shotmark/timeline/TimelineLayoutState.h"

#include "Platform/Clock.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

// A 1000 pt view over a 10,000 pt canvas, scrolled to 5000.
struct ScrollFixture {
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    TimelineLayoutState layout;
    MarqueeAutoScroller scroller{scheduler};

    // The offset is set last, once duration, width and zoom have made the canvas 10,000 pt wide,
    // which leaves 9000 to scroll.
    explicit ScrollFixture(double offset = 5000) {
        layout.setDuration(100);
        layout.setViewWidth(1000);
        layout.setZoomLevel(10);
        layout.setScrollOffset(offset);
        scroller.setLayout(&layout);
    }
    // The extra nanosecond keeps rounding from leaving the last tick just short of due.
    void ticks(int count) { scheduler.advance(count * MarqueeAutoScroller::tickInterval + 1e-9); }
};

} // namespace

// The speed is 12 pt × depth / 40, negative on the left: x = 980 is 20 pt deep and gives 6. Past
// the edge it stays at 12.
TEST(MarqueeAutoScroller, SpeedGrowsWithTheDepthInTheEdgeZone) {
    struct Case {
        double x;
        double perTick;
    };
    const Case cases[] = {
        {500, 0}, {960, 0},   {40, 0}, // outside, or exactly 40 pt from an edge
        {980, 6}, {1000, 12}, {1100, 12}, {20, -6}, {0, -12}, {-50, -12},
    };
    for (const auto& c : cases) {
        ScrollFixture fixture;
        fixture.scroller.setCurrentX(c.x);
        fixture.scroller.start();
        fixture.ticks(3);
        EXPECT_NEAR(fixture.layout.scrollOffset(), 5000 + 3 * c.perTick, 1e-9) << "x " << c.x;
        EXPECT_NEAR(fixture.scroller.pendingMarqueeDelta(), 3 * c.perTick, 1e-9) << "x " << c.x;
    }
}

// The delta counts the distance really scrolled: from 8990 there are only 10 pt left, though five
// ticks at full speed would ask for 60.
TEST(MarqueeAutoScroller, StopsAtTheCanvasEndsAndResetsItsDelta) {
    ScrollFixture fixture(8990);
    fixture.scroller.setCurrentX(1000);
    fixture.scroller.start();
    fixture.ticks(5);
    EXPECT_DOUBLE_EQ(fixture.layout.scrollOffset(), 9000);
    EXPECT_DOUBLE_EQ(fixture.scroller.pendingMarqueeDelta(), 10);

    fixture.scroller.start(); // already running: the delta is kept
    EXPECT_DOUBLE_EQ(fixture.scroller.pendingMarqueeDelta(), 10);

    fixture.scroller.stop();
    EXPECT_FALSE(fixture.scroller.isRunning());
    EXPECT_DOUBLE_EQ(fixture.scroller.pendingMarqueeDelta(), 0);
    fixture.ticks(5);
    EXPECT_DOUBLE_EQ(fixture.layout.scrollOffset(), 9000);

    fixture.layout.setScrollOffset(5);
    fixture.scroller.setCurrentX(0);
    fixture.scroller.start();
    fixture.ticks(2);
    EXPECT_DOUBLE_EQ(fixture.layout.scrollOffset(), 0);
    EXPECT_DOUBLE_EQ(fixture.scroller.pendingMarqueeDelta(), -5);
}

// The inner scroller is destroyed while still running. The fixture's own scroller is never
// started, so an empty queue shows that the inner one's tick is gone.
TEST(MarqueeAutoScroller, DestroyingItCancelsItsTick) {
    ScrollFixture fixture;
    {
        MarqueeAutoScroller scroller{fixture.scheduler};
        scroller.setLayout(&fixture.layout);
        scroller.setCurrentX(1000);
        scroller.start();
    }
    fixture.ticks(3);
    EXPECT_DOUBLE_EQ(fixture.layout.scrollOffset(), 5000);
    EXPECT_EQ(fixture.scheduler.pendingCount(), 0u);
}
