#include "tests/FramewrightPlayer/PlayerViewModelFixture.h"

#include <QSignalSpy>

using namespace FramewrightPlayerTest;
using FramewrightCore::LoopRegion;
using FramewrightPlayer::PlayerViewModel;

namespace {

class PlayerTransportTest : public PlayerViewModelFixture {};

TEST_F(PlayerTransportTest, SeeksLandOnTheInitialFrameGridAndPublishTheTargetAtOnce) {
    loadMedia(10.0);
    player->seekTargets.clear();
    vm().seek(1.02);
    // The model reads the frame the player is sent to, as the picture shows it.
    EXPECT_DOUBLE_EQ(vm().currentTime(), 624.0 / 600.0);
    EXPECT_EQ(vm().pendingSeekTarget(), 624.0 / 600.0);
    EXPECT_DOUBLE_EQ(vm().effectiveTime(), 624.0 / 600.0);
    vm().seek(1.019);
    ASSERT_EQ(player->seekTargets.size(), 2u);
    EXPECT_DOUBLE_EQ(player->seekTargets[0], 624.0 / 600.0);
    EXPECT_DOUBLE_EQ(player->seekTargets[1], 600.0 / 600.0);
}

TEST_F(PlayerTransportTest, SeeksFollowTheFrameGridOfTheLoadedMedia) {
    loadMedia(10.0, 30.0, 600); // 20 ticks of 1/600 s per frame
    EXPECT_EQ(vm().frameGrid(), (FramewrightPlayer::FrameGrid{600, 20}));
    player->seekTargets.clear();
    vm().seek(0.05); // 1.5 frames: the half goes away from zero
    EXPECT_DOUBLE_EQ(player->seekTargets.back(), 40.0 / 600.0);
}

// From then on the model reads the time the player tells, the picture it shows: a file's pictures need
// not lie on the grid the target was put on.
TEST_F(PlayerTransportTest, APendingTargetIsPublishedUntilThePlayerComesWithinATenthOfASecond) {
    loadMedia(10.0);
    vm().seek(0.2);
    player->firePeriodic(0.1); // exactly 0.1 away: still pending
    EXPECT_EQ(vm().pendingSeekTarget(), 0.2);
    EXPECT_DOUBLE_EQ(vm().currentTime(), 0.2);
    player->firePeriodic(0.15);
    EXPECT_FALSE(vm().pendingSeekTarget());
    EXPECT_DOUBLE_EQ(vm().currentTime(), 0.15);
    player->firePeriodic(0.31);
    EXPECT_DOUBLE_EQ(vm().currentTime(), 0.31);
}

// Paused as well as playing, a landed seek lets go of its target and the model reads where the player
// landed: beside the target, and further than a tenth of a second from it, where the file's next picture
// lies there.
TEST_F(PlayerTransportTest, ALandedSeekPublishesThePictureThePlayerShows) {
    loadMedia(10.0, 25.0);
    vm().seek(0.96);
    player->landNextSeekAt(1.2);
    EXPECT_FALSE(vm().pendingSeekTarget());
    EXPECT_DOUBLE_EQ(vm().currentTime(), 1.2);
    EXPECT_DOUBLE_EQ(vm().effectiveTime(), 1.2);
}

TEST_F(PlayerTransportTest, EqualWritesDoNotNotify) {
    QSignalSpy timeChanges(&vm(), &PlayerViewModel::currentTimeChanged);
    vm().setCurrentTime(3.0);
    vm().setCurrentTime(3.0);
    EXPECT_EQ(timeChanges.count(), 1);
}

TEST_F(PlayerTransportTest, PlayStartsThePlayerOnlyWhenItsStartSeekLands) {
    loadMedia(10.0);
    vm().seek(2.0);
    player->landAllSeeks();
    vm().play();
    EXPECT_TRUE(vm().isPlaying());
    EXPECT_DOUBLE_EQ(vm().playbackStartTime(), 2.0);
    EXPECT_FALSE(vm().hasTimeObserver());
    EXPECT_EQ(player->rate(), 0.0);
    player->landNextSeek();
    EXPECT_EQ(player->rate(), 1.0);
}

TEST_F(PlayerTransportTest, StopBeforeTheStartSeekLandsLeavesThePlayerPaused) {
    loadMedia(10.0);
    vm().play();
    vm().stop();
    player->landAllSeeks();
    EXPECT_EQ(player->rate(), 0.0);
    EXPECT_TRUE(vm().hasTimeObserver());
    EXPECT_EQ(player->periodic.begin()->second.interval, 0.1);
}

TEST_F(PlayerTransportTest, StopWhileStoppedChangesNothing) {
    vm().setReturnToStartOnStop(true);
    loadMedia(10.0);
    vm().removeTimeObserver();
    player->seekTargets.clear();
    vm().stop();
    EXPECT_FALSE(vm().hasTimeObserver());
    EXPECT_TRUE(player->seekTargets.empty());
}

TEST_F(PlayerTransportTest, StopReturnsToTheStartWhenAsked) {
    vm().setReturnToStartOnStop(true);
    loadMedia(10.0);
    vm().seek(1.0);
    player->landAllSeeks();
    vm().play();
    player->landAllSeeks();
    player->time = 4.0;
    vm().stop();
    EXPECT_FALSE(vm().isPlaying());
    EXPECT_DOUBLE_EQ(vm().currentTime(), 1.0);
    EXPECT_DOUBLE_EQ(player->seekTargets.back(), 1.0);
}

TEST_F(PlayerTransportTest, OnlyLoopsLongerThanATenthOfASecondAreActive) {
    loadMedia(10.0);
    const struct {
        LoopRegion loop;
        bool active;
    } cases[] = {{{0.0, 0.1}, false}, {{5.0, 5.1}, false}, {{2.0, 2.1}, true}, {{4.0, 3.0}, false}};
    for (const auto& c : cases) {
        vm().stop();
        vm().setLoopRegion(c.loop);
        vm().play();
        player->landAllSeeks();
        EXPECT_EQ(vm().isLooping(), c.active) << c.loop.start << "-" << c.loop.end;
        EXPECT_EQ(vm().hasBoundaryObserver(), c.active) << c.loop.start << "-" << c.loop.end;
    }
}

TEST_F(PlayerTransportTest, CrossingTheLoopEndRestartsAtTheLoopStart) {
    loadMedia(10.0);
    vm().setLoopRegion(LoopRegion{1.0, 2.0});
    vm().play();
    player->landAllSeeks();
    ASSERT_EQ(player->boundaries.size(), 1u);
    EXPECT_DOUBLE_EQ(player->boundaries.begin()->second.time, 2.0);
    player->fireBoundary();
    EXPECT_EQ(player->rate(), 0.0);
    EXPECT_EQ(vm().pendingSeekTarget(), 1.0);
    EXPECT_DOUBLE_EQ(player->seekTargets.back(), 1.0);
    player->landAllSeeks();
    EXPECT_FALSE(vm().pendingSeekTarget());
    EXPECT_EQ(player->rate(), 1.0);
    EXPECT_TRUE(vm().hasBoundaryObserver());
}

// From the media's end nothing is left to play up to the end of a loop that reaches it: play starts
// at the loop's start. Any other loop plays from the playhead, and from past its end runs on.
TEST_F(PlayerTransportTest, PlayFromTheEndStartsALoopReachingItAtTheLoopStart) {
    const struct {
        const char* name;
        LoopRegion loop;
        double playhead;
        bool playerAtEnd;
        double startsAt;
    } cases[] = {
        {"ending at the end, playhead there", {8.0, 10.0}, 10.0, false, 8.0},
        {"ending past the end", {8.0, 12.0}, 10.0, false, 8.0},
        {"ending at the end, on the last frame", {8.0, 10.0}, 9.96, false, 8.0},
        {"ending on the last frame", {8.0, 9.96}, 10.0, false, 8.0},
        {"the player standing at the end", {8.0, 10.0}, 9.9, true, 8.0},
        {"playhead inside", {8.0, 10.0}, 9.0, false, 9.0},
        {"ending before the last frame", {4.0, 9.9}, 10.0, false, 10.0},
        {"lying past the end", {11.0, 12.0}, 10.0, false, 10.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model.reset();
        player = nullptr;
        loadMedia(10.0, 25.0);
        vm().setLoopRegion(c.loop);
        vm().seek(c.playhead);
        player->landAllSeeks();
        player->atEnd = c.playerAtEnd;
        vm().play();
        EXPECT_DOUBLE_EQ(vm().currentTime(), c.startsAt);
        EXPECT_DOUBLE_EQ(vm().playbackStartTime(), c.startsAt);
        EXPECT_DOUBLE_EQ(player->seekTargets.back(), c.startsAt);
    }
}

TEST_F(PlayerTransportTest, ARemovedLoopIsNotRestartedByItsOldBoundary) {
    loadMedia(10.0);
    vm().setLoopRegion(LoopRegion{1.0, 2.0});
    vm().play();
    player->landAllSeeks();
    const auto seeks = player->seekTargets.size();
    vm().setLoopRegion(std::nullopt);
    player->fireBoundary();
    EXPECT_EQ(player->seekTargets.size(), seeks);
    EXPECT_EQ(player->rate(), 1.0);
}

TEST_F(PlayerTransportTest, ScrubKeepsOneSeekInFlightAndReplaysOnlyTheNewestTarget) {
    loadMedia(10.0);
    player->seekTargets.clear();
    vm().scrub(1);
    vm().scrub(2);
    vm().scrub(3);
    EXPECT_DOUBLE_EQ(vm().currentTime(), 3);
    EXPECT_EQ(player->seekTargets, std::vector<double>({1}));
    player->landNextSeek();
    EXPECT_EQ(player->seekTargets, std::vector<double>({1, 3}));
    player->landNextSeek();
    EXPECT_EQ(player->seekTargets.size(), 2u);
}

TEST_F(PlayerTransportTest, ScrubTargetsStayWithinTheMedia) {
    vm().scrub(4); // no media: pinned to 0
    EXPECT_DOUBLE_EQ(vm().currentTime(), 0);
    loadMedia(10.0);
    vm().scrub(-5);
    EXPECT_DOUBLE_EQ(vm().currentTime(), 0);
    vm().scrub(25);
    EXPECT_DOUBLE_EQ(vm().currentTime(), 10);
    vm().scrub(std::nan(""));
    EXPECT_DOUBLE_EQ(vm().currentTime(), 0);
}

TEST_F(PlayerTransportTest, EndScrubMakesAnExactSeekAndIgnoresTheSeekItGaveUpOn) {
    loadMedia(10.0);
    player->seekTargets.clear();
    vm().scrub(1);
    vm().scrub(2);
    vm().endScrub(1.021);
    EXPECT_DOUBLE_EQ(player->seekTargets.back(), 1.04);
    vm().scrub(5); // a new drag while the abandoned seek is still out
    player->landNextSeek();
    vm().scrub(6);
    EXPECT_DOUBLE_EQ(player->seekTargets.back(), 5); // 6 waits for the drag's own seek
}

TEST_F(PlayerTransportTest, SeekWithResumeResumesAfterTheLastCallsDelay) {
    loadMedia(10.0);
    vm().play();
    player->landAllSeeks();
    vm().seekWithResume(3.0, 0.5);
    EXPECT_EQ(player->rate(), 0.0);
    scheduler.advance(0.3);
    vm().seekWithResume(4.0, 0.5);
    scheduler.advance(0.3);
    EXPECT_EQ(player->rate(), 0.0);
    EXPECT_EQ(vm().pendingSeekTarget(), 4.0);
    scheduler.advance(0.25);
    EXPECT_EQ(player->rate(), 1.0);
    EXPECT_FALSE(vm().pendingSeekTarget());
    EXPECT_TRUE(vm().isPlaying());
}

TEST_F(PlayerTransportTest, SeekWithResumeWhileStoppedIsAPlainSeek) {
    loadMedia(10.0);
    vm().seekWithResume(3.0, 0.5);
    EXPECT_DOUBLE_EQ(player->seekTargets.back(), 3.0);
    scheduler.advance(1.0);
    EXPECT_EQ(player->rate(), 0.0);
    EXPECT_EQ(vm().pendingSeekTarget(), 3.0);
}

// A picture steps to the file's own next picture, which the player finds: the model reads the picture
// shown until the player lands, then the picture it landed on, whatever the grid says. Quick steps add up
// in the player, one picture each. Where the player finds no picture of its own time (past the last
// one, where sound runs on) the model's grid tells it where to go, never past the last frame.
TEST_F(PlayerTransportTest, FrameStepsOfAPictureAreThePlayersAndAddUp) {
    loadMedia(10.0, 25.0);
    vm().seek(1.0);
    player->landAllSeeks();
    vm().stepFrame(1);
    vm().stepFrame(1);
    ASSERT_EQ(player->waitingSteps.size(), 2u);
    EXPECT_EQ(player->waitingSteps[1].direction, 1);
    EXPECT_DOUBLE_EQ(player->waitingSteps[1].onTheGrid(9.0), 9.04);
    EXPECT_DOUBLE_EQ(player->waitingSteps[1].onTheGrid(9.96), 9.96);
    EXPECT_TRUE(vm().stepUnderWay());
    EXPECT_DOUBLE_EQ(vm().currentTime(), 1.0);
    player->landNextStepAt(1.08);
    EXPECT_TRUE(vm().stepUnderWay());
    player->landNextStepAt(1.12);
    EXPECT_FALSE(vm().stepUnderWay());
    EXPECT_DOUBLE_EQ(vm().currentTime(), 1.12);
    EXPECT_DOUBLE_EQ(vm().effectiveTime(), 1.12);
    vm().stepFrame(-1);
    EXPECT_EQ(player->waitingSteps.back().direction, -1);
    EXPECT_DOUBLE_EQ(player->waitingSteps.back().onTheGrid(9.99), 9.96);
    EXPECT_EQ(player->seekTargets.size(), 1u) << "a step is no seek";
}

// Where the file lists its pictures unevenly spaced, its last frame is its own last picture, not the
// duration less an average frame.
TEST_F(PlayerTransportTest, TheLastFrameOfAVariableRateFileIsItsOwnLastPicture) {
    vm().setVideoURL(mediaFile);
    FramewrightCore::MediaMetadata metadata;
    metadata.duration = 3.0;
    metadata.fps = 35.0;
    metadata.width = 160;
    metadata.height = 90;
    // A phone's clip ends on pictures 1/60 s apart, where an average frame is 1/35 s.
    metadata.frameTimes = {0, 0.5, 1.0, 1.5, 2.0, 2.5, 2.95, 2.95 + 1.0 / 60, 2.95 + 2.0 / 60};
    inspector->answerProbe(0, metadata);
    vm().stepFrame(1);
    ASSERT_EQ(player->waitingSteps.size(), 1u);
    EXPECT_DOUBLE_EQ(player->waitingSteps[0].onTheGrid(2.95 + 1.0 / 60), 2.95 + 2.0 / 60);
}

// Sound alone has no pictures: it steps on the grid of 25 frames a second, each step a seek from where
// the one before is heading, never past the last frame.
TEST_F(PlayerTransportTest, SoundAloneStepsOnTheGridAndAddsUp) {
    vm().setVideoURL(mediaFile);
    FramewrightCore::MediaMetadata metadata;
    metadata.duration = 10.0;
    inspector->answerProbe(0, metadata);
    vm().seek(1.0);
    vm().stepFrame(1);
    vm().stepFrame(1);
    EXPECT_DOUBLE_EQ(vm().currentTime(), 1.08);
    EXPECT_DOUBLE_EQ(player->seekTargets.back(), 1.08);
    vm().stepFrame(-1);
    EXPECT_DOUBLE_EQ(vm().currentTime(), 1.04);
    vm().seek(0);
    vm().stepFrame(-1);
    EXPECT_DOUBLE_EQ(vm().currentTime(), 0);
    vm().seek(9.95);
    vm().stepFrame(1);
    EXPECT_DOUBLE_EQ(vm().currentTime(), 9.96); // the last frame
    EXPECT_TRUE(player->waitingSteps.empty());
}

// Returning to where playback started is for the user's Stop: a step pauses where playback is.
TEST_F(PlayerTransportTest, AFrameStepWhilePlayingPausesWherePlaybackIsAndStepsOnFromThere) {
    vm().setReturnToStartOnStop(true);
    loadMedia(10.0, 25.0);
    vm().seek(2.0);
    player->landAllSeeks();
    vm().play();
    player->landAllSeeks();
    player->time = 5.0;
    vm().stepFrame(1);
    EXPECT_FALSE(vm().isPlaying());
    EXPECT_DOUBLE_EQ(vm().currentTime(), 5.0);
    ASSERT_EQ(player->waitingSteps.size(), 1u);
    player->landNextStepAt(5.04);
    EXPECT_DOUBLE_EQ(vm().currentTime(), 5.04);
}

// Seeks land between zero and the end (the player counts a negative time from the end), and a step
// forward from past the last frame, where the player stands at the end, stays there.
TEST_F(PlayerTransportTest, SeeksStayWithinTheMediaAndAStepForwardNeverMovesBack) {
    loadMedia(3.0, 25.0);
    vm().seek(-0.1);
    EXPECT_DOUBLE_EQ(vm().currentTime(), 0);
    EXPECT_DOUBLE_EQ(player->seekTargets.back(), 0);
    vm().seek(7.0);
    EXPECT_DOUBLE_EQ(vm().currentTime(), 3.0);
    EXPECT_DOUBLE_EQ(player->seekTargets.back(), 3.0);
    vm().seek(1.0);
    player->landAllSeeks();
    vm().play();
    player->landAllSeeks();
    player->time = 3.0;
    const auto seeks = player->seekTargets.size();
    vm().stepFrame(1);
    EXPECT_DOUBLE_EQ(vm().currentTime(), 3.0);
    EXPECT_EQ(player->seekTargets.size(), seeks);
}

TEST_F(PlayerTransportTest, VirtualPlaybackRunsOnTheClockWithoutMedia) {
    vm().seek(3.0);
    vm().play();
    scheduler.advance(1.0);
    EXPECT_NEAR(vm().currentTime(), 4.0, 1.0 / 60.0);
    vm().stop();
    const double stopped = vm().currentTime();
    scheduler.advance(1.0);
    EXPECT_DOUBLE_EQ(vm().currentTime(), stopped);
}

TEST_F(PlayerTransportTest, VirtualPlaybackWrapsInsideAnActiveLoop) {
    vm().setLoopRegion(LoopRegion{2.0, 5.0});
    vm().seek(4.5);
    vm().play();
    double lowest = 10, highest = 0;
    for (int tick = 0; tick < 120; ++tick) {
        scheduler.advance(1.0 / 60.0);
        lowest = std::min(lowest, vm().currentTime());
        highest = std::max(highest, vm().currentTime());
    }
    EXPECT_GE(lowest, 2.0);
    EXPECT_LT(highest, 5.0);
    EXPECT_LT(vm().currentTime(), 4.5);
}

TEST_F(PlayerTransportTest, VirtualPlaybackStartedAfterTheLoopNeverWraps) {
    vm().setLoopRegion(LoopRegion{2.0, 5.0});
    vm().seek(6.0);
    vm().play();
    scheduler.advance(1.0);
    EXPECT_NEAR(vm().currentTime(), 7.0, 1.0 / 60.0);
}

TEST_F(PlayerTransportTest, EffectiveTimeReadsThePendingTargetThenThePlayer) {
    loadMedia(10.0);
    vm().seek(2.0);
    player->landAllSeeks();
    vm().play();
    EXPECT_DOUBLE_EQ(vm().effectiveTime(), 2.0);
    player->landAllSeeks();
    player->time = 2.5;
    EXPECT_DOUBLE_EQ(vm().effectiveTime(), 2.5);
    vm().seek(7.0);
    EXPECT_DOUBLE_EQ(vm().effectiveTime(), 7.0);
    // Media plays on from where the seek landed, with no periodic observer to see it reached.
    player->landAllSeeks();
    player->time = 8.5;
    EXPECT_FALSE(vm().pendingSeekTarget());
    EXPECT_DOUBLE_EQ(vm().effectiveTime(), 8.5);
    // A scrub that overtook the seek keeps its own target.
    vm().seek(3.0);
    vm().scrub(4.0);
    player->landNextSeek();
    EXPECT_EQ(vm().pendingSeekTarget(), 4.0);
}

TEST_F(PlayerTransportTest, NegativeRatesPlayBackwardsWithOneExactSeekInFlight) {
    loadMedia(10.0, 25.0);
    vm().seek(5.0);
    player->landAllSeeks();
    player->seekTargets.clear();
    vm().setRate(-2.0);
    EXPECT_EQ(player->rate(), 0.0);
    ASSERT_EQ(player->seekTargets.size(), 1u);
    EXPECT_DOUBLE_EQ(player->seekTargets[0], 5.0);
    clock.advance(0.1); // 0.2 s of media backwards
    EXPECT_EQ(player->seekTargets.size(), 1u);
    player->landNextSeek();
    ASSERT_EQ(player->seekTargets.size(), 2u);
    EXPECT_DOUBLE_EQ(player->seekTargets[1], 4.8);
    vm().setRate(0);
    player->landAllSeeks();
    EXPECT_EQ(player->seekTargets.size(), 2u);
}

TEST_F(PlayerTransportTest, AnyOtherMoveEndsBackwardPlayback) {
    loadMedia(10.0, 25.0);
    vm().seek(5.0);
    player->landAllSeeks();
    vm().setRate(-1.0);
    vm().seek(2.0);
    clock.advance(0.5);
    player->landAllSeeks();
    EXPECT_DOUBLE_EQ(player->seekTargets.back(), 2.0);
    EXPECT_DOUBLE_EQ(player->time, 2.0);
}

} // namespace
