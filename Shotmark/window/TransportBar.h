#pragma once

#include "Platform/Clock.h"
#include "Platform/Signal.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QSlider;
class QTimer;
class QToolButton;

namespace FramewrightPlayer {
class PlayerViewModel;
}

namespace Shotmark {

class WindowSettings;

// The playback controls under the video: the seek-on-select and automatic-fit toggles, the
// transport (subtitle and frame steps, 5 s jumps, play and pause, return on stop) and the
// monitoring corner (mute, volume and the running time over the duration). It disables nothing.
class TransportBar final : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> previousSubtitle;
        std::function<void()> nextSubtitle;
        std::function<void()> rewind;
        std::function<void()> forward;
        std::function<void()> toggleSeekOnSelect;
    };

    TransportBar(FramewrightPlayer::PlayerViewModel& player, WindowSettings& settings, Actions actions,
                 Platform::Clock& clock = Platform::Clock::shared(), QWidget* parent = nullptr);

    static QStringList symbolNames();
    // The speaker symbol of a volume from 0 to 1.
    static QString volumeIconName(float volume);
    // The running time: while playing, extrapolated from the last time the player published and when,
    // never past the duration nor below 0; otherwise the player's time.
    struct TimeAnchor {
        double playerTime = 0;
        double wallTime = 0;
    };
    static double displayTime(bool isPlaying, const std::optional<TimeAnchor>& anchor, double now,
                              double duration, double currentTime);

    QToolButton* button(const QString& objectName) const;
    QSlider* volumeSlider() const { return volume_; }
    QLabel* timeLabel() const { return time_; }

private:
    QToolButton* addButton(QLayout* row, const QString& name, const QString& symbol, const QString& tooltip,
                           int side, std::function<void()> action);
    void refresh();
    void refreshTime();
    void anchorTime();

    FramewrightPlayer::PlayerViewModel& player_;
    WindowSettings& settings_;
    Platform::Clock& clock_;
    QSlider* volume_ = nullptr;
    QLabel* time_ = nullptr;
    QTimer* ticker_ = nullptr;
    std::optional<TimeAnchor> anchor_;
    std::vector<std::pair<QToolButton*, QString>> symbols_;
    std::vector<std::function<void()>> refreshers_;
    std::vector<Platform::Connection> connections_;
};

} // namespace Shotmark
