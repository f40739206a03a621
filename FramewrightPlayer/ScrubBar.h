#pragma once

#include <QWidget>

class QVariantAnimation;

#include <functional>
#include <utility>
#include <vector>

namespace FramewrightPlayer {

// A track with the spans of the subtitles, progress and a playhead; dragging anywhere on it seeks
// through `onSeek`, and the end of a drag is told with its last time through `onScrubEnded`. The
// slim look (over a cinema picture) draws a thinner track and no playhead knob.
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
    // Where a span is drawn in a bar `width` wide: at least 2 wide, however short.
    static QRectF spanRect(const Span& span, double duration, double width, double height);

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

    std::function<void(double)> onSeek_;
    std::function<void(double)> onScrubEnded_;
    Look look_;
    std::vector<Span> spans_;
    double duration_ = 0;
    double time_ = 0;
    double scrubTime_ = 0;
    bool isScrubbing_ = false;
    double playheadDiameter_;
    QVariantAnimation* playheadAnimation_;
};

} // namespace FramewrightPlayer
