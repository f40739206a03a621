#pragma once

#include "Shotmark/document/AudioSource.h"

#include "Platform/Clock.h"
#include "Platform/Signal.h"

#include <QWidget>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QSlider;
class QTimer;
class QToolButton;

namespace FramewrightPlayer {
class PlayerViewModel;
}

namespace Shotmark {

class MediaInfoButton;
class WindowSettings;

// The playback controls under the video: the seek-on-select and automatic-fit toggles, the
// transport (subtitle and frame steps, 5 s jumps, play and pause, return on stop) and the
// monitoring corner (mute, volume, the running time over the duration and, while the player knows
// its media, the media information). It disables nothing.
class TransportBar final : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> previousSubtitle;
        std::function<void()> nextSubtitle;
        std::function<void()> rewind;
        std::function<void()> forward;
        std::function<void()> toggleSeekOnSelect;
        // The project's active audio source, for the media information.
        std::function<std::optional<AudioSource>()> activeStem;
    };

    TransportBar(FramewrightPlayer::PlayerViewModel& player, WindowSettings& settings, Actions actions,
                 Platform::Clock& clock = Platform::Clock::shared(), QWidget* parent = nullptr);

    static QStringList symbolNames();
    // The speaker symbol of a volume from 0 to 1.
    static QString volumeIconName(float volume);
    // The running time: while playing, extrapolated from the last time the player published and when,
    // by at most `longestExtrapolation` (a player that starts late or stalls is not run ahead of),
    // never past the duration nor below 0; otherwise the player's time.
    static constexpr double longestExtrapolation = 0.25;
    struct TimeAnchor {
        double playerTime = 0;
        double wallTime = 0;
    };
    static double displayTime(bool isPlaying, const std::optional<TimeAnchor>& anchor, double now,
                              double duration, double currentTime);

    QToolButton* button(const QString& objectName) const;
    QSlider* volumeSlider() const { return volume_; }
    QLabel* timeLabel() const { return time_; }
    MediaInfoButton* mediaInfoButton() const { return mediaInfo_; }
    // The open media information is made again (the project's audio stem changed).
    void refreshMediaInfo();

private:
    QToolButton* addButton(QLayout* row, const QString& name, const QString& symbol, const QString& tooltip,
                           int side, std::function<void()> action, const std::string& shortcutActions = {});
    void styleButton(QToolButton* button, const QString& name, const QString& symbol, const QString& tooltip,
                     int side, const std::string& shortcutActions);
    void refresh();
    void refreshTime();
    void anchorTime();
    void tick();
    void followPlayerClock();

    FramewrightPlayer::PlayerViewModel& player_;
    WindowSettings& settings_;
    Platform::Clock& clock_;
    QSlider* volume_ = nullptr;
    QLabel* time_ = nullptr;
    MediaInfoButton* mediaInfo_ = nullptr;
    QTimer* ticker_ = nullptr;
    std::optional<TimeAnchor> anchor_;
    double lastClockReading_ = std::nan("");
    std::vector<std::pair<QToolButton*, QString>> symbols_;
    std::vector<std::function<void()>> refreshers_;
    std::vector<Platform::Connection> connections_;
};

} // namespace Shotmark
