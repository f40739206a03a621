#pragma once

#include "FramewrightPlayer/MpvPlayer.h"
#include "FramewrightPlayer/PlayerViewModel.h"

#include <memory>

// A player view model on a real libmpv without sound output, on the given defaults, clock and
// scheduler; `player` is set to its libmpv player, which the model owns. Its picture goes nowhere, or
// with "libmpv" to whoever claims it through the render API.
inline std::unique_ptr<FramewrightPlayer::PlayerViewModel>
makeQuietPlayerModel(Platform::Defaults& defaults, Platform::ManualClock& clock,
                     Platform::ManualScheduler& scheduler, FramewrightPlayer::MpvPlayer*& player,
                     const char* videoOutput = "null") {
    auto owned = std::make_unique<FramewrightPlayer::MpvPlayer>(
        FramewrightPlayer::MpvPlayer::Options{videoOutput, "null"}, scheduler);
    player = owned.get();
    FramewrightPlayer::PlayerViewModel::Services services;
    services.defaults = &defaults;
    services.clock = &clock;
    services.scheduler = &scheduler;
    return std::make_unique<FramewrightPlayer::PlayerViewModel>(std::move(owned), services);
}
