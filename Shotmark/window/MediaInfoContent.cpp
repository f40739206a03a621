/*
 * Turns probed metadata into labelled text rows, so that the view needs no knowledge of units or
 * optional facts. make() collects the loaded file's rows into blocks and hands an active stem to
 * stemOf(). Both use audioRows() for the sound facts, while MediaInfoValues writes most of the
 * numbers. Nothing is kept between calls: new metadata needs a new make().
 */
#include "Shotmark/window/MediaInfoContent.h"

#include "Platform/Localizer.h"
#include "Shotmark/window/MediaInfoValues.h"

#include <algorithm>
#include <cctype>

namespace Shotmark {

namespace {
using FramewrightCore::MediaMetadata;
using Row = MediaInfoContent::Row;

std::string text(const std::string& key) {
    return Platform::Localizer::text(key);
}

std::vector<Row> videoRows(const MediaMetadata& media) {
    std::vector<Row> rows;
    if (media.width && media.height)
        rows.push_back({text("media.resolution"), MediaInfoValues::resolution(*media.width, *media.height)});
    if (media.fps) rows.push_back({text("media.framerate"), MediaInfoValues::frameRate(*media.fps)});
    if (media.videoCodec) rows.push_back({"Codec", *media.videoCodec});
    // The duration can be present and still give no row: shortDuration() refuses negative,
    // non-finite and huge values.
    if (media.duration)
        if (auto duration = MediaInfoValues::shortDuration(*media.duration))
            rows.push_back({text("media.duration"), std::move(*duration)});
    return rows;
}

std::vector<Row> trackRows(const std::vector<FramewrightCore::EmbeddedAudioTrack>& tracks) {
    std::vector<Row> rows;
    // The label counts from one: the track with id 0 passes "1".
    for (const auto& track : tracks)
        rows.push_back({Platform::Localizer::text("media.track %lld", {std::to_string(track.id + 1)}),
                        track.displayName});
    return rows;
}

std::string upperCased(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

MediaInfoContent::Stem stemOf(const AudioSource& source) {
    MediaInfoContent::Stem stem;
    stem.title = Platform::Localizer::text("media.activeStem %@", {upperCased(source.name)});
    // No metadata means that the probe has not delivered yet. The stem then carries its title and
    // the flag, with no file name or rows.
    if (!source.metadata) {
        stem.isExtracting = true;
        return stem;
    }
    const MediaMetadata& media = *source.metadata;
    stem.fileName = media.fileName;
    stem.rows = MediaInfoContent::audioRows(media);
    // A stem has no blocks, so its duration and size follow the audio rows in the same list.
    if (media.duration)
        if (auto duration = MediaInfoValues::shortDuration(*media.duration))
            stem.rows.push_back({"Durée", std::move(*duration)});
    if (media.fileSize) stem.rows.push_back({"Taille", MediaInfoValues::size(*media.fileSize)});
    return stem;
}
} // namespace

std::vector<Row> MediaInfoContent::audioRows(const MediaMetadata& media) {
    std::vector<Row> rows;
    if (media.sampleRate) rows.push_back({"Échantillonnage", MediaInfoValues::rate(*media.sampleRate)});
    if (media.channels) rows.push_back({"Canaux", MediaInfoValues::channels(*media.channels)});
    if (media.bitDepth) rows.push_back({"Profondeur", std::to_string(*media.bitDepth) + " bits"});
    if (media.audioCodec) rows.push_back({"Codec", *media.audioCodec});
    return rows;
}

MediaInfoContent
MediaInfoContent::make(const MediaMetadata& media, const std::optional<AudioSource>& activeStem,
                       const std::vector<FramewrightCore::EmbeddedAudioTrack>& embeddedTracks) {
    MediaInfoContent content;
    if (activeStem) content.primaryHeading = text("media.primarySource");
    content.fileName = media.fileName;
    // Drops a block without rows, so callers may test loosely: a width without height, codec or
    // duration passes the video test below but yields no row, hence no heading.
    auto addBlock = [&content](const char* heading, std::vector<Row> rows) {
        if (!rows.empty()) content.blocks.push_back({text(heading), std::move(rows)});
    };
    // A duration alone (an audio file) makes no video block, a bit depth alone no audio block.
    if (media.fps || media.width || media.videoCodec) addBlock("media.video", videoRows(media));
    // From two tracks on, their names replace the sample rate, channels and codec. A single track
    // falls through to those facts.
    if (embeddedTracks.size() >= 2)
        addBlock("media.embeddedAudio", trackRows(embeddedTracks));
    else if (media.sampleRate || media.channels || media.audioCodec)
        addBlock("media.embeddedAudio", audioRows(media));
    if (media.fileSize)
        addBlock("media.file", {{text("media.size"), MediaInfoValues::size(*media.fileSize)}});
    if (activeStem) content.stem = stemOf(*activeStem);
    return content;
}

} // namespace Shotmark
