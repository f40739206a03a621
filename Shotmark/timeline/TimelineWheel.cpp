/*
 * Turns one wheel event into exactly one kind of change, tested in order: zoom, gain, then
 * scrolling. A held modifier consumes the event even when the movement is too small to act on, so
 * it never falls through to a scroll.
 */
#include "Shotmark/timeline/TimelineWheel.h"

#include "Shotmark/timeline/PlaybackRef.h"
#include "Shotmark/timeline/TimelineLayoutState.h"

#include <algorithm>
#include <cmath>

namespace Shotmark::TimelineWheel {

namespace {

constexpr double tickThreshold = 0.5;
constexpr double zoomOutFactor = 0.87;
constexpr double zoomInFactor = 1.15;
constexpr double gainStep = 0.2;
constexpr double wheelScrollStep = 40;

} // namespace

void handle(const TimelineWheelEvent& event, TimelineLayoutState& layout, double& waveformGain) {
    const bool isTick = std::abs(event.dy) > tickThreshold;
    if (event.zoomModifier) {
        if (isTick)
            layout.setZoom(event.dy > 0 ? zoomOutFactor : zoomInFactor,
                           TimelineLayoutState::playheadFraction * layout.viewWidth());
        return;
    }
    if (event.gainModifier) {
        if (isTick)
            waveformGain = std::clamp(waveformGain + (event.dy > 0 ? -gainStep : gainStep), minGain, maxGain);
        return;
    }
    // A gesture scrolls by its horizontal delta even if it is mostly vertical. Without a phase,
    // equal deltas go to the fixed 40-point step below.
    if (event.hasPhase || std::abs(event.dy) < std::abs(event.dx)) {
        layout.setScrollOffset(clampedScroll(layout, layout.scrollOffset() - event.dx));
        return;
    }
    if (isTick)
        layout.setScrollOffset(clampedScroll(
            layout, layout.scrollOffset() + (event.dy > 0 ? -wheelScrollStep : wheelScrollStep)));
}

} // namespace Shotmark::TimelineWheel
