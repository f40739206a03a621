#pragma once

#include <cstdint>
#include <optional>

namespace FramewrightPlayer {

// The whole frames of the loaded media: one frame lasts frameDurationTicks / timescale seconds.
// Every time handed to the player (except the passing seeks of a scrub drag) lands on it.
struct FrameGrid {
    std::int32_t timescale = 600;
    std::int64_t frameDurationTicks = 24;

    // 25 frames per second when the media has no rate; the track's own time scale when it has one,
    // else the rate × 1000.
    static FrameGrid forMedia(std::optional<double> fps, std::optional<std::int32_t> videoTimescale);

    // The tick (of `timescale`) of the frame nearest to `seconds`, halves away from zero.
    std::int64_t alignedTicks(double seconds) const;
    double alignedSeconds(double seconds) const;
    double frameDuration() const;

    bool operator==(const FrameGrid&) const = default;
};

} // namespace FramewrightPlayer
