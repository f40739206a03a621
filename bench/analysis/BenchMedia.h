#pragma once

#include <filesystem>
#include <optional>

namespace Bench {

// Benchmark media, made once with the ffmpeg command line and kept in a folder for later runs:
// "$XDG_CACHE_HOME/shotmark/bench-media" (default ~/.cache).
std::filesystem::path benchMediaFolder();
// Two minutes of 1080p25 H.264 test pattern with a stereo AAC tone.
std::optional<std::filesystem::path> twoMinutes1080p(const std::filesystem::path& folder);
// Twenty minutes of PAL DVD: a DVD VOB of MPEG-2 test pattern (a key frame every 12 pictures) with AC-3.
std::optional<std::filesystem::path> twentyMinutesOfDvd(const std::filesystem::path& folder);
// Two hours of small H.264 video with stereo AAC, stream-copied from a one-minute piece.
std::optional<std::filesystem::path> twoHours(const std::filesystem::path& folder);
// A podcast's cover in MP4: one 640x640 H.264 picture over 20 minutes of stereo AAC at 128 kb/s.
std::optional<std::filesystem::path> twentyMinuteCover(const std::filesystem::path& folder);

} // namespace Bench
