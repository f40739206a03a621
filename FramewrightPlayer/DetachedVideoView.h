#pragma once

#include "FramewrightPlayer/PlayerViewModel.h"

#include <QWidget>

namespace FramewrightPlayer {

class VideoPanel;

// The root of the detached video window: a video panel of the model, with its navigation bar.
class DetachedVideoView : public QWidget {
    Q_OBJECT

public:
    explicit DetachedVideoView(PlayerViewModel& playerVM, QWidget* parent = nullptr);
    VideoPanel* panel() const { return panel_; }

private:
    VideoPanel* panel_;
};

} // namespace FramewrightPlayer
