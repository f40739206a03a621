#pragma once

#include "FramewrightPlayer/MediaPlayer.h"
#include "FramewrightPlayer/VideoGravity.h"
#include "Platform/Signal.h"

#include <QWidget>

#include <memory>

namespace FramewrightPlayer {

class MpvPlayer;
class VideoSurface;

// The picture of a player and nothing else: no transport controls. Shown, it takes the player's
// picture (the newest shown view of a player has it); hidden, it hands it back.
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

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void watchPlayer();
    void claimPicture();
    void releasePicture();
    void applyGravity();

    MediaPlayer* player_; // none once the player has gone
    VideoGravity gravity_;
    std::unique_ptr<VideoSurface> surface_;
    Platform::Connection pictureClaim_;
    Platform::Connection shutdown_;
    bool holdsPicture_ = false;
};

} // namespace FramewrightPlayer
