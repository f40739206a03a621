#pragma once

#include <QWidget>

#include <functional>

struct mpv_handle;
struct mpv_render_context;

namespace FramewrightPlayer {

// Where a player's picture is drawn through the render API: OpenGL on a desktop, or the software
// renderer where no OpenGL context exists (offscreen).
class VideoSurface {
public:
    virtual ~VideoSurface() = default;
    virtual QWidget* widget() = 0;
    // Creates the render context on `handle`, calls `contextReady` once it exists (perhaps later,
    // never if it cannot be made) and draws its frames until stop().
    virtual void start(mpv_handle* handle, std::function<void()> contextReady) = 0;
    // Frees the render context; the surface shows black.
    virtual void stop() = 0;

protected:
    // mpv's update callback: asks for a repaint on the main thread (from any thread).
    static void requestRepaint(void* widget);
};

} // namespace FramewrightPlayer
