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

    // None when the file cannot be opened or holds no video.
    static std::optional<VideoPacketsOnly> open(const std::filesystem::path& file);
};

} // namespace FramewrightCore
