#pragma once

#include "Shotmark/export/FrameRate.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Shotmark {

// Where each copied picture goes in the movie. Pictures on the frames of one rate (the probe's, or one the
// source states) keep that steady rate, counted in frames when the first picture is on a frame counted
// from zero, else in thousandths of a frame from it; other pictures keep their own times, counted in the
// source's ticks.
struct MovieTiming {
    // The rate the movie states.
    FrameRate rate;
    // The movie's clock, as a fraction of a second.
    int timeBaseNumerator = 1;
    int timeBaseDenominator = 25;
    // On a steady rate: the first picture's time and count, and the count of one frame. 0 keeps each
    // picture's own time.
    double firstSeconds = 0;
    std::int64_t firstTimestamp = 0;
    std::int64_t frameTicks = 0;

    // `pictureTimes` in seconds from the movie's start, in order; `rates` the stated ones, most trusted
    // first, not empty; the source's tick as a fraction of a second.
    static MovieTiming choose(const std::vector<double>& pictureTimes, const std::vector<FrameRate>& rates,
                              int tickNumerator, int tickDenominator);

    // For pictures that pause between moving stretches, the whole source's `sourceTimes` in order, the
    // movie starting at `movieStart` on their clock: the first stated rate on whose frames every picture
    // lies, each on a frame of its own, steady as `choose` makes it (a pause is written on each of its
    // frames); else the pictures keep their own times, in the source's ticks, a frame being one of the
    // fastest rate stated.
    static MovieTiming acrossPauses(const std::vector<double>& sourceTimes, double movieStart,
                                    const std::vector<FrameRate>& rates, int tickNumerator,
                                    int tickDenominator);

    // `rate` steady as `acrossPauses` makes it, where every one of `sourceTimes` lies on a frame of its own
    // of it; none otherwise.
    static std::optional<MovieTiming> onRate(const std::vector<double>& sourceTimes, double movieStart,
                                             FrameRate rate, int tickNumerator, int tickDenominator);

    // Every frame of `rate` from the movie's start, counted in frames.
    static MovieTiming everyFrame(FrameRate rate);

    // Whether the pictures go on the frames of `rate`, rather than at their own times.
    bool steady() const { return frameTicks > 0; }
    // The movie clock's count for one frame of the rate stated.
    std::int64_t frameStep() const;
    // The first count after `timestamp` at which a frame starts: on the frames counted from the first
    // picture where the pictures keep a steady rate, else a frame after it.
    std::int64_t frameAfter(std::int64_t timestamp) const;
    // The movie clock's count for a picture at `seconds` from the movie's start.
    std::int64_t timestamp(double seconds) const;
    double seconds(std::int64_t timestamp) const;
};

} // namespace Shotmark
