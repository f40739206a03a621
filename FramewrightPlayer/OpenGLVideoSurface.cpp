/*
 * Draws mpv's video into a Qt OpenGL widget through libmpv's render API. start() keeps the handle
 * and a callback; the render context is then made there, or in initializeGL if the widget has no
 * GL context yet. Once it exists the callback runs and paintGL draws mpv's picture instead of
 * black. stop() undoes all of this and must run before the mpv core is destroyed.
 */
#include "FramewrightPlayer/OpenGLVideoSurface.h"

#include <mpv/client.h>
#include <mpv/render_gl.h>

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <utility>

namespace FramewrightPlayer {

namespace {

void* procAddress(void*, const char* name) {
    auto* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}

} // namespace

OpenGLVideoSurface::OpenGLVideoSurface(QWidget* parent) : QOpenGLWidget(parent) {}

OpenGLVideoSurface::~OpenGLVideoSurface() { stop(); }

// A platform that does not compose widgets (offscreen, minimal) cannot show an OpenGL widget even where
// it makes a context: the offscreen one makes it through GLX whenever an X display is set.
bool OpenGLVideoSurface::available() {
    // Worked out once, on the first call, so the application object must exist by then.
    static const bool usable = [] {
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return false;
        QOpenGLContext context;
        if (!context.create()) return false;
        QOffscreenSurface surface;
        surface.create();
        return context.makeCurrent(&surface);
    }();
    return usable;
}

void OpenGLVideoSurface::start(mpv_handle* handle, std::function<void()> contextReady) {
    // Has to come first: it frees the render context of an earlier handle and clears both fields
    // set below.
    stop();
    handle_ = handle;
    contextReady_ = std::move(contextReady);
    // Without a context yet, initializeGL creates the render context.
    if (context()) createContext();
}

void OpenGLVideoSurface::initializeGL() {
    if (handle_ && !context_) createContext();
}

void OpenGLVideoSurface::createContext() {
    makeCurrent();
    mpv_opengl_init_params glInit{&procAddress, nullptr};
    char apiType[] = MPV_RENDER_API_TYPE_OPENGL;
    mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, apiType},
                                 {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    // On failure the callback is not run and paintGL keeps clearing to black.
    if (mpv_render_context_create(&context_, handle_, params) < 0) context_ = nullptr;
    doneCurrent();
    if (!context_) return;
    // mpv may call this from its own threads, so the callback must not draw or call mpv itself.
    mpv_render_context_set_update_callback(context_, &VideoSurface::requestRepaint, this);
    // The member is emptied before the call, so one start() reports ready at most once.
    if (auto ready = std::exchange(contextReady_, nullptr)) ready();
    update();
}

void OpenGLVideoSurface::stop() {
    handle_ = nullptr;
    contextReady_ = nullptr;
    if (!context_) return;
    // The GL renderer releases its objects in the context that made them.
    makeCurrent();
    mpv_render_context_free(context_);
    doneCurrent();
    context_ = nullptr;
    update();
}

void OpenGLVideoSurface::paintGL() {
    if (!context_) {
        auto* gl = QOpenGLContext::currentContext()->functions();
        gl->glClearColor(0, 0, 0, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    // Widget sizes are in logical pixels, the framebuffer in device pixels: 400x300 at ratio 1.5
    // gives 600x450.
    const qreal ratio = devicePixelRatioF();
    mpv_opengl_fbo target{static_cast<int>(defaultFramebufferObject()), static_cast<int>(width() * ratio),
                          static_cast<int>(height() * ratio), 0};
    // OpenGL's framebuffer origin is at the bottom left, so without the flip the picture would be
    // upside down.
    int flipY = 1;
    mpv_render_param params[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &target},
                                 {MPV_RENDER_PARAM_FLIP_Y, &flipY},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    mpv_render_context_render(context_, params);
}

} // namespace FramewrightPlayer
