/*
 * Checks how a held key moves the playhead: one frame step at the press, then a growing speed,
 * then a decay after release. The fixture loads 100 s at 25 frames a second, stands at 50 s and
 * moves the manual clock tick by tick, so speeds can be computed exactly. Forward speed shows as
 * the fake player's rate, backward motion as seeks that the test must land itself. While a scrub
 * session runs the periodic time observer is faster, and ending the session restores it.
 */
#include "FramewrightPlayer/PlayheadAccelerator.h"
#include "tests/FramewrightPlayer/PlayerViewModelFixture.h"

using namespace FramewrightPlayerTest;
using FramewrightPlayer::PlayheadAccelerator;

namespace {

class PlayheadAcceleratorTest : public PlayerViewModelFixture {
protected:
    PlayheadAcceleratorTest() {
        loadMedia(100.0, 25.0);
        vm().seek(50.0);
        player->landAllSeeks();
        // Forgets the rates and seeks of the setup, so the tests see just what the shuttle causes.
        player->rates.clear();
        player->seekTargets.clear();
    }

    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the scheduler runs, or the next timer call would not be due
            // yet.
            clock.advance(PlayheadAccelerator::tickInterval);
            scheduler.runDue();
        }
    }

    // Rounds to the nearest tick, as the division may fall just short of a whole number.
    void holdFor(double seconds) { tick(static_cast<int>(std::lround(seconds / PlayheadAccelerator::tickInterval))); }

    double periodicInterval() const { return player->periodic.begin()->second.interval; }

    PlayheadAccelerator shuttle{clock, scheduler};
};

TEST_F(PlayheadAcceleratorTest, ATapStepsOneFrameAndChangesNoRate) {
    shuttle.press(1, vm(), false);
    tick(3);
    shuttle.release();
    // Three ticks are 0.05 s, short of the 0.08 s after which the ramp begins. Only the step
    // remains, and it lands one frame on, at 50 + 1/25.
    ASSERT_EQ(player->waitingSteps.size(), 1u);
    EXPECT_EQ(player->waitingSteps[0].direction, 1);
    player->landNextStepAt(50.04);
    EXPECT_DOUBLE_EQ(vm().currentTime(), 50.04);
    EXPECT_TRUE(player->rates.empty());
    EXPECT_FALSE(shuttle.timerRunning());
}

TEST_F(PlayheadAcceleratorTest, HoldingRampsTheSpeedExponentially) {
    // The speed is 0.3 * 2^(3 * (held - 0.08)), at most 8. At 1.0 s that is 0.3 * 2^2.76, about
    // 2.03; at 2.0 s it would be about 16.3, so the limit applies.
    const struct {
        double held;
        float rate;
    } profile[] = {{0.1, 0.3f * std::exp2(3.0f * 0.02f)}, {0.5, 0.72f}, {1.0, 2.03f}, {1.5, 5.75f}, {2.0, 8.0f}};
    double elapsed = 0;
    shuttle.press(1, vm(), false);
    for (const auto& point : profile) {
        // The key stays down between points, so just the time still missing is added.
        holdFor(point.held - elapsed);
        elapsed = point.held;
        EXPECT_NEAR(shuttle.currentRate(), point.rate, 0.01) << point.held;
        EXPECT_NEAR(player->rate(), point.rate, 0.01) << point.held;
    }
    EXPECT_TRUE(shuttle.scrubSessionActive());
    EXPECT_FALSE(vm().isPlaying());
    EXPECT_DOUBLE_EQ(periodicInterval(), 1.0 / 30.0);
}

TEST_F(PlayheadAcceleratorTest, HoldingBackwardsPlaysBackwardsByExactSeeks) {
    shuttle.press(-1, vm(), false);
    ASSERT_EQ(player->waitingSteps.size(), 1u); // the first frame step
    EXPECT_EQ(player->waitingSteps[0].direction, -1);
    player->landNextStepAt(49.96);
    holdFor(1.0);
    EXPECT_NEAR(shuttle.currentRate() * shuttle.direction(), -2.03, 0.01);
    EXPECT_EQ(player->rate(), 0.0);
    player->landAllSeeks();
    tick(6);
    player->landAllSeeks();
    // Lower than the 49.96 of the frame step, so the seeks themselves must have moved the
    // playhead.
    EXPECT_LT(player->time, 49.9);
}

TEST_F(PlayheadAcceleratorTest, RepeatPressesKeepTheRampOfTheFirstPress) {
    shuttle.press(1, vm(), false);
    holdFor(0.5);
    shuttle.release();
    tick();
    shuttle.press(1, vm(), true);
    tick();
    // The ramp counts the 0.5 s hold and both later ticks, about 0.77. Started anew by the repeat,
    // it would still be inside the 0.08 s delay.
    EXPECT_NEAR(shuttle.currentRate(), 0.3f * std::exp2(3.0f * (0.5f + 2 / 60.0f - 0.08f)), 0.01);
}

TEST_F(PlayheadAcceleratorTest, ReleaseAtFullSpeedDecaysPerTickAndStops) {
    shuttle.press(1, vm(), false);
    holdFor(2.0);
    shuttle.release();
    tick();
    // Each tick keeps 65 percent of the speed: 8, 5.2, 3.38. After eleven ticks about 0.07 is left
    // and the session goes on; the twelfth gives about 0.046 and ends it.
    EXPECT_NEAR(player->rate(), 5.2, 1e-4);
    tick();
    EXPECT_NEAR(player->rate(), 3.38, 1e-4);
    tick(9);
    EXPECT_TRUE(shuttle.scrubSessionActive());
    tick();
    EXPECT_FALSE(shuttle.scrubSessionActive());
    EXPECT_EQ(player->rate(), 0.0);
    EXPECT_DOUBLE_EQ(periodicInterval(), 0.1);
    EXPECT_FALSE(shuttle.timerRunning());
}

TEST_F(PlayheadAcceleratorTest, ANewPressWhileCoastingEndsTheSessionFirst) {
    shuttle.press(1, vm(), false);
    player->landAllSeeks();
    holdFor(1.0);
    shuttle.release();
    tick();
    const double before = player->time;
    // Not a repeat, so the coasting is cut off at once instead of resumed, and the model takes
    // over the player's place before the step back.
    shuttle.press(-1, vm(), false);
    EXPECT_EQ(player->rate(), 0.0);
    EXPECT_EQ(shuttle.currentRate(), 0.0f);
    EXPECT_FALSE(shuttle.scrubSessionActive());
    EXPECT_DOUBLE_EQ(periodicInterval(), 0.1);
    ASSERT_FALSE(player->waitingSteps.empty());
    EXPECT_EQ(player->waitingSteps.back().direction, -1);
    EXPECT_DOUBLE_EQ(vm().currentTime(), before) << "the step goes from where the player coasted to";
}

TEST_F(PlayheadAcceleratorTest, AGoneModelEndsTheTimer) {
    shuttle.press(1, vm(), false);
    // The model goes away with the key still held, so the next tick has to notice and stop.
    model.reset();
    tick();
    EXPECT_FALSE(shuttle.timerRunning());
}

} // namespace
