#pragma once

#include "FramewrightPlayer/MpvPlayer.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/Clock.h"
#include "Platform/Defaults.h"
#include "Platform/Scheduler.h"
#include "tests/support/TempDir.h"

#include <memory>

// What a test of the view model on a real libmpv holds: a scratch folder with the model's defaults, a
// clock and scheduler moved by hand, the player (owned by the model) and the model. A fixture's own
// members come after these, so that a picture or a clock it adds is gone before the player.
struct MpvModelParts {
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    FramewrightPlayer::MpvPlayer* mpv = nullptr;
    std::unique_ptr<FramewrightPlayer::PlayerViewModel> vm;
};
