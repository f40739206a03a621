#pragma once

#include "FramewrightPlayer/MediaPlayer.h"
#include "FramewrightPlayer/VideoGravity.h"
#include "Platform/Signal.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace FramewrightPlayer {

class MpvPlayer;
class VideoSurface;

// The picture of a player and nothing else: no transport controls. Shown, it takes the player's
// picture (the newest shown view of a player has it); hidden, it hands it back. The picture is drawn
// again whenever its window is uncovered: without a compositor, whatever lay over it (a menu, a
// tooltip) would otherwise stay on a paused picture.
class VideoPlayerView : public QWidget {
    Q_OBJECT

public:
    explicit VideoPlayerView(MediaPlayer& player, VideoGravity gravity = VideoGravity::resizeAspect,
                             QWidget* parent = nullptr);
    ~VideoPlayerView() override;

    // A different player takes over the picture at once.
    void setPlayer(MediaPlayer& player);
    // Changes the gravity only when it differs, so the picture's layout is not disturbed.
    void setVideoGravity(VideoGravity gravity);
    VideoGravity videoGravity() const { return gravity_; }
    MediaPlayer* player() const { return player_; }
    bool showsPicture() const { return holdsPicture_; }
    // Where the picture is drawn; none before the player first gives the view a picture.
    QWidget* surface() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchPlayer();
    void showSurfaceWithAPicture();
    void claimPicture();
    void releasePicture();
    void applyGravity();
    VideoSurface& ensureSurface();
    void watchWindow(QWindow* window);

    MediaPlayer* player_; // none once the player has gone
    VideoGravity gravity_;
    std::unique_ptr<VideoSurface> surface_;
    Platform::Connection pictureClaim_;
    Platform::Connection shutdown_;
    Platform::Connection decodedPicture_;
    bool holdsPicture_ = false;
    QPointer<QWindow> watchedWindow_;
};

} // namespace FramewrightPlayer
