#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace FramewrightCore {

// The one rate a stream's pictures are timed on, read from their own times: the spacing most neighbouring
// pictures keep, never an average over pauses (a screen recorder writes pictures only while something
// moves, slides fade, a title stands before the video), over pictures a recorder dropped, nor over two
// rates in one file (24 then 30 give one of them). Where a faster spacing holds a fair share of the pictures
// and every picture lies on its grid (25 then 50 a second), that one. A picture stamped a tick after another
// (a muxer's mend of two on one stamp) is no frame. The spacing is measured over every moving picture and
// named as the rate it is: the standard rate the stream states, where its frame lies within what blurs the
// spacing (the clock's rounding, a capture clock's spread, a muxer rounding its times up); else a standard
// rate or one the stream states, the nearest within it (30 a second kept in whole milliseconds is 30, and
// neither 29.97 nor a muxer's average of 29.95; a phone's 30 stamped at capture times is 30).
struct MovingPictureRate {
    // `ticks` rising, each `tick` seconds long; `stated` the rates the stream states. None where no two
    // pictures move.
    static std::optional<double> of(const std::vector<std::int64_t>& ticks, double tick,
                                    const std::vector<double>& stated);
};

} // namespace FramewrightCore
