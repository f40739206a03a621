// Playback at the end of media on a real libmpv with null outputs, on media whose sound ends with,
// after or before the last frame, and on sound without pictures: frame steps from the end, loops
// ending where only sound remains, loops lying past the end, seeks made at a loop's wrap.
#include "FramewrightPlayer/MpvPlayer.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/MainQueue.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestMedia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using FramewrightCore::LoopRegion;
using FramewrightPlayer::MpvPlayer;
using FramewrightPlayer::PlayerViewModel;

namespace {

constexpr double atEndTimeout = 10.0;
// 25 frames a second; sound without pictures has the same grid.
constexpr double atEndFrame = 0.04;

struct EndMedium {
    const char* name;
    double pictureSeconds; // 0: sound alone
    double soundSeconds;
    const char* extension;

    double duration() const { return std::max(pictureSeconds, soundSeconds); }
};

// AAC sound runs a few milliseconds past its nominal length: past the last frame, past the duration.
const EndMedium endMedia[] = {
    {"ordinary", 3.0, 3.0, "mp4"},   {"short", 0.6, 0.6, "mp4"},
    {"soundRunsOn", 2.0, 3.0, "mp4"}, {"soundAlone", 0, 2.0, "wav"},
    {"soundStopsEarly", 3.0, 2.0, "mp4"},
};

void PrintTo(const EndMedium& medium, std::ostream* out) {
    *out << medium.name;
}

TestMedia::MediaSpec endMediumSpec(const EndMedium& medium) {
    TestMedia::MediaSpec spec;
    if (medium.pictureSeconds > 0)
        spec.video = TestMedia::VideoSpec{
            .frameCount = static_cast<int>(std::lround(medium.pictureSeconds / atEndFrame)),
            .shots = {{0, {200, 0, 0}}}};
    TestMedia::AudioSpec sound{.durationSeconds = medium.soundSeconds};
    if (medium.pictureSeconds == 0) sound.codec = TestMedia::AudioCodec::PCM16;
    spec.audioTracks.push_back(sound);
    return spec;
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
    // The highest time read in each pass through the loop that ended in a wrap.
    std::vector<double> passEnds;
    double passHighest = -1;

    // Each start of the player plays at 1: the rate is asked for again once it plays.
    void holdRate() {
        if (model->isPlaying() && model->hasBoundaryObserver() && player->rate() != rate) model->setRate(rate);
    }

    void read() {
        holdRate();
        const double now = player->currentTime();
        if (std::isnan(now) || !model->isPlaying()) return;
        lowest = std::min(lowest, now);
        highest = std::max(highest, now);
        // Until the seek to the start lands the player still stands where the pass ended.
        if (!model->pendingSeekTarget()) passHighest = std::max(passHighest, now);
    }

    void countWrap() {
        if (!model->isPlaying() || model->pendingSeekTarget() != loop.start) return;
        ++wraps;
        passEnds.push_back(passHighest);
        passHighest = -1;
    }
};

class PlaybackAtMediaEndTest : public ::testing::TestWithParam<EndMedium> {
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

    PlaybackAtMediaEndTest() : vm(makeModel(mpv)) {}

    std::unique_ptr<PlayerViewModel> makeModel(MpvPlayer*& player) {
        auto owned = std::make_unique<MpvPlayer>(MpvPlayer::Options{"null", "null"}, scheduler);
        player = owned.get();
        PlayerViewModel::Services services;
        services.defaults = &defaults;
        services.clock = &clock;
        services.scheduler = &scheduler;
        auto model = std::make_unique<PlayerViewModel>(std::move(owned), services);
        model->setVideoURL(fileOf(GetParam()));
        return model;
    }

    static bool waitFor(const std::function<bool()>& condition) {
        return Platform::MainQueue::drainUntil(condition, atEndTimeout);
    }

    static bool loaded(const PlayerViewModel& model, const MpvPlayer& player) {
        return model.duration() > 0 && !std::isnan(player.currentTime());
    }

    void landSeek(double seconds) {
        vm->seek(seconds);
        ASSERT_TRUE(waitFor([&] { return !vm->pendingSeekTarget(); }));
    }

    // Counts each wrap of the loop, made while playing.
    void countWraps(int& wraps, const LoopRegion& loop) {
        QObject::connect(vm.get(), &PlayerViewModel::pendingSeekTargetChanged, [this, &wraps, loop] {
            if (vm->isPlaying() && vm->pendingSeekTarget() == loop.start) ++wraps;
        });
    }

    static TestSupport::TempDir* media;
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    MpvPlayer* mpv = nullptr;
    std::unique_ptr<PlayerViewModel> vm;
};

TestSupport::TempDir* PlaybackAtMediaEndTest::media = nullptr;

// Played into the end and stopped, each step moves one frame from the time shown, forward no further
// than the last frame; the player stands where the model says, also once it has published its time.
TEST_P(PlaybackAtMediaEndTest, FrameStepsFromTheEndMoveOneFrameAndThePlayerFollows) {
    ASSERT_TRUE(waitFor([&] { return loaded(*vm, *mpv); }));
    const double duration = GetParam().duration();
    const double lastFrame = duration - atEndFrame;
    landSeek(duration - 0.2);
    vm->play();
    ASSERT_TRUE(waitFor([&] { return mpv->standsAtEnd(); }));
    vm->stop();
    double expected = std::round(vm->currentTime() / atEndFrame) * atEndFrame;
    EXPECT_LE(vm->currentTime(), duration + 1e-9) << "stopped at the end";
    for (const int step : {-1, -1, -1, 1, 1, 1}) {
        expected = std::min(expected + step * atEndFrame, lastFrame);
        SCOPED_TRACE(::testing::Message() << "step " << step << " to " << expected);
        vm->stepFrame(step);
        EXPECT_NEAR(vm->currentTime(), expected, 1e-9);
        ASSERT_TRUE(waitFor([&] { return std::abs(mpv->currentTime() - expected) < atEndFrame / 2; }))
            << "the player stands at " << mpv->currentTime();
        scheduler.advance(PlayerViewModel::stoppedObserverInterval);
        EXPECT_NEAR(vm->currentTime(), expected, atEndFrame / 2) << "the time the model publishes";
    }
}

// Loops ending at the duration, past it, and played at 4 times the speed, side by side: each wraps
// again and again, no time is read before its start or past the end, and at rate 1 each pass plays
// the range through (its time reaches the second half of what the media holds of it).
TEST_P(PlaybackAtMediaEndTest, LoopsEndingWhereOnlySoundRemainsPlayTheirRangeAndWrap) {
    const double duration = GetParam().duration();
    const double start = std::max(0.2, duration - 0.4);
    std::vector<EndLoopRun> runs;
    for (const auto& [name, end, rate] : {std::tuple{"ending at the duration", duration, 1.0},
                                          {"ending past the duration", duration + 0.5, 1.0},
                                          {"played at rate 4", duration, 4.0}}) {
        EndLoopRun run;
        run.name = name;
        run.loop = LoopRegion{start, end};
        run.rate = rate;
        run.model = makeModel(run.player);
        runs.push_back(std::move(run));
    }
    ASSERT_TRUE(waitFor([&] { return std::ranges::all_of(runs, [](auto& run) { return loaded(*run.model, *run.player); }); }));
    for (auto& run : runs) {
        run.model->setLoopRegion(run.loop);
        run.model->seek(start);
    }
    ASSERT_TRUE(waitFor([&] {
        return std::ranges::all_of(runs, [&](auto& run) { return std::abs(run.player->currentTime() - start) < 1e-3; });
    }));
    for (auto& run : runs) {
        run.model->play();
        QObject::connect(run.model.get(), &PlayerViewModel::pendingSeekTargetChanged, [&run] { run.countWrap(); });
    }
    const bool wrapped = waitFor([&] {
        for (auto& run : runs)
            run.read();
        return std::ranges::all_of(runs, [](const auto& run) { return run.wraps >= 3; });
    });
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        EXPECT_TRUE(wrapped) << run.wraps << " wraps";
        EXPECT_GE(run.lowest, start - 0.1);
        EXPECT_LE(run.highest, duration + 1e-9);
        // Right after a change of speed mpv's time lags behind the sound: passes are read at rate 1.
        if (run.rate != 1) continue;
        const double secondHalf = (start + std::min(run.loop.end, duration)) / 2;
        for (std::size_t pass = 0; pass < run.passEnds.size(); ++pass)
            EXPECT_GE(run.passEnds[pass], secondHalf) << "pass " << pass;
    }
}

// Such a loop comes from subtitles placed after the media's end: there is nothing of it to play.
TEST_P(PlaybackAtMediaEndTest, ALoopLyingPastTheEndLeavesPlaybackStandingThere) {
    ASSERT_TRUE(waitFor([&] { return loaded(*vm, *mpv); }));
    const double duration = GetParam().duration();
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
    const double duration = GetParam().duration();
    const LoopRegion loop{std::max(0.2, duration - 0.4), duration};
    int wraps = 0;
    countWraps(wraps, loop);
    QObject::connect(vm.get(), &PlayerViewModel::pendingSeekTargetChanged, [&] {
        if (wraps == 3 && vm->pendingSeekTarget() == loop.start) Platform::MainQueue::post([&] { vm->seek(0); });
    });
    vm->setLoopRegion(loop);
    landSeek(loop.start);
    vm->play();
    EXPECT_TRUE(waitFor([&] {
        const double now = mpv->currentTime();
        return wraps >= 3 && now >= 0.1 && now < loop.start - atEndFrame / 2;
    })) << "the player stands at " << mpv->currentTime() << " after " << wraps << " wraps";
}

INSTANTIATE_TEST_SUITE_P(, PlaybackAtMediaEndTest, ::testing::ValuesIn(endMedia),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
