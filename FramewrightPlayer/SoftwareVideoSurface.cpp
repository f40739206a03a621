/*
 * Renders the current mpv frame into memory and paints it on a plain widget. start() makes the
 * render context and registers the repaint callback; each callback leads to a paintEvent(), which
 * renders into a fresh buffer. context_ is the only state: while it is null, painting gives black.
 */
#include "FramewrightPlayer/SoftwareVideoSurface.h"

#include <mpv/client.h>
#include <mpv/render.h>

#include <QImage>
#include <QPainter>

namespace FramewrightPlayer {

SoftwareVideoSurface::SoftwareVideoSurface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

SoftwareVideoSurface::~SoftwareVideoSurface() { stop(); }

void SoftwareVideoSurface::start(mpv_handle* handle, std::function<void()> contextReady) {
    // A second start() would otherwise overwrite context_ and leak the earlier one.
    stop();
    char apiType[] = MPV_RENDER_API_TYPE_SW;
    mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, apiType}, {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (mpv_render_context_create(&context_, handle, params) < 0) {
        context_ = nullptr;
        return;
    }
    mpv_render_context_set_update_callback(context_, &VideoSurface::requestRepaint, this);
    // Runs before start() returns, and not at all when the context could not be made.
    contextReady();
    update();
}

void SoftwareVideoSurface::stop() {
    if (!context_) return;
    mpv_render_context_free(context_);
    context_ = nullptr;
    update();
}

void SoftwareVideoSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!context_ || width() <= 0 || height() <= 0) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // mpv forbids calls to its API from the update callback, so the pending update is taken up
    // here.
    mpv_render_context_update(context_);
    // Rows 64-byte aligned keep mpv's converter on its fast path.
    const qsizetype stride = (static_cast<qsizetype>(width()) * 4 + 63) / 64 * 64;
    // The stride is rounded up to a multiple of 64: 1001 pixels need 4004 bytes and get 4032.
    std::vector<uchar> pixels(static_cast<std::size_t>(stride * height()));
    int size[2] = {width(), height()};
    char format[] = "rgb0";
    std::size_t rowBytes = static_cast<std::size_t>(stride);
    mpv_render_param params[] = {{MPV_RENDER_PARAM_SW_SIZE, size},
                                 {MPV_RENDER_PARAM_SW_FORMAT, format},
                                 {MPV_RENDER_PARAM_SW_STRIDE, &rowBytes},
                                 {MPV_RENDER_PARAM_SW_POINTER, pixels.data()},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (mpv_render_context_render(context_, params) < 0) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // QImage only borrows the buffer, so pixels must outlive the drawing.
    const QImage frame(pixels.data(), width(), height(), stride, QImage::Format_RGBX8888);
    painter.drawImage(0, 0, frame);
}

} // namespace FramewrightPlayer
