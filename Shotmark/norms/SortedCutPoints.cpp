#include "Shotmark/norms/SortedCutPoints.h"

#include <algorithm>
#include <cmath>

namespace Shotmark {

SortedCutPoints::SortedCutPoints(std::vector<double> cutPoints) : cuts_(std::move(cutPoints)) {
    std::erase_if(cuts_, [](double cut) { return !std::isfinite(cut); });
    std::sort(cuts_.begin(), cuts_.end());
}

std::optional<double> SortedCutPoints::distanceToNearest(double time) const {
    if (cuts_.empty()) return std::nullopt;
    const auto after = std::lower_bound(cuts_.begin(), cuts_.end(), time);
    double distance = INFINITY;
    if (after != cuts_.end()) distance = std::fabs(time - *after);
    if (after != cuts_.begin()) distance = std::min(distance, std::fabs(time - *std::prev(after)));
    return distance;
}

} // namespace Shotmark
