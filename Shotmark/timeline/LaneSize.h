#pragma once

namespace Shotmark {

// A distance on the timeline lane, in points; a gesture's translation.
struct LaneSize {
    double width = 0.0;
    double height = 0.0;

    bool operator==(const LaneSize&) const = default;
};

} // namespace Shotmark
