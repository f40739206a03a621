/*
 * Gives tests a playback model whose media facts and time they control by hand. The first call of
 * vm() builds the model, and loadMedia() then loads a file and answers its probe at once through
 * the fake inspector. Models from makeModel() share one defaults store, clock, scheduler and
 * inspector.
 */
#pragma once

#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/Clock.h"
#include "Platform/Defaults.h"
#include "Platform/Scheduler.h"
#include "tests/FramewrightPlayer/FakeMediaInspector.h"
#include "tests/FramewrightPlayer/FakeMediaPlayer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace FramewrightPlayerTest {

// A model on a fake player and inspector, with its own defaults file, clock and scheduler.
class PlayerViewModelFixture : public ::testing::Test {
protected:
    PlayerViewModelFixture() : defaults(folder / "defaults.json"), scheduler(clock) {}

    std::unique_ptr<FramewrightPlayer::PlayerViewModel> makeModel() {
        auto fake = std::make_unique<FakeMediaPlayer>();
        // Taken before the move below, which leaves `fake` empty.
        FakeMediaPlayer* raw = fake.get();
        FramewrightPlayer::PlayerViewModel::Services services;
        services.defaults = &defaults;
        services.clock = &clock;
        services.scheduler = &scheduler;
        services.inspector = inspector;
        auto made = std::make_unique<FramewrightPlayer::PlayerViewModel>(std::move(fake), services);
        // A second model leaves `player` on the first one's.
        if (!player) player = raw;
        return made;
    }

    FramewrightPlayer::PlayerViewModel& vm() {
        if (!model) model = makeModel();
        return *model;
    }

    // Loads a media file whose probe reports `duration` (and `fps` when given).
    void loadMedia(double duration, std::optional<double> fps = std::nullopt,
                   std::optional<std::int32_t> timescale = std::nullopt) {
        vm().setVideoURL(mediaFile);
        FramewrightCore::MediaMetadata metadata;
        metadata.duration = duration;
        metadata.fps = fps;
        metadata.videoTimescale = timescale;
        metadata.width = 160;
        metadata.height = 90;
        // The newest probe is this load's: with an older one still waiting, size 2 gives index 1.
        inspector->answerProbe(inspector->probes.size() - 1, metadata);
    }

    // Order matters here: the folder must exist before the paths made in it, and the clock before
    // the scheduler. The model is destroyed before the services it was given pointers to.
    TestSupport::TempDir folder;
    std::filesystem::path mediaFile = folder.write("clip.mp4", "not played by the fake");
    Platform::Defaults defaults;
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler;
    std::shared_ptr<FakeMediaInspector> inspector = std::make_shared<FakeMediaInspector>();
    std::unique_ptr<FramewrightPlayer::PlayerViewModel> model;
    FakeMediaPlayer* player = nullptr; // the first model's player
};

} // namespace FramewrightPlayerTest
