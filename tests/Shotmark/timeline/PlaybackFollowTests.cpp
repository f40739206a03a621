/*
 * Checks how the lane's view follows the playhead, first through the time and scroll arithmetic of
 * the anchor, then through the follower driven frame by frame with a fake player. An anchor pairs
 * a player time with a clock time and the scroll offset at that moment; the time and offset to
 * draw are worked out from it. While following, offsets are returned to the caller and the layout
 * keeps its own, until a stop or a seek writes the shown offset back.
 */
#include "Shotmark/timeline/PlaybackRef.h"
#include "Shotmark/timeline/TimelineLayoutState.h"
#include "Shotmark/timeline/TimelinePlaybackFollow.h"

#include "Platform/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace Shotmark;
using FramewrightCore::LoopRegion;

namespace {

// 100 s over a 10,000-pt canvas in a 1,000-pt view: 100 pt per second, the follow mark at 300 pt.
void layOut(TimelineLayoutState& layout) {
    layout.setDuration(100);
    layout.setViewWidth(1000);
    layout.setZoomLevel(10);
}

// The follower reads these fields through callbacks, so a change made by a test counts from the
// next frame.
struct FakePlayer {
    bool hasItem = true;
    bool running = true;
    double time = 50;
    // The player keeps this last frame open at the end, running on without advancing.
    double lastFrame = 99.96;
};

struct FollowFixture : ::testing::Test {
    FollowFixture() {
        layOut(layout);
        follow.setPlayback({.isPlaying = true, .currentTime = 50, .duration = 100});
    }

    // One drawn frame: the clock and the player move on together before the follower is asked, so
    // a running player shows no drift unless a test changes its time by hand.
    std::optional<double> frame(double seconds) {
        clock.advance(seconds);
        player.time = std::min(player.time + (player.running ? seconds : 0), player.lastFrame);
        return follow.followScrollOffset();
    }

    TimelineLayoutState layout;
    PlaybackRef ref;
    FakePlayer player;
    // Declared, like the layout, anchor and player, before the follower, which is built from them
    // and destroyed first.
    Platform::ManualClock clock{1000};
    TimelinePlaybackFollow follow{
        layout, ref,
        TimelinePlaybackFollow::Player{[this] { return player.hasItem; }, [this] { return player.running; },
                                       [this] { return player.time; },
                                       [this] { return player.time >= player.lastFrame; }},
        clock};
};

} // namespace

// The time is the anchor's plus the clock time since, here counted from 5.0. In the wrapping case
// 11.5 + 1.0 = 12.5 passes the loop's end at 12 and goes back by its length of 2, to 10.5.
TEST(PlaybackRef, InterpolatedTime) {
    struct Case {
        const char* name;
        double anchorTime;
        double elapsed;
        std::optional<LoopRegion> loop;
        bool looping;
        double expected;
    };
    const Case cases[] = {
        {"plain", 10, 0.5, std::nullopt, false, 10.5},
        {"wraps inside a looping region", 11.5, 1.0, LoopRegion{10, 12}, true, 10.5},
        {"no wrap while not looping", 11.5, 1.0, LoopRegion{10, 12}, false, 12.5},
        {"a loop of 0.1 s never wraps", 10.05, 0.1, LoopRegion{10, 10.1}, true, 10.15},
        {"an anchor at the loop end is not wrapped", 12, 0.5, LoopRegion{10, 12}, true, 12.5},
        {"a stale anchor stops at the duration", 90, 500, std::nullopt, false, 100},
        {"never below zero", 0, -3, std::nullopt, false, 0},
    };
    for (const auto& c : cases) {
        PlaybackRef ref;
        ref.ref = PlaybackRef::Anchor{c.anchorTime, 5.0, 0};
        EXPECT_NEAR(*ref.interpolatedTime(5.0 + c.elapsed, c.loop, c.looping, 100), c.expected, 1e-9)
            << c.name;
    }
    // Without an anchor there is no time to give.
    EXPECT_FALSE(PlaybackRef{}.interpolatedTime(3, std::nullopt, false, 100));
}

TEST(PlaybackRef, HoldsUntilThePlayheadReachesTheMarkWhenStartedLeftOfIt) {
    TimelineLayoutState layout;
    layOut(layout);
    PlaybackRef ref;
    // Playhead at 0.1 of the width: 50 s drawn at x = 100.
    ref.ref = PlaybackRef::Anchor{50, 0, 4900};
    // The following offset is time × 100 − 300, so 51 s would give 4800. That is below the 4900
    // the view started at, and following at once would scroll it backwards.
    EXPECT_DOUBLE_EQ(ref.blendedScroll(layout, 51, 1.0), 4900);
    EXPECT_DOUBLE_EQ(ref.blendedScroll(layout, 51.99, 1.99), 4900);
    // From the mark on it follows without a jump.
    EXPECT_NEAR(ref.blendedScroll(layout, 52, 2.0), 4900, 1e-9);
    EXPECT_DOUBLE_EQ(ref.blendedScroll(layout, 52.5, 2.5), 4950);
}

// At 50 s the view stands 500 pt short of its following offset of 4700. After 0.3 s half of that
// gap is left, 4730 − 250, and after 0.6 s none.
TEST(PlaybackRef, GlidesIntoFollowingWhenStartedRightOfTheMark) {
    TimelineLayoutState layout;
    layOut(layout);
    PlaybackRef ref;
    // Playhead at 0.8 of the width.
    ref.ref = PlaybackRef::Anchor{50, 0, 4200};
    EXPECT_DOUBLE_EQ(ref.blendedScroll(layout, 50, 0), 4200);
    EXPECT_DOUBLE_EQ(ref.blendedScroll(layout, 50.3, 0.3), 4730 - 250);
    EXPECT_DOUBLE_EQ(ref.blendedScroll(layout, 50.6, 0.6), 4760);
}

// Each call uses up one skip, so the third blends again and starts from the anchor's 4200.
TEST(PlaybackRef, SkippedBlendsJumpToTheFollowingOffset) {
    TimelineLayoutState layout;
    layOut(layout);
    PlaybackRef ref;
    ref.ref = PlaybackRef::Anchor{50, 0, 4200};
    ref.skipBlendCount = 2;
    EXPECT_DOUBLE_EQ(ref.blendedScroll(layout, 50, 0), 4700);
    EXPECT_DOUBLE_EQ(ref.blendedScroll(layout, 50, 0), 4700);
    EXPECT_EQ(ref.skipBlendCount, 0);
    EXPECT_DOUBLE_EQ(ref.blendedScroll(layout, 50, 0), 4200);
}

// Unclamped, 1 s would give −200 and 99 s 9600. At zoom 1 the canvas is no wider than the view,
// which leaves 0 as the only offset.
TEST(PlaybackRef, FollowingOffsetStaysOnTheCanvas) {
    TimelineLayoutState layout;
    layOut(layout);
    EXPECT_DOUBLE_EQ(followingOffset(layout, 1), 0);
    EXPECT_DOUBLE_EQ(followingOffset(layout, 99), 9000);
    layout.setZoomLevel(1);
    layout.setViewWidth(1200);
    layout.setViewWidth(1000);
    EXPECT_DOUBLE_EQ(followingOffset(layout, 50), 0);
}

TEST_F(FollowFixture, TakesTheAnchorOnTheFourthRunningFrameThenFollows) {
    layout.setScrollOffset(4700);
    follow.handlePlayingChanged(true);
    EXPECT_FALSE(frame(0.016));
    EXPECT_FALSE(frame(0.016));
    EXPECT_FALSE(frame(0.016));
    ASSERT_TRUE(frame(0.016));
    ASSERT_TRUE(ref.ref);
    EXPECT_DOUBLE_EQ(ref.ref->playerTime, player.time);
    const double anchorTime = player.time;
    // Following from the mark: one second later the view moved 100 pt; the layout stays put.
    EXPECT_NEAR(*frame(1.0), 4700 + (anchorTime + 1 - 50) * 100, 1e-6);
    EXPECT_DOUBLE_EQ(layout.scrollOffset(), 4700);
    EXPECT_NEAR(ref.lastRenderedPlayheadX, 300, 1e-6);
}

TEST_F(FollowFixture, ReanchorsOnDriftAndFreezesWhenThePlayerStalls) {
    follow.handlePlayingChanged(true);
    for (int i = 0; i < 4; ++i)
        frame(0.016);
    ASSERT_TRUE(ref.ref);
    const auto anchor = *ref.ref;

    // This drift stays in place because the anchor is kept, so the next 0.1 s adds to it and makes
    // 0.2 s.
    player.time += 0.1;
    frame(0.016);
    EXPECT_DOUBLE_EQ(ref.ref->playerTime, anchor.playerTime) << "a drift of 0.1 s is ignored";

    player.time += 0.1;
    frame(0.016);
    EXPECT_DOUBLE_EQ(ref.ref->playerTime, player.time) << "a drift of 0.2 s re-anchors";

    // The first frame after the stall settles the frozen time, and the second shows that it holds
    // while the offset still reaches its following place.
    player.running = false;
    frame(0.5);
    const double stalled = ref.lastRenderedTime;
    const double offset = *frame(0.5);
    EXPECT_DOUBLE_EQ(ref.lastRenderedTime, stalled);
    EXPECT_NEAR(offset, followingOffset(layout, stalled), 1e-6) << "the ease from 0 went on";
}

// Played into the end with the view far from it: while the player stands on its last frame, the
// view shows it and keeps still, and the playhead stays on the player's time.
TEST_F(FollowFixture, StandingAtTheEndTheViewShowsTheEndAndKeepsStill) {
    // Following 98.5 s would already need 9550, past the last offset of 9000, so the view has to
    // glide to the canvas end and stop there.
    player.time = 98.5;
    follow.handlePlayingChanged(true);
    while (player.time < player.lastFrame)
        frame(0.016);
    // 125 frames of 0.016 s keep the player standing for two seconds, long enough for a time that
    // ran on with the clock to show up.
    for (int i = 0; i < 125; ++i) {
        const double offset = *frame(0.016);
        ASSERT_DOUBLE_EQ(offset, 9000) << "frame " << i;
        ASSERT_DOUBLE_EQ(ref.lastRenderedTime, player.lastFrame) << "frame " << i;
        // Drawn a moment after the step, the playhead stands there too.
        ASSERT_DOUBLE_EQ(*ref.interpolatedTime(clock.now() + 0.01, std::nullopt, false, 100),
                         player.lastFrame);
        // Nothing moves once the end is drawn: the lane need not be drawn again.
        if (i > 0) {
            ASSERT_TRUE(follow.standsStill()) << "frame " << i;
        }
    }
    // A jump away from the end must wake the lane again.
    player.time = 50;
    frame(0.016);
    EXPECT_FALSE(follow.standsStill());
}

// On stopping, the last drawn offset goes into the layout and the last drawn time to the callback,
// so the still picture matches the final frame. The anchor is then dropped.
TEST_F(FollowFixture, StoppingWithMediaKeepsTheLastDrawnPicture) {
    follow.handlePlayingChanged(true);
    for (int i = 0; i < 4; ++i)
        frame(0.016);
    const double offset = *frame(2.0);
    std::optional<double> synced;
    follow.handlePlayingChanged(false, [&](double t) { synced = t; });
    ASSERT_TRUE(synced);
    EXPECT_DOUBLE_EQ(*synced, ref.lastRenderedTime);
    EXPECT_NEAR(layout.scrollOffset(), offset, 1e-9);
    EXPECT_FALSE(ref.ref);
}

// With no item there are no frames to follow, so each reported time sets the layout directly, 60 ×
// 100 − 300 = 5700, and moves the anchor with it.
TEST_F(FollowFixture, WithoutMediaEveryTimeReportScrollsTheLayout) {
    player.hasItem = false;
    follow.handlePlayingChanged(true);
    EXPECT_FALSE(follow.followScrollOffset());
    follow.handleCurrentTimeChanged(60);
    EXPECT_DOUBLE_EQ(layout.scrollOffset(), 5700);
    follow.handleCurrentTimeChanged(61);
    EXPECT_DOUBLE_EQ(layout.scrollOffset(), 5800);
    EXPECT_DOUBLE_EQ(ref.ref->playerTime, 61);
}

// Following 20 s would put the view at 1700, far from what is shown. The seek therefore stores the
// shown offset in both the layout and the new anchor, and the picture does not jump.
TEST_F(FollowFixture, ASeekDuringPlaybackKeepsThePictureAndFollowsFromTheNewTime) {
    follow.handlePlayingChanged(true);
    for (int i = 0; i < 4; ++i)
        frame(0.016);
    const double shown = *frame(1.0);
    follow.seekFromLane(20);
    EXPECT_NEAR(layout.scrollOffset(), shown, 1e-6);
    EXPECT_DOUBLE_EQ(ref.ref->playerTime, 20);
    EXPECT_NEAR(ref.ref->startScrollOffset, shown, 1e-6);
}
