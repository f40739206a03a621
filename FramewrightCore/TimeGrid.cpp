/*
 * Turns seconds into whole step counts and back, under the counting that the factory functions
 * choose. stepOf either rounds the whole time at once or splits off the whole seconds and rounds
 * only the rest, and timeOf undoes the same numbering. separatedEnd relies on both, so a change to
 * one direction must be matched in the other.
 */
#include "FramewrightCore/TimeGrid.h"

#include <algorithm>
#include <cmath>

namespace FramewrightCore {

namespace {

// Counts beyond this have no defined text; capping keeps the integer arithmetic defined.
constexpr double largestCount = 4.0e18;

double clampedTime(double seconds) {
    return seconds >= 0 ? seconds : 0.0;
}

long long nearestCount(double value) {
    return value < largestCount ? std::llround(value) : static_cast<long long>(largestCount);
}

long long truncatedCount(double value) {
    return value < largestCount ? static_cast<long long>(value) : static_cast<long long>(largestCount);
}

double usableRate(double frameRate) {
    return std::isfinite(frameRate) && frameRate >= 1.0 ? frameRate : 1.0;
}

} // namespace

TimeGrid TimeGrid::milliseconds() {
    return {Counting::fromZero, 1000.0, 1000};
}

TimeGrid TimeGrid::frames(double frameRate) {
    const double rate = usableRate(frameRate);
    // At 29.97 the steps advance 29.97 a real second while 30 fill a labelled one, so the labels
    // fall slowly behind real time.
    return {Counting::fromZero, rate, nearestCount(rate)};
}

TimeGrid TimeGrid::mediaFrames(double frameRate) {
    const double rate = usableRate(frameRate);
    return {Counting::withinEachSecond, rate, nearestCount(rate)};
}

TimeGrid TimeGrid::dcpTicks() {
    return {Counting::withinEachSecondCapped, 250.0, 250};
}

long long TimeGrid::stepOf(double seconds) const {
    const double time = clampedTime(seconds);
    if (counting_ == Counting::fromZero) return nearestCount(time * stepsPerSecond_);
    // Capped so that the step count stays within the largest count.
    const long long wholeSeconds =
        std::min(truncatedCount(time), truncatedCount(largestCount) / stepsPerLabelledSecond_ - 1);
    // Infinity less its own floor is not a number, which nearestCount would turn into the largest
    // count.
    const double fraction = std::isfinite(time) ? time - std::floor(time) : 0.0;
    const long long steps = nearestCount(fraction * stepsPerSecond_);
    if (steps < stepsPerLabelledSecond_) return wholeSeconds * stepsPerLabelledSecond_ + steps;
    // 0.999 s gives 249.75 ticks, rounded to 250, and is held at tick 249 of the same second.
    if (counting_ == Counting::withinEachSecondCapped)
        return wholeSeconds * stepsPerLabelledSecond_ + stepsPerLabelledSecond_ - 1;
    // At 23.976, 1.99 s leaves 0.99 * 23.976 = 23.74, rounded to 24: the labelled second is full,
    // so the step is 48.
    return (wholeSeconds + 1) * stepsPerLabelledSecond_;
}

double TimeGrid::timeOf(long long step) const {
    if (counting_ == Counting::fromZero) return static_cast<double>(step) / stepsPerSecond_;
    return static_cast<double>(step / stepsPerLabelledSecond_) +
           static_cast<double>(step % stepsPerLabelledSecond_) / stepsPerSecond_;
}

double TimeGrid::separatedEnd(double begin, double end) const {
    const long long first = stepOf(begin);
    // Written so that an end that is not a number also comes back unchanged.
    if (!(end > begin) || stepOf(end) > first) return end;
    return timeOf(first + 1);
}

} // namespace FramewrightCore
