// mpv's render output on a real libmpv: it may only exist while the holder of the picture has a
// render context, or mpv drops the video track and a file without sound fails to play.
#include "FramewrightPlayer/MpvPlayer.h"
#include "Platform/Clock.h"
#include "Platform/MainQueue.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestMedia.h"

#include <mpv/client.h>
#include <mpv/render.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using FramewrightPlayer::MediaSource;
using FramewrightPlayer::MpvPlayer;
using FramewrightPlayer::PlayerItemStatus;

namespace {

constexpr double timeout = 20.0;
constexpr int width = 64;
constexpr int height = 36;

// What a view does with the render API, drawn with mpv's software renderer into memory.
class SoftwareTarget {
public:
    explicit SoftwareTarget(mpv_handle* handle) {
        char apiType[] = MPV_RENDER_API_TYPE_SW;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, apiType},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        if (mpv_render_context_create(&context_, handle, params) < 0) {
            context_ = nullptr;
            return;
        }
        // A new frame wakes the waiting test, as it asks a view for a repaint.
        mpv_render_context_set_update_callback(
            context_, [](void*) { Platform::MainQueue::post([] {}); }, nullptr);
    }
    ~SoftwareTarget() { mpv_render_context_free(context_); }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    bool created() const { return context_ != nullptr; }

    bool centreIsRed() {
        int size[2] = {width, height};
        char format[] = "rgb0";
        std::size_t stride = width * 4;
        std::vector<unsigned char> pixels(stride * height);
        mpv_render_param params[] = {{MPV_RENDER_PARAM_SW_SIZE, size},
                                     {MPV_RENDER_PARAM_SW_FORMAT, format},
                                     {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                     {MPV_RENDER_PARAM_SW_POINTER, pixels.data()},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        if (mpv_render_context_render(context_, params) < 0) return false;
        const unsigned char* centre = &pixels[(height / 2) * stride + (width / 2) * 4];
        return centre[0] > 150 && centre[1] < 80 && centre[2] < 80;
    }

private:
    mpv_render_context* context_ = nullptr;
};

class MpvVideoOutputTest : public ::testing::TestWithParam<bool> {
protected:
    MpvVideoOutputTest() {
        TestMedia::MediaSpec spec;
        spec.video = TestMedia::VideoSpec{.frameCount = 50, .shots = {{0, {220, 20, 20}}}};
        TestMedia::writeMedia(folder / "red.mp4", spec);
    }

    bool waitFor(const std::function<bool()>& condition) {
        return Platform::MainQueue::drainUntil(condition, timeout);
    }

    void load() {
        MediaSource source;
        source.file = folder / "red.mp4";
        status = player.observeItemStatus(
            player.replaceCurrentItem(source),
            [this](PlayerItemStatus changed, const std::string&) { itemStatus = changed; });
    }

    // A holder like a view whose render context comes later (OpenGL makes it on the first paint).
    Platform::Connection claimWithoutContext() {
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
    std::unique_ptr<SoftwareTarget> target;
};

TEST_P(MpvVideoOutputTest, AFilePlaysOnUntilTheHolderHasARenderContextThenShowsThePicture) {
    const bool claimBeforeLoading = GetParam();
    Platform::Connection claim;
    if (claimBeforeLoading) claim = claimWithoutContext();
    load();
    ASSERT_TRUE(waitFor([&] { return itemStatus != PlayerItemStatus::unknown; }));
    if (!claimBeforeLoading) claim = claimWithoutContext();
    player.setRate(1.0);
    ASSERT_TRUE(
        waitFor([&] { return itemStatus == PlayerItemStatus::failed || player.currentTime() > 0.2; }));
    ASSERT_NE(itemStatus, PlayerItemStatus::failed);

    ASSERT_TRUE(contextReady);
    target = std::make_unique<SoftwareTarget>(player.handle());
    ASSERT_TRUE(target->created());
    contextReady();
    EXPECT_TRUE(waitFor([&] { return target->centreIsRed(); }));
    claim.reset();
    EXPECT_EQ(target, nullptr);
}

INSTANTIATE_TEST_SUITE_P(, MpvVideoOutputTest, ::testing::Bool(), [](const auto& claimBeforeLoading) {
    return claimBeforeLoading.param ? "ClaimedBeforeLoading" : "ClaimedAfterLoading";
});

} // namespace
