// Speed changes near the end of a sound file on a real libmpv, as hold-to-scrub makes them: slow then
// fast, and a rising ramp. The process must live through them, and no read-out may pass the file's
// duration as ffprobe reads it.
#include "FramewrightPlayer/MpvPlayer.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/MainQueue.h"
#include "tests/FramewrightPlayer/QuietPlayerModel.h"
#include "tests/support/TempDir.h"

#include "tests/FramewrightPlayer/CommandLineMedia.h"
#include "tests/FramewrightPlayer/MpvTestTimes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using FramewrightPlayer::MpvPlayer;
using FramewrightPlayer::PlayerViewModel;

namespace {

using MpvTestTimes::loadTimeout;
constexpr double soundSeconds = 2.5;
// How long each rate of the ramp holds, as the shuttle's timer ticks.
constexpr double rampStep = 0.06;
constexpr int rounds = 3;

struct RateStep {
    double rate;
    double seconds; // how long it holds
};

struct SpeedRun {
    const char* name;
    double seekTo;
    std::vector<RateStep> steps;
};

std::vector<RateStep> risingRamp() {
    std::vector<RateStep> steps;
    for (const double rate : {0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0, 6.0, 8.0})
        steps.push_back({rate, rampStep});
    steps.push_back({8.0, 0.5});
    return steps;
}

const SpeedRun speedRuns[] = {
    {"slowThenFast", 2.12, {{0.25, 0.15}, {4.0, 0.6}}},
    {"slowThenFastAt2.23", 2.12, {{0.25, 0.44}, {4.0, 0.6}}},
    {"risingRamp", 2.0, risingRamp()},
};

class SpeedChangesNearTheEndTest : public ::testing::TestWithParam<const char*> {
protected:
    SpeedChangesNearTheEndTest() {
        file = folder / (std::string("tone.") + GetParam());
        CommandLineMedia::writeTone(file, soundSeconds);
        duration = CommandLineMedia::probedDuration(file);
        vm = makeQuietPlayerModel(defaults, clock, scheduler, mpv);
        vm->setVideoURL(file);
    }

    void read() {
        for (const double time : {mpv->currentTime(), vm->currentTime(), vm->effectiveTime()})
            if (!std::isnan(time)) highest = std::max(highest, time);
    }

    // Reads every read-out while the player runs for `seconds`.
    void readFor(double seconds) {
        Platform::MainQueue::drainUntil(
            [&] {
                read();
                return false;
            },
            seconds);
    }

    TestSupport::TempDir folder;
    std::filesystem::path file;
    double duration = 0;
    Platform::Defaults defaults{folder / "defaults.json"};
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    MpvPlayer* mpv = nullptr;
    std::unique_ptr<PlayerViewModel> vm;
    double highest = 0;
};

// Each run as the shuttle drives the model: stopped, then one rate after another.
TEST_P(SpeedChangesNearTheEndTest, SpeedChangesFromSlowToFastEndNothingAndReadNoFurtherThanTheEnd) {
    ASSERT_TRUE(Platform::MainQueue::drainUntil(
        [&] { return vm->duration() > 0 && !std::isnan(mpv->currentTime()); }, loadTimeout));
    for (const auto& speedRun : speedRuns) {
        for (int round = 0; round < rounds; ++round) {
            SCOPED_TRACE(::testing::Message() << speedRun.name << ", round " << round);
            vm->seek(speedRun.seekTo);
            ASSERT_TRUE(
                Platform::MainQueue::drainUntil([&] { return !vm->pendingSeekTarget(); }, loadTimeout));
            vm->stop();
            for (const auto& step : speedRun.steps) {
                vm->setRate(step.rate);
                readFor(step.seconds);
            }
            vm->setRate(0);
            readFor(0.1);
            EXPECT_LE(highest, duration + 1e-9) << "read past the end";
            EXPECT_FALSE(std::isnan(mpv->currentTime())) << "the player lost its item";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, SpeedChangesNearTheEndTest, ::testing::Values("ogg", "mp3"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
