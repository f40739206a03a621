/*
 * Checks the geometry that links time to pixels: the canvas is the view width times the zoom, its
 * width over the duration gives the pixels per second, and x is time times that rate less the
 * scroll offset. Operations that move the view hold one time still, either under a given x or at
 * the playhead fraction, 0.3 of the view width. The plain setters store what they are given, while
 * setZoom and zoomToSpan keep the zoom within limits that depend on the duration. Tests therefore
 * set duration and width before they zoom.
 */
#include "Shotmark/timeline/TimelineLayoutState.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using Shotmark::TimelineLayoutState;
using Property = TimelineLayoutState::Property;

namespace {

// Builds a state with the plain setters. The scroll offset goes last, so the tests start from
// exactly the offset they pass.
std::unique_ptr<TimelineLayoutState> layout(double duration, double viewWidth, double zoom = 1.0,
                                            double scroll = 0.0) {
    auto state = std::make_unique<TimelineLayoutState>();
    state->setDuration(duration);
    state->setViewWidth(viewWidth);
    state->setZoomLevel(zoom);
    state->setScrollOffset(scroll);
    return state;
}

} // namespace

TEST(TimelineLayoutState, InitialStateMapsXToItself) {
    TimelineLayoutState state;
    EXPECT_DOUBLE_EQ(state.time(123.0), 123.0);
    EXPECT_DOUBLE_EQ(state.canvasWidth(), 1.0);
    EXPECT_DOUBLE_EQ(state.pixelsPerSecond(), 1.0);
}

TEST(TimelineLayoutState, TimeAndXAreInverse) {
    auto owner = layout(100, 1000, 2.0, 500);
    auto& state = *owner;
    for (double t : {0.0, 12.5, 40.0, 99.9})
        EXPECT_NEAR(state.time(state.x(t)), t, 1e-9);
    // The canvas is 2 * 1000 = 2000 px for 100 s, or 20 px per second, so 40 s lies at 800 - 500 =
    // 300.
    EXPECT_DOUBLE_EQ(state.x(40.0), 300.0);
}

TEST(TimelineLayoutState, ZoomLimitsFollowTheDuration) {
    struct Case {
        double duration, minZoom, maxZoom;
    };
    // The limits let the view span from 60 s down to 8 s, and neither falls below 1. For 600 s
    // that gives 600 / 60 = 10 and 600 / 8 = 75; for 5 s both come out under 1 and are raised to
    // it.
    for (const Case& c :
         std::vector<Case>{{5, 1, 1}, {8, 1, 1}, {30, 1, 3.75}, {60, 1, 7.5}, {600, 10, 75}}) {
        auto owner = layout(c.duration, 1000);
        auto& state = *owner;
        EXPECT_DOUBLE_EQ(state.minZoom(), c.minZoom) << c.duration;
        EXPECT_DOUBLE_EQ(state.maxZoom(), c.maxZoom) << c.duration;
    }
}

TEST(TimelineLayoutState, ShortTimelineCannotZoom) {
    auto owner = layout(5, 1000);
    auto& state = *owner;
    state.setZoom(1.15, 300);
    EXPECT_DOUBLE_EQ(state.zoomLevel(), 1.0);
    state.zoomToSpan(2, 0);
    EXPECT_DOUBLE_EQ(state.zoomLevel(), 1.0);
}

TEST(TimelineLayoutState, ZoomToSpanPicksZoomAndPlacesTimeAtThePlayheadFraction) {
    auto owner = layout(30, 1000);
    auto& state = *owner;
    // 30 s over a span of 20 s is zoom 1.5. Placing time 0 at x 300 would need an offset of -300,
    // so the scroll stops at 0.
    state.zoomToSpan(20, 0);
    EXPECT_DOUBLE_EQ(state.zoomLevel(), 1.5);
    EXPECT_DOUBLE_EQ(state.canvasWidth(), 1500);
    EXPECT_DOUBLE_EQ(state.pixelsPerSecond(), 50);
    EXPECT_DOUBLE_EQ(state.scrollOffset(), 0);

    // 15 s is 750 px along the canvas, and an offset of 450 puts it at x 300. That is within the
    // largest offset, 1500 - 1000 = 500, so nothing is cut off.
    state.zoomToSpan(20, 15);
    EXPECT_DOUBLE_EQ(state.x(15), 300);
    // A span of 0 must not end in a division that leaves the zoom infinite: it gives the largest
    // zoom, and a negative span gives the smallest.
    state.zoomToSpan(0, 15);
    EXPECT_DOUBLE_EQ(state.zoomLevel(), state.maxZoom());
    state.zoomToSpan(-1, 15);
    EXPECT_DOUBLE_EQ(state.zoomLevel(), state.minZoom());
}

TEST(TimelineLayoutState, SetZoomKeepsTheAnchorTime) {
    auto owner = layout(100, 1000, 2.0, 500);
    auto& state = *owner;
    // The first argument is a factor, not a level: 2.0 * 1.15 = 2.3. The time under x 300 is (300
    // + 500) / 20 = 40 s, now at 40 * 23 = 920 px, so the offset becomes 620.
    state.setZoom(1.15, 300);
    EXPECT_NEAR(state.zoomLevel(), 2.3, 1e-12);
    EXPECT_NEAR(state.scrollOffset(), 620, 1e-9);
    EXPECT_NEAR(state.time(300), 40, 1e-9);
}

TEST(TimelineLayoutState, SetZoomStopsAtTheMinimumOfLongTimelines) {
    auto owner = layout(600, 1000, 10.0);
    auto& state = *owner;
    // 10 * 0.87 = 8.7 is below the minimum of 600 / 60 = 10.
    state.setZoom(0.87, 300);
    EXPECT_DOUBLE_EQ(state.zoomLevel(), 10.0);
}

TEST(TimelineLayoutState, SetZoomWithoutDurationOrWidthChangesNothing) {
    for (auto [duration, width] : {std::pair{0.0, 1000.0}, std::pair{100.0, 0.0}}) {
        auto owner = layout(duration, width);
        auto& state = *owner;
        // An offset other than 0 shows that setZoom left it alone and did not reset it.
        state.setScrollOffset(7);
        state.setZoom(1.15, 300);
        EXPECT_DOUBLE_EQ(state.zoomLevel(), 1.0);
        EXPECT_DOUBLE_EQ(state.scrollOffset(), 7);
    }
}

// A duration that grows a thousandfold or shrinks below the view's span: the zoom comes back within
// its limits and the time at the playhead fraction stays where it was.
TEST(TimelineLayoutState, ADurationOutsideTheZoomsRangeBringsItBackAroundThePlayhead) {
    struct Case {
        const char* name;
        double duration, span, anchored, newDuration, zoom;
    };
    // In the first case zoom 2 is under the new minimum of 40000 / 60. In the second, zoom 75 is
    // over the new maximum of 30 / 8. In both, the anchored 20 s must still be at x 300.
    for (const Case& c : std::vector<Case>{{"grows a thousandfold", 40, 20, 20, 40000, 40000 / 60.0},
                                           {"shrinks below the span", 600, 8, 20, 30, 30 / 8.0}}) {
        auto owner = layout(c.duration, 1000);
        auto& state = *owner;
        state.zoomToSpan(c.span, c.anchored);
        state.setDuration(c.newDuration);
        EXPECT_DOUBLE_EQ(state.zoomLevel(), c.zoom) << c.name;
        EXPECT_NEAR(state.time(300), c.anchored, 1e-9) << c.name;
    }
}

TEST(TimelineLayoutState, ScrollToTimeStaysOnTheCanvas) {
    auto owner = layout(100, 1000, 2.0);
    auto& state = *owner;
    state.scrollToTime(95); // within the last 0.7 view widths
    EXPECT_DOUBLE_EQ(state.scrollOffset(), state.canvasWidth() - state.viewWidth());
    state.scrollToTime(1); // earlier than 0.3 of the view
    EXPECT_DOUBLE_EQ(state.scrollOffset(), 0);
    // 50 s is 1000 px along the canvas, so an offset of 700 is within 0 to 1000 and the time lands
    // on 0.3 of the view.
    state.scrollToTime(50);
    EXPECT_DOUBLE_EQ(state.x(50), 300);
}

TEST(TimelineLayoutState, UpdateViewWidthKeepsTheTimeAtThePlayheadFraction) {
    auto owner = layout(100, 1000, 4.0, 1000);
    auto& state = *owner;
    const double anchored = state.time(300);
    // x 300 showed (300 + 1000) / 40 = 32.5 s. At width 800 the rate is 32 px per second and the
    // playhead fraction lies at 240, so the offset has to become 1040 - 240 = 800.
    state.updateViewWidth(800);
    EXPECT_NEAR(state.time(240), anchored, 1e-9);
    EXPECT_DOUBLE_EQ(state.canvasWidth(), 3200);
}

TEST(TimelineLayoutState, ZoomBelowOneKeepsTheCanvasAsWideAsTheView) {
    auto owner = layout(100, 1000);
    auto& state = *owner;
    state.setZoomLevel(0.5);
    EXPECT_DOUBLE_EQ(state.canvasWidth(), 1000);
}

TEST(TimelineLayoutState, AssigningTheSameValueNotifiesNobodyButRecomputes) {
    auto owner = layout(100, 1000, 2.0);
    auto& state = *owner;
    std::vector<Property> changes;
    auto connection = state.changed().connect([&](Property p) { changes.push_back(p); });
    state.setDuration(100);
    EXPECT_TRUE(changes.empty());

    // One write gives three notices, the zoom itself first and then the values derived from it.
    state.setZoomLevel(3.0);
    EXPECT_EQ(changes,
              (std::vector<Property>{Property::zoomLevel, Property::canvasWidth, Property::pixelsPerSecond}));
    changes.clear();
    // A zoom below 1 leaves the derived values where they were at zoom 1.
    state.setZoomLevel(1.0);
    changes.clear();
    // The canvas stays at 1000 px and the rate at 10, so only the zoom has changed.
    state.setZoomLevel(0.5);
    EXPECT_EQ(changes, (std::vector<Property>{Property::zoomLevel}));
}
