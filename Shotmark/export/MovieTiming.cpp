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

// `rate` steady from a first picture at `first` seconds of the movie, where `fits` finds the pictures on its
// frames to what the source's `tick` rounds.
template <class Fits>
std::optional<MovieTiming> steadyWhere(FrameRate rate, double tick, double first, Fits fits) {
    const double allowed = tolerance(rate, tick);
    if (!fits(allowed)) return std::nullopt;
    const MovieTiming timing = steady(rate, first, allowed);
    if (!timing.steady()) return std::nullopt;
    return timing;
}

} // namespace

MovieTiming MovieTiming::choose(const std::vector<double>& pictureTimes, const std::vector<FrameRate>& rates,
                                int tickNumerator, int tickDenominator) {
    const double tick = static_cast<double>(tickNumerator) / tickDenominator;
    if (!pictureTimes.empty())
        for (const FrameRate rate : rates)
            if (const auto timing = steadyWhere(rate, tick, pictureTimes.front(), [&](double allowed) {
                    return holdsOneForOne(pictureTimes, rate, allowed);
                }))
                return *timing;
    return {rates.front(), tickNumerator, tickDenominator};
}

MovieTiming MovieTiming::acrossPauses(const std::vector<double>& sourceTimes, double movieStart,
                                      const std::vector<FrameRate>& rates, int tickNumerator,
                                      int tickDenominator) {
    for (const FrameRate rate : rates)
        if (const auto timing = onRate(sourceTimes, movieStart, rate, tickNumerator, tickDenominator))
            return *timing;
    // An average over the pauses is the slowest of the rates stated: never the one to hold a pause on.
    const auto fastest = std::max_element(rates.begin(), rates.end(),
                                          [](FrameRate a, FrameRate b) { return a.value() < b.value(); });
    return {*fastest, tickNumerator, tickDenominator};
}

std::optional<MovieTiming> MovieTiming::onRate(const std::vector<double>& sourceTimes, double movieStart,
                                               FrameRate rate, int tickNumerator, int tickDenominator) {
    if (sourceTimes.empty()) return std::nullopt;
    return steadyWhere(rate, static_cast<double>(tickNumerator) / tickDenominator,
                       sourceTimes.front() - movieStart,
                       [&](double allowed) { return liesOnFrames(sourceTimes, rate, allowed); });
}

MovieTiming MovieTiming::everyFrame(FrameRate rate) {
    return {rate, rate.denominator, rate.numerator, 0, 0, 1};
}

std::int64_t MovieTiming::frameStep() const {
    if (frameTicks > 0) return frameTicks;
    return std::max<std::int64_t>(std::llround(rate.frameTime(1) * timeBaseDenominator / timeBaseNumerator),
                                  1);
}

std::int64_t MovieTiming::frameAfter(std::int64_t timestamp) const {
    if (!steady()) return timestamp + frameStep();
    const std::int64_t since = timestamp - firstTimestamp;
    const std::int64_t framesBefore = since / frameTicks - (since % frameTicks < 0 ? 1 : 0);
    return firstTimestamp + (framesBefore + 1) * frameTicks;
}

std::int64_t MovieTiming::timestamp(double seconds) const {
    if (frameTicks == 0) return std::llround(seconds * timeBaseDenominator / timeBaseNumerator);
    return firstTimestamp + rate.nearestFrame(seconds - firstSeconds) * frameTicks;
}

double MovieTiming::seconds(std::int64_t timestamp) const {
    return static_cast<double>(timestamp) * timeBaseNumerator / timeBaseDenominator;
}

} // namespace Shotmark
