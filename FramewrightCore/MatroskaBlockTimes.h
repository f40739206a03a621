#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace FramewrightCore {

// The time of every block of a Matroska or WebM file's first video track, in the file's ticks and in the
// order stored, read from the headers of clusters and blocks with the blocks' contents skipped: the times
// libavformat gives the track's packets, for a small part of the cost of reading them. None where the headers
// alone may not tell them: a block holding several frames (laced), a track whose own scale or delay moves its
// times, a block timed before zero, a block running past the file's end, or a file not laid out as Matroska.
struct MatroskaBlockTimes {
    static std::optional<std::vector<std::int64_t>> ofTheFirstVideoTrack(const std::filesystem::path& file);
};

} // namespace FramewrightCore
