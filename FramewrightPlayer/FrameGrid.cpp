#include "FramewrightPlayer/FrameGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace FramewrightPlayer {

namespace {

constexpr double defaultFps = 25.0;

// Halves away from zero, pinned to the range of a signed 64-bit integer (0 for not-a-number).
std::int64_t roundedToInt64(double value) {
    if (std::isnan(value)) return 0;
    constexpr double limit = 9.2e18;
    if (value >= limit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -limit) return std::numeric_limits<std::int64_t>::min();
    return std::llround(value);
}

} // namespace

FrameGrid FrameGrid::forMedia(std::optional<double> fps, std::optional<std::int32_t> videoTimescale) {
    const double rate = fps && *fps > 0 && std::isfinite(*fps) ? *fps : defaultFps;
    FrameGrid grid;
    if (videoTimescale && *videoTimescale >= 1) {
        grid.timescale = *videoTimescale;
    } else {
        const double scaled = std::trunc(rate * 1000.0);
        grid.timescale = scaled >= std::numeric_limits<std::int32_t>::max()
                             ? std::numeric_limits<std::int32_t>::max()
                             : std::max<std::int32_t>(1, static_cast<std::int32_t>(scaled));
    }
    grid.frameDurationTicks = std::max<std::int64_t>(1, roundedToInt64(grid.timescale / rate));
    return grid;
}

std::int64_t FrameGrid::alignedTicks(double seconds) const {
    const std::int64_t frames = roundedToInt64(seconds * timescale / static_cast<double>(frameDurationTicks));
    const double ticks = static_cast<double>(frames) * static_cast<double>(frameDurationTicks);
    if (std::abs(ticks) >= 9.2e18) return frames < 0 ? std::numeric_limits<std::int64_t>::min()
                                                     : std::numeric_limits<std::int64_t>::max();
    return frames * frameDurationTicks;
}

double FrameGrid::alignedSeconds(double seconds) const {
    return static_cast<double>(alignedTicks(seconds)) / static_cast<double>(timescale);
}

double FrameGrid::frameDuration() const {
    return static_cast<double>(frameDurationTicks) / static_cast<double>(timescale);
}

} // namespace FramewrightPlayer
