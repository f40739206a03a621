// The player's time on a real libmpv with null outputs, over every shape of media: sound that ends
// with, after or before the last frame or starts late, sound without pictures at several rates and
// lengths, common and variable frame rates, one frame. Frame steps and seeks paused and playing,
// loops inside the media, ending at or past its end and lying past it, seeks made at a loop's wrap,
// play from the end into a loop that reaches it.
#include "FramewrightPlayer/MpvPlayer.h"
#include "FramewrightPlayer/PlaybackClock.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/MainQueue.h"
#include "tests/FramewrightPlayer/MpvModelParts.h"
#include "tests/FramewrightPlayer/MpvTestTimes.h"
#include "tests/FramewrightPlayer/QuietPlayerModel.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestMedia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

using FramewrightCore::LoopRegion;
using FramewrightPlayer::MpvPlayer;
using FramewrightPlayer::PlayerViewModel;

namespace {

constexpr double atEndTimeout = 10.0;
using MpvTestTimes::holdingTime;
using MpvTestTimes::landingTimeout;
using MpvTestTimes::soundFrame;
constexpr double playingMoment = 0.1;
// A loop's read-outs may trail its start by this much, never more.
constexpr double loopStartSlack = 0.1;

struct EndMedium {
    const char* name;
    int frameCount; // 0: sound alone
    int rateNumerator;
    int rateDenominator;
    double soundSeconds; // 0: no sound
    double soundStart;
    int sampleRate;
    const char* extension;
    std::vector<int> frameTicks; // variable frame rate; empty: one tick per frame

    bool hasPicture() const { return frameCount > 0; }
    double frame() const {
        return hasPicture() ? rateDenominator / static_cast<double>(rateNumerator) : soundFrame;
    }
};

std::vector<int> variableTicks() {
    // 20 frames 0.04 s apart, then 10 frames 0.2 s apart.
    std::vector<int> ticks(20);
    std::iota(ticks.begin(), ticks.end(), 0);
    for (int slow = 1; slow <= 10; ++slow)
        ticks.push_back(19 + 5 * slow);
    return ticks;
}

// AAC sound runs a few milliseconds past its nominal length: past the last frame, past the duration.
const EndMedium endMedia[] = {
    {"ordinary", 75, 25, 1, 3.0, 0, 48000, "mp4", {}},
    {"short", 15, 25, 1, 0.6, 0, 48000, "mp4", {}},
    {"soundRunsOn", 50, 25, 1, 3.0, 0, 48000, "mp4", {}},
    {"soundEndsEarly", 75, 25, 1, 2.5, 0, 48000, "mp4", {}},
    {"soundStartsLate", 75, 25, 1, 2.0, 1.0, 48000, "mp4", {}},
    {"soundAlone", 0, 25, 1, 2.0, 0, 48000, "wav", {}},
    {"soundAloneAt8kHz", 0, 25, 1, 2.0, 0, 8000, "wav", {}},
    {"soundOfATenth", 0, 25, 1, 0.1, 0, 48000, "wav", {}},
    {"film", 48, 24000, 1001, 2.0, 0, 48000, "mp4", {}},
    {"ntsc", 60, 30000, 1001, 2.0, 0, 48000, "mp4", {}},
    {"variableRate", 30, 25, 1, 2.8, 0, 48000, "mp4", variableTicks()},
    {"oneFrame", 1, 25, 1, 0, 0, 48000, "mp4", {}},
};

void PrintTo(const EndMedium& medium, std::ostream* out) {
    *out << medium.name;
}

TestMedia::MediaSpec endMediumSpec(const EndMedium& medium) {
    TestMedia::MediaSpec spec;
    if (medium.hasPicture())
        spec.video = TestMedia::VideoSpec{.frameRateNumerator = medium.rateNumerator,
                                          .frameRateDenominator = medium.rateDenominator,
                                          .frameCount = medium.frameCount,
                                          .frameTicks = medium.frameTicks,
                                          .shots = {{0, {200, 0, 0}}}};
    if (medium.soundSeconds > 0) {
        TestMedia::AudioSpec sound{.sampleRate = medium.sampleRate,
                                   .durationSeconds = medium.soundSeconds,
                                   .startSeconds = medium.soundStart};
        if (!medium.hasPicture()) sound.codec = TestMedia::AudioCodec::PCM16;
        spec.audioTracks.push_back(sound);
    }
    return spec;
}

// The times a frame step lands on: the file's own frames, then, where sound runs on past the last
// picture or there is no picture, whole frames up to the one before the end.
std::vector<double> stepTimes(const EndMedium& medium, double duration) {
    std::vector<double> times;
    const double frame = medium.frame();
    for (int index = 0; index < medium.frameCount; ++index)
        times.push_back((medium.frameTicks.empty() ? index : medium.frameTicks[index]) * frame);
    const double lastOnGrid = std::round(std::max(0.0, duration - frame) / frame) * frame;
    for (double next = times.empty() ? 0 : times.back() + frame; next <= lastOnGrid + 1e-9; next += frame)
        times.push_back(next);
    return times;
}

// Half the shortest gap between two frames: how near a landing must be.
double halfFrame(const std::vector<double>& times, const EndMedium& medium) {
    double shortest = medium.frame();
    for (std::size_t index = 1; index < times.size(); ++index)
        shortest = std::min(shortest, times[index] - times[index - 1]);
    return shortest / 2;
}

// A loop played on a player of its own, with what was read while it played.
struct EndLoopRun {
    std::string name;
    LoopRegion loop;
    double rate = 1;
    MpvPlayer* player = nullptr;
    std::unique_ptr<PlayerViewModel> model;
    int wraps = 0;
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -1;
    // The highest and lowest times read in each pass through the loop that ended in a wrap.
    std::vector<double> passEnds;
    std::vector<double> passStarts;
    double passHighest = -1;
    double passLowest = std::numeric_limits<double>::infinity();

    // Each start of the player plays at 1: the rate is asked for again once it plays.
    void holdRate() {
        if (model->isPlaying() && model->hasBoundaryObserver() && player->rate() != rate)
            model->setRate(rate);
    }

    // What the read-outs show: the player's time (the video field, the timeline's follow) and the
    // model's (the transport, the commands).
    void read() {
        holdRate();
        const double now = player->currentTime();
        if (std::isnan(now) || !model->isPlaying()) return;
        lowest = std::min({lowest, now, model->effectiveTime(), model->currentTime()});
        highest = std::max({highest, now, model->effectiveTime()});
        // Until the seek to the start lands the player still stands where the pass ended.
        if (model->pendingSeekTarget()) return;
        passHighest = std::max(passHighest, now);
        passLowest = std::min(passLowest, now);
    }

    // Told before the seek to the start is sent: the player still reads where the pass ended, however
    // seldom a busy machine let the readings above be taken.
    void countWrap() {
        if (!model->isPlaying() || model->pendingSeekTarget() != loop.start) return;
        ++wraps;
        if (const double now = player->currentTime(); !std::isnan(now))
            passHighest = std::max(passHighest, now);
        passEnds.push_back(passHighest);
        passStarts.push_back(passLowest);
        passHighest = -1;
        passLowest = std::numeric_limits<double>::infinity();
    }
};

class PlaybackAtMediaEndTest : public ::testing::TestWithParam<EndMedium>, protected MpvModelParts {
protected:
    static void SetUpTestSuite() {
        media = new TestSupport::TempDir();
        for (const auto& medium : endMedia)
            TestMedia::writeMedia(fileOf(medium), endMediumSpec(medium));
    }
    static void TearDownTestSuite() { delete media; }

    static std::filesystem::path fileOf(const EndMedium& medium) {
        return *media / (std::string(medium.name) + "." + medium.extension);
    }

    PlaybackAtMediaEndTest() { vm = makeModel(mpv); }

    std::unique_ptr<PlayerViewModel> makeModel(MpvPlayer*& player) {
        auto model = makeQuietPlayerModel(defaults, clock, scheduler, player);
        model->setVideoURL(fileOf(GetParam()));
        return model;
    }

    // Loop runs side by side, each on a player of its own.
    std::vector<EndLoopRun> newRuns(const std::vector<std::tuple<const char*, LoopRegion, double>>& loops) {
        std::vector<EndLoopRun> runs;
        for (const auto& [name, loop, rate] : loops) {
            EndLoopRun run;
            run.name = name;
            run.loop = loop;
            run.rate = rate;
            run.model = makeModel(run.player);
            runs.push_back(std::move(run));
        }
        return runs;
    }

    static bool allLoaded(const std::vector<EndLoopRun>& runs) {
        return std::ranges::all_of(runs, [](const auto& run) { return loaded(*run.model, *run.player); });
    }

    static bool waitFor(const std::function<bool()>& condition, double timeout = atEndTimeout) {
        return Platform::MainQueue::drainUntil(condition, timeout);
    }

    static bool loaded(const PlayerViewModel& model, const MpvPlayer& player) {
        return model.duration() > 0 && !std::isnan(player.currentTime());
    }

    void loadHere() {
        ASSERT_TRUE(waitFor([&] { return loaded(*vm, *mpv); }));
        videoField.attach(vm->currentItem(), vm->player());
        times = stepTimes(GetParam(), vm->duration());
        near = halfFrame(times, GetParam());
    }

    // Plays and stops while the sound output still holds sound: from then on mpv reads the time back
    // by what it holds, wherever only sound is left.
    void playAMoment() {
        vm->play();
        ASSERT_TRUE(waitFor([&] { return mpv->rate() > 0; }));
        Platform::MainQueue::drainUntil([] { return false; }, playingMoment);
        vm->stop();
    }

    void landSeek(double seconds) {
        vm->seek(seconds);
        ASSERT_TRUE(waitFor([&] { return !vm->pendingSeekTarget(); }));
    }

    // The model has let go of its target, and the player, the model and what it publishes stand
    // within half a frame of `expected` for a while.
    void expectLandedOn(double expected) {
        // The model lets go of its target within 0.1 s of it: the landing is where the player stands.
        EXPECT_TRUE(waitFor(
            [&] {
                return !vm->pendingSeekTarget() && !vm->stepUnderWay() &&
                       std::abs(mpv->currentTime() - expected) < near;
            },
            landingTimeout))
            << "the player stands at " << mpv->currentTime() << ", the model's target "
            << vm->pendingSeekTarget().value_or(-1);
        double farthest = 0;
        Platform::MainQueue::drainUntil(
            [&] {
                farthest = std::max(farthest, std::abs(mpv->currentTime() - expected));
                return false;
            },
            holdingTime);
        scheduler.advance(PlayerViewModel::stoppedObserverInterval);
        EXPECT_LT(farthest, near) << "the player stands at " << mpv->currentTime();
        EXPECT_NEAR(vm->currentTime(), expected, near) << "the time the model publishes";
        EXPECT_NEAR(vm->effectiveTime(), expected, near) << "the time commands act on";
        videoField.displayLinkTick(clock.now(), 0);
        EXPECT_NEAR(videoField.currentTime(), expected, near) << "the time the video field shows";
    }

    // The step from `from`: the frame before or after the one nearest (the end counts as a place
    // past the last frame), never past the last frame.
    double expectedStep(double from, int step) const {
        const auto nearest =
            std::ranges::min_element(times, {}, [from](double t) { return std::abs(t - from); });
        auto index = static_cast<int>(nearest - times.begin());
        if (from > times.back() + 1e-6) index = static_cast<int>(times.size());
        return times[static_cast<std::size_t>(
            std::clamp(index + step, 0, static_cast<int>(times.size()) - 1))];
    }

    // Counts each wrap of the loop, made while playing.
    void countWraps(int& wraps, const LoopRegion& loop) {
        QObject::connect(vm.get(), &PlayerViewModel::pendingSeekTargetChanged, [this, &wraps, loop] {
            if (vm->isPlaying() && vm->pendingSeekTarget() == loop.start) ++wraps;
        });
    }

    static TestSupport::TempDir* media;
    // The clock the video field reads, ticked by hand.
    FramewrightPlayer::PlaybackClock videoField{clock, [](auto) { return nullptr; }};
    std::vector<double> times;
    double near = soundFrame / 2;
};

TestSupport::TempDir* PlaybackAtMediaEndTest::media = nullptr;

// Played into the end and stopped, each step moves one of the file's frames from the time shown,
// forward no further than the last frame; the player stands where the model says, and so does what
// the model publishes from it.
TEST_P(PlaybackAtMediaEndTest, FrameStepsFromTheEndMoveOneFrameAndThePlayerFollows) {
    loadHere();
    const double duration = vm->duration();
    landSeek(std::max(0.0, duration - 0.5));
    playAMoment();
    vm->play();
    ASSERT_TRUE(waitFor([&] { return mpv->standsAtEnd(); }));
    vm->stop();
    EXPECT_LE(vm->currentTime(), duration + 1e-9) << "stopped at the end";
    double from = vm->currentTime();
    for (const int step : {-1, -1, -1, 1, 1, 1}) {
        const double expected = expectedStep(from, step);
        SCOPED_TRACE(::testing::Message() << "step " << step << " from " << from << " to " << expected);
        const double before = mpv->currentTime();
        vm->stepFrame(step);
        expectLandedOn(expected);
        if (step > 0) {
            EXPECT_GE(mpv->currentTime(), before - 1e-9) << "a step forward moved back";
        } else if (expected < before) {
            EXPECT_LT(mpv->currentTime(), before) << "a step back did not move back";
        }
        from = expected;
    }
}

// Seeks made while paused land on the frame sent; one made while playing plays on from there.
TEST_P(PlaybackAtMediaEndTest, SeeksLandOnTheFrameSentPausedAndPlaying) {
    loadHere();
    playAMoment();
    for (const double place :
         {times[std::min<std::size_t>(1, times.size() - 1)], times[times.size() / 2], times.back()}) {
        SCOPED_TRACE(::testing::Message() << "paused seek to " << place);
        vm->seek(place);
        expectLandedOn(place);
    }
    landSeek(times.front());
    vm->play();
    ASSERT_TRUE(waitFor([&] { return mpv->rate() > 0; }));
    const double place = times[times.size() / 2];
    vm->seek(place);
    ASSERT_TRUE(waitFor([&] { return !vm->pendingSeekTarget(); }));
    const double landed = mpv->currentTime();
    EXPECT_GE(landed, place - near) << "the player plays on from before where it was sent";
    EXPECT_LE(landed, vm->duration() + 1e-9);
}

// Loops inside the media, ending at its end and ending past it, at three speeds, side by side: each
// wraps again and again, no read-out shows a time before its start (but for a moment's trail) or
// past the end, and at rate 1 each pass plays the range through (its time reaches the second half of
// what the media holds of it).
TEST_P(PlaybackAtMediaEndTest, LoopsPlayTheirRangeAndWrapWithoutReadingBeforeTheirStart) {
    ASSERT_TRUE(waitFor([&] { return loaded(*vm, *mpv); }));
    const double duration = vm->duration();
    const double nearEnd = std::max(0.0, duration - 0.3);
    std::vector<std::tuple<const char*, LoopRegion, double>> loops{
        {"inside", LoopRegion{duration * 0.25, duration * 0.25 + std::min(0.4, duration / 2)}, 1.0},
        {"ending at the end, slowly", LoopRegion{nearEnd, duration}, 0.25},
        {"ending past the end, fast", LoopRegion{nearEnd, duration + 0.5}, 4.0}};
    std::erase_if(loops, [](const auto& entry) {
        const auto& loop = std::get<1>(entry);
        return loop.end - loop.start <= 0.1; // too short to be a loop
    });
    auto runs = newRuns(loops);
    ASSERT_TRUE(waitFor([&] { return allLoaded(runs); }));
    for (auto& run : runs)
        run.model->play();
    ASSERT_TRUE(
        waitFor([&] { return std::ranges::all_of(runs, [](auto& run) { return run.player->rate() > 0; }); }));
    Platform::MainQueue::drainUntil([] { return false; }, playingMoment);
    for (auto& run : runs) {
        run.model->stop();
        run.model->setLoopRegion(run.loop);
        run.model->seek(run.loop.start);
    }
    ASSERT_TRUE(waitFor([&] {
        return std::ranges::all_of(runs, [](auto& run) { return !run.model->pendingSeekTarget(); });
    }));
    for (auto& run : runs) {
        run.model->play();
        QObject::connect(run.model.get(), &PlayerViewModel::pendingSeekTargetChanged,
                         [&run] { run.countWrap(); });
    }
    const bool wrapped = waitFor(
        [&] {
            for (auto& run : runs)
                run.read();
            return std::ranges::all_of(runs, [](const auto& run) { return run.wraps >= 3; });
        },
        2 * atEndTimeout);
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        EXPECT_TRUE(wrapped) << run.wraps << " wraps";
        EXPECT_GE(run.lowest, run.loop.start - loopStartSlack);
        EXPECT_LE(run.highest, duration + 1e-9);
        // Right after a change of speed mpv's time lags behind the sound: passes are read at rate 1.
        if (run.rate != 1) continue;
        const double secondHalf = (run.loop.start + std::min(run.loop.end, duration)) / 2;
        for (std::size_t pass = 0; pass < run.passEnds.size(); ++pass)
            EXPECT_GE(run.passEnds[pass], secondHalf) << "pass " << pass;
    }
}

// Played to the end and stopped there, then given a loop that reaches the end (ending at it or past
// it): play starts at the loop's start, not at the end where nothing is left to play, and wraps; no
// read-out shows a time before the loop's start (but for a moment's trail) or past the end.
TEST_P(PlaybackAtMediaEndTest, PlayFromTheEndStartsALoopReachingTheEndAtItsStart) {
    ASSERT_TRUE(waitFor([&] { return loaded(*vm, *mpv); }));
    const double duration = vm->duration();
    if (duration < 0.5) GTEST_SKIP() << "no loop at the end leaves room before it";
    const double start = duration - 0.4;
    auto runs = newRuns({{"ending at the end", LoopRegion{start, duration}, 1.0},
                         {"ending past the end", LoopRegion{start, duration + 0.5}, 1.0}});
    ASSERT_TRUE(waitFor([&] { return allLoaded(runs); }));
    for (auto& run : runs) {
        run.model->seek(duration - 0.2);
        run.model->play();
    }
    ASSERT_TRUE(waitFor(
        [&] { return std::ranges::all_of(runs, [](auto& run) { return run.player->standsAtEnd(); }); }));
    for (auto& run : runs) {
        run.model->stop();
        run.model->setLoopRegion(run.loop);
        run.model->play();
        QObject::connect(run.model.get(), &PlayerViewModel::pendingSeekTargetChanged,
                         [&run] { run.countWrap(); });
    }
    const bool wrapped = waitFor([&] {
        for (auto& run : runs)
            run.read();
        return std::ranges::all_of(runs, [](const auto& run) { return run.wraps >= 1; });
    });
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        EXPECT_TRUE(wrapped) << run.wraps << " wraps, the player stands at " << run.player->currentTime();
        // Each pass, the first one too, plays inside the loop: it is more than a wrap at the end.
        const double playedEnd = std::min(run.loop.end, duration) - loopStartSlack;
        for (std::size_t pass = 0; pass < run.passStarts.size(); ++pass)
            EXPECT_LT(run.passStarts[pass], playedEnd) << "pass " << pass;
        EXPECT_GE(run.lowest, run.loop.start - loopStartSlack);
        EXPECT_LE(run.highest, duration + 1e-9);
        EXPECT_TRUE(run.model->isPlaying());
    }
}

// Such a loop comes from subtitles placed after the media's end: there is nothing of it to play.
TEST_P(PlaybackAtMediaEndTest, ALoopLyingPastTheEndLeavesPlaybackStandingThere) {
    ASSERT_TRUE(waitFor([&] { return loaded(*vm, *mpv); }));
    const double duration = vm->duration();
    const LoopRegion loop{duration + 0.5, duration + 1.0};
    int wraps = 0;
    countWraps(wraps, loop);
    vm->setLoopRegion(loop);
    vm->seek(loop.start);
    vm->play();
    double highest = 0;
    double standing = std::numeric_limits<double>::quiet_NaN();
    double latest = standing;
    int moves = 0;
    const auto read = [&] {
        latest = mpv->currentTime();
        highest = std::max({highest, latest, vm->effectiveTime()});
        if (std::isnan(standing) && mpv->standsAtEnd()) standing = latest;
        if (!std::isnan(standing) && latest != standing) ++moves;
    };
    ASSERT_TRUE(waitFor([&] {
        read();
        return !std::isnan(standing);
    }));
    Platform::MainQueue::drainUntil(
        [&] {
            read();
            return false;
        },
        0.6);
    EXPECT_LE(highest, duration + 1e-9);
    EXPECT_EQ(wraps, 0);
    EXPECT_EQ(moves, 0) << "standing at " << standing << ", read " << latest;
    EXPECT_TRUE(vm->isPlaying());
}

// A seek to the media's start, made as the loop wraps at the end for the third time, takes playback
// there, and it plays on from there.
TEST_P(PlaybackAtMediaEndTest, ASeekMadeAsALoopWrapsLands) {
    ASSERT_TRUE(waitFor([&] { return loaded(*vm, *mpv); }));
    const double duration = vm->duration();
    if (duration < 0.5) GTEST_SKIP() << "no loop at the end leaves room before it";
    const LoopRegion loop{std::max(0.2, duration - 0.4), duration};
    int wraps = 0;
    countWraps(wraps, loop);
    QObject::connect(vm.get(), &PlayerViewModel::pendingSeekTargetChanged, [&] {
        if (wraps == 3 && vm->pendingSeekTarget() == loop.start)
            Platform::MainQueue::post([&] { vm->seek(0); });
    });
    vm->setLoopRegion(loop);
    landSeek(loop.start);
    vm->play();
    EXPECT_TRUE(waitFor([&] {
        const double now = mpv->currentTime();
        return wraps >= 3 && now >= 0.1 && now < loop.start - soundFrame / 2;
    })) << "the player stands at "
        << mpv->currentTime() << " after " << wraps << " wraps";
}

INSTANTIATE_TEST_SUITE_P(, PlaybackAtMediaEndTest, ::testing::ValuesIn(endMedia),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
