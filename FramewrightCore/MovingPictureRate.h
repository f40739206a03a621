#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace FramewrightCore {

// The rate of a stream's moving stretches where its pictures pause between them (a screen recorder writes
// pictures only while something moves, slides fade, a title stands before the video): the spacing most of
// its neighbouring pictures keep, never an average over the pauses, nor over pictures a recorder left out.
struct MovingPictureRate {
    // `ticks` rising, each `tick` seconds long; `stated` the rates the stream states, the first that lies
    // within a tick of the pictures' spacing taken as exact (30000/1001 is no rounded 33 ms). None where no
    // two pictures move.
    static std::optional<double> of(const std::vector<std::int64_t>& ticks, double tick,
                                    const std::vector<double>& stated);
};

} // namespace FramewrightCore
