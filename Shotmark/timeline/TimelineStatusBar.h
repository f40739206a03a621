#pragma once

#include "Shotmark/timeline/PlaybackRef.h"

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

namespace Shotmark {

class TimelineLayoutState;

// The line under the timeline: playhead and media timecodes, subtitle, selection and word counts,
// the visible span and the frame rate. While playing, its timecode runs from the playback anchor.
class TimelineStatusBar : public QWidget {
public:
    struct State {
        double currentTime = 0;
        double duration = 0;
        double fps = 25;
        long long entryCount = 0;
        long long selectedCount = 0;
        long long wordCount = 0;
        bool isPlaying = false;
        std::optional<FramewrightCore::LoopRegion> loopRegion = std::nullopt;
        bool isLooping = false;
    };

    struct Readout {
        QString timecode;
        QString durationTimecode;
        QString subtitles;
        QString words;
        QString visibleSpan;
        QString frameRate;
    };

    static constexpr double height = 16;

    TimelineStatusBar(const TimelineLayoutState& layout, const PlaybackRef& playRef,
                      QWidget* parent = nullptr);

    void setState(const State& state);
    // Recomputes the texts at media-clock time `now`.
    void refresh(double now);

    static Readout readout(const State& state, const TimelineLayoutState& layout, const PlaybackRef& playRef,
                           double now);
    static double displayedTime(const State& state, const PlaybackRef& playRef, double now);

private:
    QLabel* addLabel(const char* name, bool faint);

    const TimelineLayoutState& layout_;
    const PlaybackRef& playRef_;
    State state_;
    QLabel* timecode_;
    QLabel* duration_;
    QLabel* subtitles_;
    QLabel* words_;
    QLabel* span_;
    QLabel* frameRate_;
};

} // namespace Shotmark
