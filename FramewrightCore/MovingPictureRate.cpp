#include "FramewrightCore/MovingPictureRate.h"

#include "FramewrightCore/TimingRate.h"

#include <algorithm>
#include <cmath>

namespace FramewrightCore {

namespace {

// The spacings of neighbouring pictures that move, in ticks, rising.
std::vector<std::int64_t> movingSpacings(const std::vector<std::int64_t>& ticks, double tick) {
    std::vector<std::int64_t> spacings;
    for (std::size_t index = 1; index < ticks.size(); ++index) {
        const std::int64_t spacing = ticks[index] - ticks[index - 1];
        if (spacing > 0 && !TimingRate::pauses(static_cast<double>(spacing) * tick))
            spacings.push_back(spacing);
    }
    std::sort(spacings.begin(), spacings.end());
    return spacings;
}

std::int64_t commonest(const std::vector<std::int64_t>& sorted) {
    std::int64_t best = sorted.front();
    std::size_t bestCount = 0;
    for (auto run = sorted.begin(); run != sorted.end();) {
        const auto end = std::upper_bound(run, sorted.end(), *run);
        if (static_cast<std::size_t>(end - run) > bestCount) {
            best = *run;
            bestCount = static_cast<std::size_t>(end - run);
        }
        run = end;
    }
    return best;
}

// The mean of the spacings within a tick of the commonest one: a coarse clock (Matroska's milliseconds)
// rounds each spacing of 1/30 s to 33 or 34 ticks.
double commonSpacing(const std::vector<std::int64_t>& sorted, double tick) {
    const std::int64_t common = commonest(sorted);
    double sum = 0;
    std::size_t count = 0;
    for (const std::int64_t spacing : sorted)
        if (std::abs(spacing - common) <= 1) {
            sum += static_cast<double>(spacing);
            ++count;
        }
    return sum / static_cast<double>(count) * tick;
}

} // namespace

std::optional<double> MovingPictureRate::of(const std::vector<std::int64_t>& ticks, double tick,
                                            const std::vector<double>& stated) {
    if (!(tick > 0)) return std::nullopt;
    const auto spacings = movingSpacings(ticks, tick);
    if (spacings.empty()) return std::nullopt;
    const double spacing = commonSpacing(spacings, tick);
    for (const double rate : stated)
        if (rate > 0 && std::isfinite(rate) && std::abs(1 / rate - spacing) <= tick) return rate;
    return 1 / spacing;
}

} // namespace FramewrightCore
