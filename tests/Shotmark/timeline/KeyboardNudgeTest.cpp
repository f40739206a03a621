/*
 * Checks shifting whole subtitles by a fixed step, and the haptic tap that goes with snapping.
 * shiftBlocks returns a new list and leaves `entries` as it was, so a test can nudge the same
 * start again under other settings and compare the result with it.
 */
#include "DragFixture.h"

#include <gtest/gtest.h>

using namespace Shotmark;
using Shotmark::Testing::DragFixture;

namespace {

constexpr double noMedia = 3600.0;

class NudgeTest : public DragFixture {
protected:
    TimelineDragState::Entries nudge(const std::vector<std::size_t>& positions, double delta) {
        return state.shiftBlocks(idsOf(positions), entries, delta, noMedia);
    }
};

TEST_F(NudgeTest, OnlyUnlockedSubtitlesMove) {
    entries = {lockedEntry(1, 2), entry(5, 6)};
    EXPECT_EQ(nudge({0}, 1.0), entries);
    const auto shifted = nudge({0, 1}, 1.0);
    EXPECT_EQ(shifted[0], entries[0]);
    EXPECT_EQ(shifted[1].timeStart, 6.0);
    // An id that is not in the list does not stop the others.
    EXPECT_EQ(
        state.shiftBlocks({Platform::Uuid::random(), entries[1].id}, entries, 1.0, noMedia)[1].timeStart,
        6.0);
}

TEST_F(NudgeTest, NudgeStopsAtTheGapOrWithCascadePushes) {
    entries = {entry(1, 2), entry(3, 4)};
    // The full step would end the first at 4.0; it stops four frames before the next start, 72 - 4
    // = 68.
    auto shifted = nudge({0}, 2.0);
    EXPECT_EQ(shifted[0].timeEnd, 68 / 24.0);
    EXPECT_EQ(shifted[1].timeStart, 3.0);

    // Now the first lands on 3 to 4 and the second moves to frame 96 + 4 = 100, keeping its 24
    // frames.
    state.setCascadeMode(true);
    shifted = nudge({0}, 2.0);
    EXPECT_EQ(shifted[0].timeStart, 3.0);
    EXPECT_EQ(shifted[1].timeStart, 100 / 24.0);
    EXPECT_EQ(shifted[1].timeEnd, 124 / 24.0);
}

TEST_F(NudgeTest, OneFrameNudgeOffACutSnapsBackAndOneSecondLeavesIt) {
    setFps(25);
    state.setSnapEnabled(true);
    state.setCutPoints({4.0});
    entries = {entry(4, 5)};
    // One frame gives 4.04, near enough to the cut at 4.0 to be pulled back.
    EXPECT_EQ(nudge({0}, 1 / 25.0), entries);
    EXPECT_EQ(nudge({0}, 1.0)[0].timeStart, 5.0);
}

TEST_F(NudgeTest, WithoutMediaNudgesStopAtAnHour) {
    entries = {entry(3598, 3599)};
    // Only one of the five seconds fits before 3600, and the duration is kept.
    const auto shifted = nudge({0}, 5.0);
    EXPECT_EQ(shifted[0].timeEnd, 3600.0);
    EXPECT_EQ(shifted[0].timeStart, 3599.0);
}

TEST_F(NudgeTest, HapticFollowsTheSettingAndItsRateLimit) {
    struct Case {
        const char* setting;
        std::vector<HapticPattern> taps;
    };
    for (const auto& c :
         {Case{nullptr, {HapticPattern::alignment}}, Case{"light", {HapticPattern::alignment}},
          Case{"strong", {HapticPattern::levelChange}}, Case{"off", {}},
          Case{"loud", {HapticPattern::alignment}}}) {
        if (c.setting)
            defaults.set("hapticFeedback", c.setting);
        else
            defaults.remove("hapticFeedback");
        haptics.taps.clear();
        // Moves past the rate limit, so the previous case's tap cannot silence this one.
        clock.advance(1.0);
        state.playSnapHaptic(0.0);
        EXPECT_EQ(haptics.taps, c.taps) << (c.setting ? c.setting : "unset");
    }

    defaults.remove("hapticFeedback");
    haptics.taps.clear();
    clock.advance(1.0);
    state.playSnapHaptic(0.1);
    clock.advance(0.05);
    state.playSnapHaptic(0.1);
    EXPECT_EQ(haptics.taps.size(), 1u);
    // This makes 0.11 s since the first tap, enough for a second; the call at 0.05 s was dropped.
    clock.advance(0.06);
    state.playSnapHaptic(0.1);
    EXPECT_EQ(haptics.taps.size(), 2u);
    EXPECT_EQ(state.lastHapticWallTime(), clock.now());
}

} // namespace
