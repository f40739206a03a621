#pragma once

#include <algorithm>

namespace Shotmark {

// A rectangle on the timeline lane, in points from its top-left corner.
struct LaneRect {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    bool intersects(const LaneRect& other) const {
        return std::max(x, other.x) < std::min(x + width, other.x + other.width) &&
               std::max(y, other.y) < std::min(y + height, other.y + other.height);
    }
    bool operator==(const LaneRect&) const = default;
};

} // namespace Shotmark
