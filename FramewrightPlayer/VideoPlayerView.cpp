#include "FramewrightPlayer/VideoPlayerView.h"

#include "FramewrightPlayer/MpvPlayer.h"
#include "FramewrightPlayer/OpenGLVideoSurface.h"
#include "FramewrightPlayer/SoftwareVideoSurface.h"

#include <mpv/client.h>

#include <QPainter>
#include <QVBoxLayout>

namespace FramewrightPlayer {

namespace {

std::unique_ptr<VideoSurface> makeSurface() {
    if (OpenGLVideoSurface::available()) return std::make_unique<OpenGLVideoSurface>();
    return std::make_unique<SoftwareVideoSurface>();
}

} // namespace

VideoPlayerView::VideoPlayerView(MediaPlayer& player, VideoGravity gravity, QWidget* parent)
    : QWidget(parent), player_(&player), gravity_(gravity) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    decodedPicture_.reset();
    auto* mpv = dynamic_cast<MpvPlayer*>(player_);
    if (!mpv) return;
    shutdown_ = mpv->willShutDown().connect([this] {
        releasePicture();
        player_ = nullptr;
        shutdown_.reset();
        decodedPicture_.reset();
    });
    decodedPicture_ = mpv->decodedPictureChanged().connect([this] { showSurfaceWithAPicture(); });
}

// mpv's output holds the last picture of the item before until the current one gives its own: an item
// without one (a picture that cannot be decoded) shows black, not the item before.
void VideoPlayerView::showSurfaceWithAPicture() {
    auto* mpv = dynamic_cast<MpvPlayer*>(player_);
    if (surface_) surface_->widget()->setVisible(mpv && mpv->hasDecodedPicture());
}

void VideoPlayerView::setVideoGravity(VideoGravity gravity) {
    if (gravity == gravity_) return;
    gravity_ = gravity;
    if (holdsPicture_) applyGravity();
}

QWidget* VideoPlayerView::surface() const {
    return surface_ ? surface_->widget() : nullptr;
}

void VideoPlayerView::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), Qt::black);
}

// The surface is made with the first picture: an OpenGL surface turns the whole window into an
// OpenGL one, and a window without media need not load a graphics driver for it. Qt makes a shown
// window's native window again for it, so the new one is watched.
VideoSurface& VideoPlayerView::ensureSurface() {
    if (!surface_) {
        surface_ = makeSurface();
        layout()->addWidget(surface_->widget());
        showSurfaceWithAPicture();
        if (isVisible()) watchWindow(window()->windowHandle());
    }
    return *surface_;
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
    if (watched == watchedWindow_ && event->type() == QEvent::Expose && surface_)
        surface_->widget()->update();
    return QWidget::eventFilter(watched, event);
}

void VideoPlayerView::claimPicture() {
    auto* mpv = dynamic_cast<MpvPlayer*>(player_);
    if (!mpv || pictureClaim_.connected()) return;
    pictureClaim_ = mpv->claimVideoOutput(
        [this, mpv](std::function<void()> contextReady) {
            ensureSurface().start(mpv->handle(), std::move(contextReady));
            holdsPicture_ = true;
            applyGravity();
        },
        [this] {
            if (surface_) surface_->stop();
            holdsPicture_ = false;
        });
}

void VideoPlayerView::releasePicture() {
    pictureClaim_.reset();
    if (surface_) surface_->stop();
    holdsPicture_ = false;
}

void VideoPlayerView::applyGravity() {
    auto* mpv = dynamic_cast<MpvPlayer*>(player_);
    if (!mpv) return;
    double panscan = gravity_ == VideoGravity::resizeAspectFill ? 1.0 : 0.0;
    mpv_set_property(mpv->handle(), "panscan", MPV_FORMAT_DOUBLE, &panscan);
}

} // namespace FramewrightPlayer

#include "moc_VideoPlayerView.cpp"
