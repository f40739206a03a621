#pragma once

#include "Shotmark/document/AudioSource.h"

#include "FramewrightCore/EmbeddedAudioTrack.h"
#include "FramewrightCore/MediaMetadata.h"

#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

// What the media information shows, already in words: the loaded file's name and blocks of rows
// (video, audio or embedded tracks, file), and the active audio stem with its own rows. A fact the
// probe did not give has no row; a block without rows is left out.
struct MediaInfoContent {
    struct Row {
        std::string label;
        std::string value;
        bool operator==(const Row&) const = default;
    };
    struct Block {
        std::string heading;
        std::vector<Row> rows;
        bool operator==(const Block&) const = default;
    };
    struct Stem {
        std::string title;
        // The stem's file is still being probed.
        bool isExtracting = false;
        std::optional<std::string> fileName;
        std::vector<Row> rows;
    };

    // Only with an active stem, to tell the two sources apart.
    std::optional<std::string> primaryHeading;
    std::optional<std::string> fileName;
    std::vector<Block> blocks;
    std::optional<Stem> stem;

    static MediaInfoContent make(const FramewrightCore::MediaMetadata& media,
                                 const std::optional<AudioSource>& activeStem,
                                 const std::vector<FramewrightCore::EmbeddedAudioTrack>& embeddedTracks);
    // The sample rate, channels, bit depth and audio codec that the metadata holds.
    static std::vector<Row> audioRows(const FramewrightCore::MediaMetadata& media);
};

} // namespace Shotmark
