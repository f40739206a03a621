#include "FramewrightPlayer/VideoPlayerView.h"

#include "FramewrightPlayer/MpvPlayer.h"
#include "FramewrightPlayer/OpenGLVideoSurface.h"
#include "FramewrightPlayer/SoftwareVideoSurface.h"

#include <mpv/client.h>

#include <QVBoxLayout>

namespace FramewrightPlayer {

namespace {

std::unique_ptr<VideoSurface> makeSurface() {
    if (OpenGLVideoSurface::available()) return std::make_unique<OpenGLVideoSurface>();
    return std::make_unique<SoftwareVideoSurface>();
}

} // namespace

VideoPlayerView::VideoPlayerView(MediaPlayer& player, VideoGravity gravity, QWidget* parent)
    : QWidget(parent), player_(&player), gravity_(gravity), surface_(makeSurface()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(surface_->widget());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setStyleSheet("background: black;");
    watchPlayer();
}

VideoPlayerView::~VideoPlayerView() {
    watchWindow(nullptr);
    shutdown_.reset();
    releasePicture();
}

void VideoPlayerView::setPlayer(MediaPlayer& player) {
    const bool changed = &player != player_;
    if (!changed) return;
    releasePicture();
    player_ = &player;
    watchPlayer();
    if (isVisible()) claimPicture();
}

// A player that goes away takes its render API with it: the picture is let go first.
void VideoPlayerView::watchPlayer() {
    shutdown_.reset();
    auto* mpv = dynamic_cast<MpvPlayer*>(player_);
    if (!mpv) return;
    shutdown_ = mpv->willShutDown().connect([this] {
        releasePicture();
        player_ = nullptr;
        shutdown_.reset();
    });
}

void VideoPlayerView::setVideoGravity(VideoGravity gravity) {
    if (gravity == gravity_) return;
    gravity_ = gravity;
    if (holdsPicture_) applyGravity();
}

QWidget* VideoPlayerView::surface() const {
    return surface_->widget();
}

void VideoPlayerView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    watchWindow(window()->windowHandle());
    claimPicture();
}

void VideoPlayerView::hideEvent(QHideEvent* event) {
    watchWindow(nullptr);
    releasePicture();
    QWidget::hideEvent(event);
}

void VideoPlayerView::watchWindow(QWindow* window) {
    if (window == watchedWindow_) return;
    if (watchedWindow_) watchedWindow_->removeEventFilter(this);
    watchedWindow_ = window;
    if (watchedWindow_) watchedWindow_->installEventFilter(this);
}

bool VideoPlayerView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_ && event->type() == QEvent::Expose) surface_->widget()->update();
    return QWidget::eventFilter(watched, event);
}

void VideoPlayerView::claimPicture() {
    auto* mpv = dynamic_cast<MpvPlayer*>(player_);
    if (!mpv || pictureClaim_.connected()) return;
    pictureClaim_ = mpv->claimVideoOutput(
        [this, mpv](std::function<void()> contextReady) {
            surface_->start(mpv->handle(), std::move(contextReady));
            holdsPicture_ = true;
            applyGravity();
        },
        [this] {
            surface_->stop();
            holdsPicture_ = false;
        });
}

void VideoPlayerView::releasePicture() {
    pictureClaim_.reset();
    surface_->stop();
    holdsPicture_ = false;
}

void VideoPlayerView::applyGravity() {
    auto* mpv = dynamic_cast<MpvPlayer*>(player_);
    if (!mpv) return;
    double panscan = gravity_ == VideoGravity::resizeAspectFill ? 1.0 : 0.0;
    mpv_set_property(mpv->handle(), "panscan", MPV_FORMAT_DOUBLE, &panscan);
}

} // namespace FramewrightPlayer
