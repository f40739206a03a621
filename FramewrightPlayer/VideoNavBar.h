#pragma once

#include "FramewrightPlayer/PlaybackClock.h"
#include "Platform/Signal.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace FramewrightPlayer {

class ScrubBar;

// A scrub bar with a playhead, the clock's time as a timecode that a click turns into an input
// field, and the duration. It asks the host to seek through `onSeek`; it moves nothing itself.
class VideoNavBar : public QWidget {
    Q_OBJECT

public:
    VideoNavBar(PlaybackClock& clock, double duration, std::function<void(double)> onSeek, QWidget* parent = nullptr);

    void setDuration(double seconds);
    // The time the bar shows: the drag's while scrubbing, else the clock's.
    double displayedTime() const;
    bool isEditingTimecode() const;

    ScrubBar* scrubBar() const { return scrubBar_; }
    QPushButton* timecodeReadout() const { return readout_; }
    QLineEdit* timecodeInput() const { return input_; }
    QLabel* durationLabel() const { return durationLabel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshTime();
    void startEditing();
    void submitTimecode();
    void stopEditing();
    void applyFonts();

    PlaybackClock& clock_;
    double duration_;
    std::function<void(double)> onSeek_;
    ScrubBar* scrubBar_;
    QStackedWidget* timecode_;
    QPushButton* readout_;
    QLineEdit* input_;
    QLabel* separator_;
    QLabel* durationLabel_;
    Platform::Connection textSizeObserver_;
};

} // namespace FramewrightPlayer
