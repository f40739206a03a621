/*
 * Keeps the stretches between pictures that TimingRate counts as pauses, and finds the one around
 * a given time by binary search.
 */
#include "FramewrightCore/PicturePauses.h"

#include "FramewrightCore/TimingRate.h"

#include <algorithm>

namespace FramewrightCore {

// `pictureTimes` must rise: the search needs the pauses sorted by start.
PicturePauses::PicturePauses(const std::vector<double>& pictureTimes, double end) {
    for (std::size_t index = 0; index < pictureTimes.size(); ++index) {
        const double from = pictureTimes[index];
        const double until = index + 1 < pictureTimes.size() ? pictureTimes[index + 1] : end;
        if (TimingRate::pauses(until - from)) pauses_.push_back({from, until});
    }
}

std::optional<PicturePauses::Pause> PicturePauses::around(double seconds) const {
    const auto after = std::upper_bound(pauses_.begin(), pauses_.end(), seconds,
                                        [](double time, const Pause& pause) { return time < pause.from; });
    // Only the last pause starting at or before `seconds` can hold it; in one from 2 to 5, 2 is
    // inside and 5 is not.
    if (after == pauses_.begin()) return std::nullopt;
    const Pause& pause = *std::prev(after);
    return seconds < pause.until ? std::optional(pause) : std::nullopt;
}

} // namespace FramewrightCore
