#pragma once

#include <filesystem>
#include <optional>

namespace FramewrightPlayer {

// What a player item plays: one local media file, optionally with a separate audio file in place of
// its own sound, one of its own audio tracks, and a time at which the picture ends.
struct MediaSource {
    std::filesystem::path file;
    std::optional<std::filesystem::path> externalAudio;
    // Index among the file's own audio tracks, from 0.
    std::optional<int> audioTrack;
    // Where the item starts, in seconds.
    std::optional<double> startTime;
    // Playback holds here; longer external audio is cut at the picture's end.
    std::optional<double> endTime;

    bool operator==(const MediaSource&) const = default;
};

} // namespace FramewrightPlayer
