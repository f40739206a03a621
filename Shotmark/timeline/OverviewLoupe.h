#pragma once

#include "Shotmark/timeline/TimelineOverview.h"

#include <QWidget>

namespace Shotmark {

// The loupe's panel: 30 seconds of the timeline around a time, magnified from the overview strip
// (waveform, cuts, numbered subtitles, loop, playback position, a centre line and its timecode).
// It lies over the window and lets every pointer event through to what is under it.
class OverviewLoupe final : public QWidget {
public:
    explicit OverviewLoupe(QWidget* window);

    // `position` is the playback position to mark.
    void setContent(const TimelineOverview::State& state, double loupeTime, double position);
    double loupeTime() const { return loupeTime_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintWaveform(QPainter& painter, double start, double end, double pps) const;
    void paintEntries(QPainter& painter, double start, double end, double pps) const;

    TimelineOverview::State state_;
    double loupeTime_ = 0;
    double position_ = 0;
};

} // namespace Shotmark
