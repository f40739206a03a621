#pragma once

#include <filesystem>
#include <optional>
#include <string>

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
// A podcast's cover: one 640x640 picture over 20 minutes of stereo sound at 128 kb/s, as each container's
// makers encode it: "mp4" and "mkv" H.264 and AAC, "webm" VP9 and Opus, "ts" MPEG-2 and MP2.
std::optional<std::filesystem::path> twentyMinuteCover(const std::filesystem::path& folder,
                                                       const std::string& extension);
// A talk that opens on a still title: one 640x360 H.264 picture for ten minutes, then 20 s of 25 fps test
// pattern, stereo AAC under it all, in MP4.
std::optional<std::filesystem::path> tenMinuteTitleThenVideo(const std::filesystem::path& folder);
// `minutes` of 720p25 H.264 at 6 Mb/s with AAC (about 45 MB a minute) in the container of `extension`,
// stream-copied from a minute.
std::optional<std::filesystem::path> minutesOf720p(const std::filesystem::path& folder, int minutes,
                                                   const std::string& extension);

} // namespace Bench
