#pragma once

#include "FramewrightPlayer/VideoSurface.h"

namespace FramewrightPlayer {

// Draws the picture with mpv's software renderer into an image; for platforms without OpenGL.
class SoftwareVideoSurface final : public QWidget, public VideoSurface {
public:
    explicit SoftwareVideoSurface(QWidget* parent = nullptr);
    ~SoftwareVideoSurface() override;

    QWidget* widget() override { return this; }
    void start(mpv_handle* handle, std::function<void()> contextReady) override;
    void stop() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mpv_render_context* context_ = nullptr;
};

} // namespace FramewrightPlayer
