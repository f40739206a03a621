#include "Shotmark/export/MovieTiming.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Shotmark {

namespace {

constexpr int ticksPerFrame = 1000;

// How far from a frame a picture may lie and still be on it: what the source's clock rounds (Matroska
// keeps milliseconds).
double tolerance(FrameRate rate, double tick) {
    return std::min(std::max(tick, 0.001), rate.frameTime(1) / 4);
}

// Whether picture n lies on frame n of `rate` counted from the first picture.
bool holdsOneForOne(const std::vector<double>& pictureTimes, FrameRate rate, double tolerance) {
    for (std::size_t index = 0; index < pictureTimes.size(); ++index)
        if (std::fabs(pictureTimes[index] - pictureTimes.front() -
                      rate.frameTime(static_cast<std::int64_t>(index))) > tolerance)
            return false;
    return true;
}

// Whether every picture lies on a frame of `rate` counted from the first, each on a later frame than the one
// before it.
bool liesOnFrames(const std::vector<double>& pictureTimes, FrameRate rate, double tolerance) {
    std::int64_t previous = -1;
    for (const double time : pictureTimes) {
        const double sinceFirst = time - pictureTimes.front();
        const std::int64_t frame = rate.nearestFrame(sinceFirst);
        if (frame <= previous || std::fabs(sinceFirst - rate.frameTime(frame)) > tolerance) return false;
        previous = frame;
    }
    return true;
}

MovieTiming steady(FrameRate rate, double first, double tolerance) {
    const std::int64_t frame = rate.nearestFrame(first);
    if (std::fabs(first - rate.frameTime(frame)) <= tolerance)
        return {rate, rate.denominator, rate.numerator, rate.frameTime(frame), frame, 1};
    // Off those frames: a finer clock, on which the first picture and every later frame fall.
    if (rate.numerator > std::numeric_limits<int>::max() / ticksPerFrame) return {};
    const int denominator = rate.numerator * ticksPerFrame;
    return {rate,
            rate.denominator,
            denominator,
            first,
            std::llround(first * denominator / rate.denominator),
            ticksPerFrame};
}

// The first of `rates` on which `fits` finds the pictures, to what the source's `tick` rounds, steady from
// a first picture at `first` seconds of the movie.
template <class Fits>
std::optional<MovieTiming> firstSteady(const std::vector<FrameRate>& rates, double tick, double first,
                                       Fits fits) {
    for (const FrameRate rate : rates) {
        const double allowed = tolerance(rate, tick);
        if (!fits(rate, allowed)) continue;
        const MovieTiming timing = steady(rate, first, allowed);
        if (timing.frameTicks > 0) return timing;
    }
    return std::nullopt;
}

} // namespace

MovieTiming MovieTiming::choose(const std::vector<double>& pictureTimes, const std::vector<FrameRate>& rates,
                                int tickNumerator, int tickDenominator) {
    const double tick = static_cast<double>(tickNumerator) / tickDenominator;
    if (!pictureTimes.empty())
        if (const auto timing =
                firstSteady(rates, tick, pictureTimes.front(), [&](FrameRate rate, double allowed) {
                    return holdsOneForOne(pictureTimes, rate, allowed);
                }))
            return *timing;
    return {rates.front(), tickNumerator, tickDenominator};
}

MovieTiming MovieTiming::acrossPauses(const std::vector<double>& sourceTimes, double movieStart,
                                      const std::vector<FrameRate>& rates, int tickNumerator,
                                      int tickDenominator) {
    const double tick = static_cast<double>(tickNumerator) / tickDenominator;
    if (!sourceTimes.empty())
        if (const auto timing = firstSteady(
                rates, tick, sourceTimes.front() - movieStart,
                [&](FrameRate rate, double allowed) { return liesOnFrames(sourceTimes, rate, allowed); }))
            return *timing;
    // An average over the pauses is the slowest of the rates stated: never the one to hold a pause on.
    const auto fastest = std::max_element(rates.begin(), rates.end(),
                                          [](FrameRate a, FrameRate b) { return a.value() < b.value(); });
    return {*fastest, tickNumerator, tickDenominator};
}

MovieTiming MovieTiming::everyFrame(FrameRate rate) {
    return {rate, rate.denominator, rate.numerator, 0, 0, 1};
}

std::int64_t MovieTiming::frameStep() const {
    if (frameTicks > 0) return frameTicks;
    return std::max<std::int64_t>(std::llround(rate.frameTime(1) * timeBaseDenominator / timeBaseNumerator),
                                  1);
}

std::int64_t MovieTiming::timestamp(double seconds) const {
    if (frameTicks == 0) return std::llround(seconds * timeBaseDenominator / timeBaseNumerator);
    return firstTimestamp + rate.nearestFrame(seconds - firstSeconds) * frameTicks;
}

double MovieTiming::seconds(std::int64_t timestamp) const {
    return static_cast<double>(timestamp) * timeBaseNumerator / timeBaseDenominator;
}

} // namespace Shotmark
