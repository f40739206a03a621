#pragma once

#include "FramewrightCore/EmbeddedAudioTrack.h"

#include <filesystem>
#include <vector>

namespace FramewrightCore {

// Lists the audio tracks of a local media file with libavformat, in the file's order (a track's `id`
// + 1 is its audio track number in libmpv). A track whose codec FFmpeg cannot describe still counts,
// as a stereo track without codec; a file FFmpeg cannot read has no tracks. Blocks while it reads.
class EmbeddedAudioTrackReader {
public:
    static std::vector<EmbeddedAudioTrack> read(const std::filesystem::path& path);
};

} // namespace FramewrightCore
