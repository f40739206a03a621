#pragma once

#include "FramewrightCore/MediaFile.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace FramewrightCore {

// A file opened to read the packets of its first video stream alone: the demuxer skips the others' bytes.
struct VideoPacketsOnly {
    std::unique_ptr<MediaFile> media;
    int videoIndex = -1;

    // A key frame stamped this little after the time asked for is the picture shown there: the player shows
    // the first picture at or after the time, less a few milliseconds.
    static constexpr double showingTolerance = 1e-3;

    // None when the file cannot be opened or holds no video.
    static std::optional<VideoPacketsOnly> open(const std::filesystem::path& file);
};

} // namespace FramewrightCore
