#pragma once

#include <cstdint>
#include <string>

namespace Shotmark {

// The tick spacing of the time ruler for a visible span: seconds or half seconds when zoomed out,
// one tick per video frame when frames stand at least 6 points apart, quarter seconds otherwise.
struct RulerScale {
    double minorStep = 1.0;
    double majorStep = 5.0;
    // One minor tick per frame, every half-second frame taller.
    bool frameMode = false;
    // The frame rate the frame ticks count in: at least 1 fps.
    double fps = 1.0;

    static RulerScale choose(double visibleSpan, double fps, double pixelsPerSecond);

    // Whether frame `frame` lies half a second into its second.
    bool isHalfSecondFrame(std::int64_t frame) const;
    // Labels of major ticks: "MM:SS", from one hour on "HH:MM:SS"; times before 0 read 00:00.
    static std::string label(double seconds);
    // Labels are left out when major ticks stand closer than this.
    static constexpr double minimumLabelSpacing = 40.0;
};

} // namespace Shotmark
