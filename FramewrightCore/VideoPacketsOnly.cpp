/*
 * Opens a media file and narrows its demuxing to the first video stream.
 */
#include "FramewrightCore/VideoPacketsOnly.h"

namespace FramewrightCore {

std::optional<VideoPacketsOnly> VideoPacketsOnly::open(const std::filesystem::path& file) {
    auto opened = MediaFile::open(file);
    const AVStream* video = opened ? opened->firstStream(AVMEDIA_TYPE_VIDEO) : nullptr;
    if (!video) return std::nullopt;
    // The stream found before the move is still used after it, so moving a MediaFile must leave
    // its streams in place.
    VideoPacketsOnly only{std::make_unique<MediaFile>(std::move(opened).value()), video->index};
    only.media->discardAllBut(*video);
    return only;
}

} // namespace FramewrightCore
