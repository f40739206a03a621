#pragma once

namespace Shotmark {

// A location on the timeline lane, in points from its top-left corner.
struct LanePoint {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const LanePoint&) const = default;
};

} // namespace Shotmark
