#pragma once

// What a view does with mpv's render API, drawn with mpv's software renderer into memory.
#include "FramewrightPlayer/MpvPlayer.h"
#include "Platform/MainQueue.h"

#include <mpv/client.h>
#include <mpv/render.h>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class SoftwareRenderTarget {
public:
    explicit SoftwareRenderTarget(mpv_handle* handle) {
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
    ~SoftwareRenderTarget() { mpv_render_context_free(context_); }
    SoftwareRenderTarget(const SoftwareRenderTarget&) = delete;
    SoftwareRenderTarget& operator=(const SoftwareRenderTarget&) = delete;

    bool created() const { return context_ != nullptr; }

    // Red, green and blue at the centre of the picture mpv draws now.
    std::optional<std::array<unsigned char, 3>> centre() {
        constexpr int width = 64;
        constexpr int height = 36;
        int size[2] = {width, height};
        char format[] = "rgb0";
        std::size_t stride = width * 4;
        std::vector<unsigned char> pixels(stride * height);
        mpv_render_param params[] = {{MPV_RENDER_PARAM_SW_SIZE, size},
                                     {MPV_RENDER_PARAM_SW_FORMAT, format},
                                     {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                     {MPV_RENDER_PARAM_SW_POINTER, pixels.data()},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        if (mpv_render_context_render(context_, params) < 0) return std::nullopt;
        const unsigned char* pixel = &pixels[(height / 2) * stride + (width / 2) * 4];
        return std::array<unsigned char, 3>{pixel[0], pixel[1], pixel[2]};
    }

private:
    mpv_render_context* context_ = nullptr;
};

// A render target that holds a player's picture for as long as it lives, made when the player grants
// it. Goes before the player: a render context must not outlive mpv's core. A window's view makes its
// context on its first paint, which may come after the file has loaded: `whenAsked` waits for
// startDrawing() to tell the player its context exists.
class ClaimedRenderTarget {
public:
    enum class Drawing { atOnce, whenAsked };

    explicit ClaimedRenderTarget(FramewrightPlayer::MpvPlayer& player, Drawing drawing = Drawing::atOnce)
        : claim_(player.claimVideoOutput(
              [this, &player, drawing](std::function<void()> ready) {
                  target_ = std::make_unique<SoftwareRenderTarget>(player.handle());
                  ready_ = std::move(ready);
                  if (drawing == Drawing::atOnce) startDrawing();
              },
              [this] { target_.reset(); })) {}
    ~ClaimedRenderTarget() { claim_.reset(); }

    void startDrawing() {
        if (ready_) std::exchange(ready_, nullptr)();
    }
    bool created() const { return target_ && target_->created(); }
    std::optional<std::array<unsigned char, 3>> centre() {
        return target_ ? target_->centre() : std::nullopt;
    }

private:
    std::unique_ptr<SoftwareRenderTarget> target_;
    std::function<void()> ready_;
    Platform::Connection claim_;
};
