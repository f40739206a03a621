#pragma once

namespace Shotmark {

class TimelineLayoutState;

// Where the timeline scroll bar's thumb sits in a track of `trackWidth` points, and which scroll
// offset a drag or a click there asks for.
struct TimelineScrollBarGeometry {
    static constexpr double minThumbWidth = 24;

    TimelineScrollBarGeometry(const TimelineLayoutState& layout, double trackWidth, double drawnOffset);

    double trackWidth = 0;
    double thumbWidth = 0;
    double thumbX = 0;
    bool scrollable = false;
    // canvasWidth − viewWidth, at least 1.
    double range = 1;
    double canvasWidth = 0;
    double viewWidth = 0;

    // The offset that puts the thumb's centre under `x`, within [0, range].
    double dragOffset(double x) const;
    // The offset that brings the canvas place under `x` to the middle of the view, within [0, range].
    double clickOffset(double x) const;
};

} // namespace Shotmark
