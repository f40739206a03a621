#pragma once

#include "Shotmark/document/SharedEntries.h"
#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/window/SubtitleOverlay.h"

#include "Platform/Signal.h"

#include <QObject>

#include <vector>

namespace FramewrightPlayer {
class PlayerViewModel;
class VideoPanel;
} // namespace FramewrightPlayer

namespace Shotmark {

class WindowSettings;

// Lays a subtitle overlay over a video panel's picture and keeps it on the subtitles of the frame
// on screen: during playback the panel's display clock drives it, while paused the player's time.
// The subtitles, the conventions switch and the cropping are given; the style and its margins come
// from the application's style store, the overlay switch from the window's settings.
class VideoSubtitleLayer final : public QObject {
    Q_OBJECT
public:
    VideoSubtitleLayer(FramewrightPlayer::VideoPanel& panel, FramewrightPlayer::PlayerViewModel& player,
                       WindowSettings& settings);

    void setEntries(SharedEntries entries);
    void setSmeOrFreeBurn(bool on);
    void setCropLetterbox(bool crop);
    SubtitleOverlay* overlay() const { return overlay_; }

    // Shows the subtitles at this time.
    void refresh(double time);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshAtPlayhead();
    void updateInputs();

    FramewrightPlayer::VideoPanel& panel_;
    FramewrightPlayer::PlayerViewModel& player_;
    WindowSettings& settings_;
    QWidget* pictureArea_;
    SubtitleOverlay* overlay_;
    SharedEntries entries_;
    bool smeOrFreeBurn_ = false;
    bool cropLetterbox_ = false;
    Platform::Connection styleConnection_;
    Platform::Connection settingsConnection_;
};

} // namespace Shotmark
