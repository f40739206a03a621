#pragma once

#include <cmath>

namespace Shotmark {

// Frame rates as the timeline uses them. Shared with the timeline's drag engine.
namespace TimelineFrameRate {

// A rate below 1 fps (or not a number) counts as 1, so a frame never lasts more than a second and
// nothing divides by zero.
inline double usable(double fps) {
    return std::isfinite(fps) && fps > 1.0 ? fps : 1.0;
}

inline double frameDuration(double fps) {
    return 1.0 / usable(fps);
}

} // namespace TimelineFrameRate

} // namespace Shotmark
