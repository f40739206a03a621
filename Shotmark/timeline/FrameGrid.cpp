/*
 * Converts times to frame numbers by scaling with a usable rate and rounding.
 */
#include "Shotmark/timeline/FrameGrid.h"
#include "Shotmark/timeline/TimelineFrameRate.h"

#include <cmath>

namespace Shotmark {

namespace {
constexpr double frameNoise = 1e-6;
}

FrameGrid::FrameGrid(double fps) : fps_(TimelineFrameRate::usable(fps)) {}

double FrameGrid::nearestFrame(double time) const {
    return std::round(time * fps_);
}

double FrameGrid::frameAtOrAfter(double time) const {
    // At 25 fps, 3.0000000001 s is 75.0000000025 frames; less the allowance, it rounds up to 75,
    // not 76.
    return std::ceil(time * fps_ - frameNoise);
}

double FrameGrid::frameAtOrBefore(double time) const {
    return std::floor(time * fps_ + frameNoise);
}

} // namespace Shotmark
