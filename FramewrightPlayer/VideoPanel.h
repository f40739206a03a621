#pragma once

#include "FramewrightPlayer/PlaybackClock.h"
#include "FramewrightPlayer/PlayerViewModel.h"

#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

namespace FramewrightPlayer {

class VideoNavBar;
class VideoPlayerView;

// The model's picture on black with a navigation bar under it. Its own clock follows the model's
// current item while the panel is on screen. With `cropLetterbox` the picture fills the area and
// the bar is hidden.
class VideoPanel : public QWidget {
    Q_OBJECT

public:
    VideoPanel(PlayerViewModel& playerVM, bool cropLetterbox, QWidget* parent = nullptr);
    ~VideoPanel() override;

    PlaybackClock& playbackClock() { return clock_; }
    VideoPlayerView* playerView() const { return playerView_; }
    VideoNavBar* navBar() const { return navBar_; }
    // The subtitles' start and end times, marked on the navigation bar's scrub bar.
    void setSubtitleSpans(std::vector<std::pair<double, double>> spans);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void followCurrentItem();
    void showPictureWhenKnown();

    QPointer<PlayerViewModel> playerVM_;
    PlaybackClock clock_;
    QWidget* pictureArea_;
    VideoPlayerView* playerView_;
    VideoNavBar* navBar_ = nullptr;
};

} // namespace FramewrightPlayer
