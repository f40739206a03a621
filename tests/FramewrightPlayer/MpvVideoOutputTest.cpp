// mpv's render output on a real libmpv: it may only exist while the holder of the picture has a
// render context, or mpv drops the video track and a file without sound fails to play.
#include "FramewrightPlayer/MpvPlayer.h"
#include "Platform/Clock.h"
#include "Platform/MainQueue.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestMedia.h"

#include "SoftwareRenderTarget.h"

#include <gtest/gtest.h>

using FramewrightPlayer::MediaSource;
using FramewrightPlayer::MpvPlayer;
using FramewrightPlayer::PlayerItemStatus;

namespace {

constexpr double outputTimeout = 20.0;

// A missing pixel counts as not red, so a poll goes on until a picture is there. The bounds are
// wide around the 220, 20, 20 written to the file, which leaves room for shades shifted by
// encoding.
bool isRed(const std::optional<std::array<unsigned char, 3>>& pixel) {
    return pixel && (*pixel)[0] > 150 && (*pixel)[1] < 80 && (*pixel)[2] < 80;
}

class MpvVideoOutputTest : public ::testing::TestWithParam<bool> {
protected:
    MpvVideoOutputTest() {
        TestMedia::MediaSpec spec;
        spec.video = TestMedia::VideoSpec{.frameCount = 50, .shots = {{0, {220, 20, 20}}}};
        TestMedia::writeMedia(folder / "red.mp4", spec);
    }

    bool waitFor(const std::function<bool()>& condition) {
        return Platform::MainQueue::drainUntil(condition, outputTimeout);
    }

    void load() {
        MediaSource source;
        source.file = folder / "red.mp4";
        // The connection is kept in a member so that the observer outlives this call; the test's
        // waits poll the status it stores.
        status = player.observeItemStatus(
            player.replaceCurrentItem(source),
            [this](PlayerItemStatus changed, const std::string&) { itemStatus = changed; });
    }

    // A holder like a view whose render context comes later (OpenGL makes it on the first paint).
    Platform::Connection claimWithoutContext() {
        // The first callback only stores the function that reports a context, so the test chooses
        // when to call it; the second drops the target when the claim ends.
        return player.claimVideoOutput(
            [this](std::function<void()> ready) { contextReady = std::move(ready); },
            [this] { target.reset(); });
    }

    TestSupport::TempDir folder;
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    MpvPlayer player{MpvPlayer::Options{"libmpv", "null"}, scheduler};
    Platform::Connection status;
    PlayerItemStatus itemStatus = PlayerItemStatus::unknown;
    std::function<void()> contextReady;
    // Declared after the player, so it is destroyed before the player whose handle it was made
    // from.
    std::unique_ptr<SoftwareRenderTarget> target;
};

TEST_P(MpvVideoOutputTest, AFilePlaysOnUntilTheHolderHasARenderContextThenShowsThePicture) {
    const bool claimBeforeLoading = GetParam();
    Platform::Connection claim;
    if (claimBeforeLoading) claim = claimWithoutContext();
    load();
    ASSERT_TRUE(waitFor([&] { return itemStatus != PlayerItemStatus::unknown; }));
    if (!claimBeforeLoading) claim = claimWithoutContext();
    player.setRate(1.0);
    // A failure ends the wait too, so it shows at once instead of after the whole timeout; the
    // next assertion tells the two outcomes apart.
    ASSERT_TRUE(
        waitFor([&] { return itemStatus == PlayerItemStatus::failed || player.currentTime() > 0.2; }));
    ASSERT_NE(itemStatus, PlayerItemStatus::failed);

    ASSERT_TRUE(contextReady);
    // The context must exist before the player is told that it is ready.
    target = std::make_unique<SoftwareRenderTarget>(player.handle());
    ASSERT_TRUE(target->created());
    contextReady();
    EXPECT_TRUE(waitFor([&] { return isRed(target->centre()); }));
    // Ending the claim runs the release callback before reset returns, so the target is already
    // gone on the next line.
    claim.reset();
    EXPECT_EQ(target, nullptr);
}

INSTANTIATE_TEST_SUITE_P(, MpvVideoOutputTest, ::testing::Bool(), [](const auto& claimBeforeLoading) {
    return claimBeforeLoading.param ? "ClaimedBeforeLoading" : "ClaimedAfterLoading";
});

} // namespace
