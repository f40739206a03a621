#pragma once

#include <optional>
#include <vector>

namespace Shotmark {

// The project's cut points in ascending order, for one validation pass or one timeline drag: the
// project keeps them unsorted, and the cut-safety check and the drag's snapping bisect them for
// every subtitle edge. Any other list of times to bisect works the same way.
class SortedCutPoints {
public:
    SortedCutPoints() = default;
    // Sorts a copy; times that are not finite are left out.
    explicit SortedCutPoints(std::vector<double> cutPoints);

    bool empty() const { return cuts_.empty(); }
    const std::vector<double>& times() const { return cuts_; }
    // Distance in seconds from `time` to the nearest cut; none without cuts.
    std::optional<double> distanceToNearest(double time) const;

    // The latest cut before `time` and the earliest at or after it.
    struct Around {
        std::optional<double> before;
        std::optional<double> after;
    };
    Around around(double time) const;

private:
    std::vector<double> cuts_;
};

} // namespace Shotmark
