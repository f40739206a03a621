#pragma once

#include "FramewrightCore/EmbeddedAudioTrack.h"
#include "FramewrightCore/MediaMetadata.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace FramewrightPlayer {

// Reads the facts of a media file away from the main thread. Each answer arrives later on the main
// thread, never inside the call.
class MediaInspector {
public:
    using MetadataHandler = std::function<void(FramewrightCore::MediaMetadata)>;
    using TracksHandler = std::function<void(std::vector<FramewrightCore::EmbeddedAudioTrack>)>;

    virtual ~MediaInspector() = default;
    virtual void probe(const std::filesystem::path& file, MetadataHandler done) = 0;
    virtual void readAudioTracks(const std::filesystem::path& file, TracksHandler done) = 0;
};

} // namespace FramewrightPlayer
