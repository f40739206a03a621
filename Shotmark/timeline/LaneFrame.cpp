/*
 * Lets the painters read a frame without null checks, by falling back to an empty snapshot or
 * default norms, and turns the picture's edges into seconds, dividing by a scale that must not be
 * zero.
 */
#include "Shotmark/timeline/LaneFrame.h"

namespace Shotmark {

const TimelineSnapshot& LaneFrame::snapshot() const {
    static const TimelineSnapshot empty;
    return data != nullptr ? *data : empty;
}

const ATAAProfile& LaneFrame::norms() const {
    static const ATAAProfile standard;
    return profile != nullptr ? *profile : standard;
}

std::pair<double, double> LaneFrame::visibleSeconds(double margin) const {
    const double from = scrollOffset / pixelsPerSecond - margin;
    return {from, (scrollOffset + width) / pixelsPerSecond + margin};
}

} // namespace Shotmark
