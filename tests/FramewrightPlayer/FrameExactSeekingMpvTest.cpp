// Seeks and single steps on a real libmpv land on the frame asked for, whatever the container keeps
// its timestamps in: every frame of the clips has a colour of its own, read back from the picture.
#include "FramewrightPlayer/MpvPlayer.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/MainQueue.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestMedia.h"

#include "SoftwareRenderTarget.h"
#include "tests/FramewrightPlayer/FrameColours.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using FrameColours::colourOfFrame;
using FrameColours::frameOfColour;
using FramewrightPlayer::MpvPlayer;
using FramewrightPlayer::PlayerViewModel;

namespace {

constexpr double seekTimeout = 20.0;
// Equal to the number of distinct colours, so no two frames of a clip look alike; a longer clip
// would make frame 216 pass for frame 0.
constexpr int frameCount = 216;

struct Clip {
    const char* container;
    int numerator;
    int denominator;
};

// Also names the test instances, where gtest takes only letters, digits and underscores:
// "24000_1001_mkv", without a slash or a dot.
std::string clipName(const Clip& clip) {
    return std::to_string(clip.numerator) + "_" + std::to_string(clip.denominator) + "_" + clip.container;
}

void PrintTo(const Clip& clip, std::ostream* out) {
    *out << clipName(clip);
}

class FrameExactSeekingTest : public ::testing::TestWithParam<Clip> {
protected:
    FrameExactSeekingTest() {
        // The model takes ownership below, so the raw pointer is taken before the move, and the
        // render target is bound to the same player.
        auto owned = std::make_unique<MpvPlayer>(MpvPlayer::Options{"libmpv", "null"}, scheduler);
        player = owned.get();
        target = std::make_unique<ClaimedRenderTarget>(*player);
        PlayerViewModel::Services services;
        services.defaults = &defaults;
        services.clock = &clock;
        services.scheduler = &scheduler;
        vm = std::make_unique<PlayerViewModel>(std::move(owned), services);
    }

    void load() {
        const Clip clip = GetParam();
        TestMedia::MediaSpec spec;
        spec.video = TestMedia::VideoSpec{.frameRateNumerator = clip.numerator,
                                          .frameRateDenominator = clip.denominator,
                                          .frameCount = frameCount};
        // One shot per frame, each starting at its own index. Frame 150 gets levels 20, 62, 188,
        // read back as steps 0, 1, 4: 0 + 6 * 1 + 36 * 4 = 150.
        for (int index = 0; index < frameCount; ++index)
            spec.video->shots.push_back({index, colourOfFrame(index)});
        const auto file = folder / ("clip." + std::string(clip.container));
        TestMedia::writeMedia(file, spec);
        vm->setVideoURL(file);
        ASSERT_TRUE(Platform::MainQueue::drainUntil([&] { return vm->mediaMetadata() && vm->duration() > 0; },
                                                    seekTimeout));
        ASSERT_TRUE(target->created());
    }

    // The frame on screen once the player stands still on the model's target.
    int frameShownAfterLanding(int expected) {
        // Stands for no picture; frameOfColour gives no negative number, as even a channel of 0
        // rounds to step 0.
        int shown = -1;
        // The result is dropped on purpose: after a timeout the last frame seen is returned, so
        // the caller's comparison reports which one it was.
        Platform::MainQueue::drainUntil(
            [&] {
                const auto pixel = target->centre();
                shown = pixel ? frameOfColour(*pixel) : -1;
                // Both are needed: the right picture may show while a seek is still pending, and
                // the target may clear before its picture is drawn.
                return !vm->pendingSeekTarget() && shown == expected;
            },
            seekTimeout);
        return shown;
    }

    // Computed from the exact fraction, not a rounded rate: frame 45 at 24000/1001 lies at 45 *
    // 1001 / 24000 = 1.876875 s.
    double frameTime(int index) const {
        const Clip clip = GetParam();
        return index * static_cast<double>(clip.denominator) / clip.numerator;
    }

    TestSupport::TempDir folder;
    // The model holds pointers to these three, so they are declared before it and destroyed after
    // it.
    Platform::Defaults defaults{folder / "defaults.json"};
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    MpvPlayer* player = nullptr;
    std::unique_ptr<PlayerViewModel> vm;
    // Gone before the player.
    std::unique_ptr<ClaimedRenderTarget> target;
};

TEST_P(FrameExactSeekingTest, ASeekToTheTimeOfAFrameShowsThatFrame) {
    load();
    for (const int index : {0, 1, 7, 45, 91, 120, 150, 199, 214}) {
        vm->seek(frameTime(index));
        EXPECT_EQ(frameShownAfterLanding(index), index) << "seek to frame " << index;
    }
}

TEST_P(FrameExactSeekingTest, SingleStepsShowEveryFrameInTurn) {
    load();
    const int first = 150;
    vm->seek(frameTime(first));
    ASSERT_EQ(frameShownAfterLanding(first), first);
    // Each step waits for the one before to land. The last frame reached is 175, well inside the
    // clip.
    for (int step = 1; step <= 25; ++step) {
        vm->stepFrame(1);
        EXPECT_EQ(frameShownAfterLanding(first + step), first + step) << "step " << step;
    }
}

// At 25 a second a frame lasts a whole 40 ms; at the other two rates it lasts about 41.708 or
// 33.367 ms, which Matroska's millisecond timestamps have to round.
INSTANTIATE_TEST_SUITE_P(, FrameExactSeekingTest,
                         ::testing::Values(Clip{"mkv", 24000, 1001}, Clip{"mkv", 25, 1},
                                           Clip{"mkv", 30000, 1001}, Clip{"mp4", 24000, 1001},
                                           Clip{"mp4", 25, 1}, Clip{"mp4", 30000, 1001}),
                         [](const auto& info) { return clipName(info.param); });

} // namespace
