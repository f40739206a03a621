#pragma once

namespace Shotmark {

class TimelineLayoutState;

// One wheel or trackpad event over the timeline, in points.
struct TimelineWheelEvent {
    double dx = 0;
    double dy = 0;
    // Ctrl or Shift held.
    bool zoomModifier = false;
    // Alt held.
    bool gainModifier = false;
    // A trackpad gesture is under way.
    bool hasPhase = false;
};

// Zooms around the follow mark, moves the waveform gain or scrolls the layout for one wheel event.
namespace TimelineWheel {

constexpr double minGain = 0.5;
constexpr double maxGain = 8.0;
constexpr double defaultGain = 2.25;

void handle(const TimelineWheelEvent& event, TimelineLayoutState& layout, double& waveformGain);

} // namespace TimelineWheel

} // namespace Shotmark
