/*
 * Converts a scroll offset into the thumb's place in the track, and a pointer place back into an
 * offset.
 */
#include "Shotmark/timeline/TimelineScrollBarGeometry.h"

#include "Shotmark/timeline/TimelineLayoutState.h"

#include <algorithm>

namespace Shotmark {

TimelineScrollBarGeometry::TimelineScrollBarGeometry(const TimelineLayoutState& layout, double width,
                                                     double drawnOffset)
    : trackWidth(width), canvasWidth(layout.canvasWidth()), viewWidth(layout.viewWidth()) {
    range = std::max(canvasWidth - viewWidth, 1.0);
    scrollable = viewWidth + 1 < canvasWidth;
    const double visible = canvasWidth >= 1 ? viewWidth / canvasWidth : viewWidth;
    // Track 400, canvas 2000 and view 500 give a thumb of 100 and a range of 1500; offset 750 then
    // puts the thumb at 300 × 750 / 1500 = 150.
    thumbWidth = std::max(visible < 1 ? trackWidth * visible : trackWidth, minThumbWidth);
    thumbX = scrollable ? (trackWidth - thumbWidth) * drawnOffset / range : 0;
}

double TimelineScrollBarGeometry::dragOffset(double x) const {
    const double fraction = (x - thumbWidth / 2) / std::max(trackWidth - thumbWidth, 1.0);
    return std::clamp(fraction * range, 0.0, range);
}

double TimelineScrollBarGeometry::clickOffset(double x) const {
    // With those sizes a click at 200 gives 200 / 400 × 2000 − 250 = 750.
    const double target = x / std::max(trackWidth, 1.0) * canvasWidth - 0.5 * viewWidth;
    return std::clamp(target, 0.0, range);
}

} // namespace Shotmark
