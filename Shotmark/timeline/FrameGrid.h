#pragma once

#include <cstdint>

namespace Shotmark {

// The frames of a frame rate, for putting times on whole frames. The rate is the timeline's usable
// rate (at least 1 fps), so no time derived from it can become infinite or NaN.
// Rounding up and down forgives a millionth of a frame: a time computed as n / fps must count as
// frame n even when the division left it a hair above or below.
class FrameGrid {
public:
    explicit FrameGrid(double fps);

    double fps() const { return fps_; }
    double frameDuration() const { return 1.0 / fps_; }

    // Frame numbers of a time: nearest (halves away from zero), next at or above, next at or below.
    double nearestFrame(double time) const;
    double frameAtOrAfter(double time) const;
    double frameAtOrBefore(double time) const;

    double timeOfFrame(double frame) const { return frame / fps_; }
    // The time taken to the nearest whole frame.
    double nearest(double time) const { return timeOfFrame(nearestFrame(time)); }

private:
    double fps_;
};

} // namespace Shotmark
