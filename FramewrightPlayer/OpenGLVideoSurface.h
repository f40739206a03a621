#pragma once

#include "FramewrightPlayer/VideoSurface.h"

#include <QOpenGLWidget>

namespace FramewrightPlayer {

// Draws the picture with mpv's OpenGL renderer into the widget's framebuffer.
class OpenGLVideoSurface final : public QOpenGLWidget, public VideoSurface {
public:
    explicit OpenGLVideoSurface(QWidget* parent = nullptr);
    ~OpenGLVideoSurface() override;

    QWidget* widget() override { return this; }
    void start(mpv_handle* handle, std::function<void()> contextReady) override;
    void stop() override;

    // Whether this machine can give the surface an OpenGL context at all.
    static bool available();

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    void createContext();

    mpv_handle* handle_ = nullptr;
    std::function<void()> contextReady_;
    mpv_render_context* context_ = nullptr;
};

} // namespace FramewrightPlayer
