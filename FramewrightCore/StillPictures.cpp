#include "FramewrightCore/StillPictures.h"

#include "FramewrightCore/TimingRate.h"

namespace FramewrightCore {

bool StillPictures::standStill(const std::vector<double>& times, double mediaEnd) {
    // Pictures this far apart, or farther, stand still.
    constexpr double stillSpacing = 1.0 / TimingRate::slowestStill;
    if (times.empty()) return false;
    // A single picture stands still for as long as the media lasts from it.
    if (times.size() == 1) return mediaEnd - times.front() >= stillSpacing;
    for (std::size_t index = 1; index < times.size(); ++index)
        if (times[index] - times[index - 1] < stillSpacing) return false;
    return true;
}

} // namespace FramewrightCore
