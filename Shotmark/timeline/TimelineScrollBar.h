#pragma once

#include "Shotmark/timeline/PlaybackRef.h"
#include "Shotmark/timeline/ScrollEase.h"
#include "Shotmark/timeline/TimelineScrollBarGeometry.h"

#include <QTimer>
#include <QWidget>

#include <optional>

namespace Shotmark {

class TimelineLayoutState;

// The thin bar under the lane: its thumb shows the visible part of the canvas, dragging it scrolls,
// a click glides the clicked place to the middle; while playing the thumb follows the playhead.
class TimelineScrollBar : public QWidget {
public:
    struct Playback {
        bool isPlaying = false;
        std::optional<FramewrightCore::LoopRegion> loopRegion = std::nullopt;
        bool isLooping = false;
    };

    static constexpr int barHeight = 10;
    static constexpr int inset = 1;

    TimelineScrollBar(TimelineLayoutState& layout, const PlaybackRef& playRef, QWidget* parent = nullptr);

    void setPlayback(const Playback& playback);
    // The offset the thumb shows at media-clock time `now`.
    double drawnOffset(double now) const;
    TimelineScrollBarGeometry geometryAt(double now) const;
    // One frame of the glide after a click, at the shared clock's time; the timer calls it.
    void stepGlide();
    bool isGliding() const { return glide_.has_value(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double trackX(const QMouseEvent* event) const;

    TimelineLayoutState& layout_;
    const PlaybackRef& playRef_;
    Playback playback_;
    // Set while the pointer pressed on the thumb; a move turns the press into a drag.
    std::optional<double> pressX_;
    bool dragging_ = false;
    std::optional<ScrollEase> glide_;
    QTimer glideTimer_;
};

} // namespace Shotmark
