#pragma once

#include "FramewrightPlayer/SpanColumns.h"

#include <QWidget>

class QPainter;
class QVariantAnimation;

#include <functional>
#include <utility>
#include <vector>

namespace FramewrightPlayer {

// A track with the spans of the subtitles, progress and a playhead; dragging anywhere on it seeks
// through `onSeek`, and the end of a drag is told with its last time through `onScrubEnded`. The
// slim look (over a cinema picture) draws a thinner track and no playhead knob. The spans are drawn
// by device pixel column, gathered once per change of the spans, the duration or the width, so a
// frame costs what the bar is wide, however many subtitles there are.
class ScrubBar : public QWidget {
    Q_OBJECT

public:
    enum class Look { standard, slim };
    // Start and end times in seconds.
    using Span = std::pair<double, double>;

    explicit ScrubBar(std::function<void(double)> onSeek, QWidget* parent = nullptr,
                      Look look = Look::standard);

    void setOnScrubEnded(std::function<void(double)> onScrubEnded) {
        onScrubEnded_ = std::move(onScrubEnded);
    }
    void setSpans(std::vector<Span> spans);
    const std::vector<Span>& spans() const { return spans_; }
    void setDuration(double seconds);
    // The time shown while no drag is under way.
    void setTime(double seconds);
    // The drag's time while scrubbing, else the time given by setTime().
    double displayedTime() const { return isScrubbing_ ? scrubTime_ : time_; }
    bool isScrubbing() const { return isScrubbing_; }
    // The media time under a pointer at `x` of the bar's width, within 0 and the duration.
    double timeAt(double x) const;

signals:
    void scrubbingChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void dragTo(double x);
    void setScrubbing(bool scrubbing);
    // The spans' runs of device pixel columns along the track, gathered again only when what they
    // depend on changed.
    const std::vector<SpanColumns::Run>& spanRuns(int columns, int shortestColumns);
    void drawSpans(QPainter& painter);

    std::function<void(double)> onSeek_;
    std::function<void(double)> onScrubEnded_;
    Look look_;
    std::vector<Span> spans_;
    std::vector<SpanColumns::Run> spanRuns_;
    // What spanRuns_ was gathered for; columns below 0 when it must be gathered again.
    int spanRunColumns_ = -1;
    int spanRunShortest_ = 0;
    double duration_ = 0;
    double time_ = 0;
    double scrubTime_ = 0;
    bool isScrubbing_ = false;
    double playheadDiameter_;
    QVariantAnimation* playheadAnimation_;
};

} // namespace FramewrightPlayer
