#pragma once

#include <QWidget>

class QVariantAnimation;

#include <functional>

namespace FramewrightPlayer {

// A track with progress and a playhead; dragging anywhere on it seeks through `onSeek`.
class ScrubBar : public QWidget {
    Q_OBJECT

public:
    explicit ScrubBar(std::function<void(double)> onSeek, QWidget* parent = nullptr);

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

    std::function<void(double)> onSeek_;
    double duration_ = 0;
    double time_ = 0;
    double scrubTime_ = 0;
    bool isScrubbing_ = false;
    double playheadDiameter_;
    QVariantAnimation* playheadAnimation_;
};

} // namespace FramewrightPlayer
