#pragma once

namespace FramewrightCore {

// The whole steps that a timecode text counts: milliseconds, frames, frames within each real second
// of a media time line, or the 4 ms ticks of DCP. A time falls on the step its text rounds it to, so
// that a writer can tell when two times print the same and move one by whole steps. Negative and
// not-a-number times fall on step 0.
class TimeGrid {
public:
    // "HH:MM:SS,mmm" and "HH:MM:SS.mmm".
    static TimeGrid milliseconds();
    // Frames counted from zero, each labelled second holding round(rate) of them. A rate below 1 or
    // not finite counts as 1.
    static TimeGrid frames(double frameRate);
    // The frames of the rest of each real second, counted at `frameRate`; a count that rounds up to a
    // whole second carries into the seconds.
    static TimeGrid mediaFrames(double frameRate);
    // Ticks of 4 ms within each second, at most 249: a fraction never carries into the seconds.
    static TimeGrid dcpTicks();

    // The step a time prints as, counted from zero.
    long long stepOf(double seconds) const;
    // A time that prints as `step`.
    double timeOf(long long step) const;
    // How many steps make one second of the text's label.
    long long stepsPerLabelledSecond() const { return stepsPerLabelledSecond_; }

    // The end a writer prints for a span: `end` itself, unless the span is not empty but its end
    // prints no later than its begin; then the step after the begin's, so that no reader finds the
    // span empty.
    double separatedEnd(double begin, double end) const;

private:
    enum class Counting { fromZero, withinEachSecond, withinEachSecondCapped };

    TimeGrid(Counting counting, double stepsPerSecond, long long stepsPerLabelledSecond)
        : counting_(counting), stepsPerSecond_(stepsPerSecond),
          stepsPerLabelledSecond_(stepsPerLabelledSecond) {}

    Counting counting_;
    double stepsPerSecond_;
    long long stepsPerLabelledSecond_;
};

} // namespace FramewrightCore
