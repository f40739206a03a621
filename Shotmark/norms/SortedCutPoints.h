#pragma once

#include <optional>
#include <vector>

namespace Shotmark {

// The project's cut points in ascending order, for one validation pass: the project keeps them
// unsorted, and the cut-safety check bisects them for every subtitle edge.
class SortedCutPoints {
public:
    SortedCutPoints() = default;
    // Sorts a copy; times that are not finite are left out.
    explicit SortedCutPoints(std::vector<double> cutPoints);

    bool empty() const { return cuts_.empty(); }
    const std::vector<double>& times() const { return cuts_; }
    // Distance in seconds from `time` to the nearest cut; none without cuts.
    std::optional<double> distanceToNearest(double time) const;

private:
    std::vector<double> cuts_;
};

} // namespace Shotmark
