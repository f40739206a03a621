/*
 * Keeps a running maximum of end times for each screen half, walking forward from the last point
 * when it can.
 */
#include "Shotmark/norms/EarlierEnds.h"

#include <algorithm>

namespace Shotmark {

void EarlierEnds::moveTo(std::size_t index) {
    if (index < point_) {
        point_ = 0;
        bottom_.reset();
        top_.reset();
    }
    for (; point_ < index; ++point_) {
        const auto& entry = entries_[point_];
        auto& latest = entry.isTopPlaced() ? top_ : bottom_;
        // A long early subtitle can outlast later ones.
        latest = std::max(latest.value_or(entry.timeEnd), entry.timeEnd);
    }
}

} // namespace Shotmark
