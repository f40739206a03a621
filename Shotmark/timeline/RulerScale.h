#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Shotmark {

// The tick spacing of the time ruler for a zoom: labelled major ticks on round times (fractions of a
// second, seconds, minutes, hours, days) that stand a label's width apart at any zoom, minor ticks
// that divide them, and one tick per video frame where frames stand at least 6 points apart.
struct RulerScale {
    // The width in points of a label's text.
    using LabelWidth = std::function<double(const std::string&)>;

    double minorStep = 1.0;
    double majorStep = 5.0;
    // Decimals of the second that the labels show: 0 from whole seconds on.
    int labelDecimals = 0;
    // One minor tick per frame, every half-second frame taller.
    bool frameMode = false;
    // The frame rate the frame ticks count in: at least 1 fps.
    double fps = 1.0;

    // The scale for `pixelsPerSecond` whose labels, none later than `latestTime`, fit between the
    // major ticks. A scale of the largest steps when `pixelsPerSecond` is not a positive number.
    static RulerScale choose(double pixelsPerSecond, double fps, double latestTime,
                             const LabelWidth& labelWidth);

    // Whether frame `frame` lies half a second into its second.
    bool isHalfSecondFrame(std::int64_t frame) const;
    // The label of a major tick: "MM:SS", from one hour on "HH:MM:SS", followed by the decimals of
    // the second (".5", ".25") when the steps are fractions of a second; times before 0 read 00:00.
    std::string label(double seconds) const;

    // Labels start this far after their tick.
    static constexpr double labelInset = 4.0;
    // The least room between a label's end and the next major tick.
    static constexpr double labelGap = 8.0;
    // Major ticks stand at least this far apart, even where labels are short.
    static constexpr double comfortableLabelSpacing = 72.0;
    // Fractions of a second are labelled only once a second is wider than this.
    static constexpr double widestWholeSecond = 240.0;
    // Frame ticks closer than this give way to the minor ticks of the step.
    static constexpr double minimumFrameTickSpacing = 6.0;
};

} // namespace Shotmark
