/*
 * Bisects a sorted list of finite times to find the cuts around a given time.
 */
#include "Shotmark/norms/SortedCutPoints.h"

#include <algorithm>
#include <cmath>

namespace Shotmark {

SortedCutPoints::SortedCutPoints(std::vector<double> cutPoints) : cuts_(std::move(cutPoints)) {
    // Has to precede the sort: a NaN breaks the strict ordering that std::sort and the later
    // bisection rely on.
    std::erase_if(cuts_, [](double cut) { return !std::isfinite(cut); });
    std::sort(cuts_.begin(), cuts_.end());
}

std::optional<double> SortedCutPoints::distanceToNearest(double time) const {
    if (cuts_.empty()) return std::nullopt;
    const auto [before, after] = around(time);
    double distance = INFINITY;
    if (after) distance = std::fabs(time - *after);
    if (before) distance = std::min(distance, std::fabs(time - *before));
    return distance;
}

SortedCutPoints::Around SortedCutPoints::around(double time) const {
    // With cuts 1, 4 and 9, time 4 gives before 1 and after 4, hence distance 0.
    const auto first = std::lower_bound(cuts_.begin(), cuts_.end(), time);
    Around result;
    if (first != cuts_.end()) result.after = *first;
    if (first != cuts_.begin()) result.before = *std::prev(first);
    return result;
}

} // namespace Shotmark
