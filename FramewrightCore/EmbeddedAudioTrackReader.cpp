/*
 * Opens a file, turns each audio stream into a track description and closes over nothing of
 * FFmpeg's: the results own their strings and can outlive the opened media.
 */
#include "FramewrightCore/EmbeddedAudioTrackReader.h"

#include "FramewrightCore/CodecFourCC.h"
#include "FramewrightCore/FourCharCode.h"
#include "FramewrightCore/MediaFile.h"

namespace FramewrightCore {

namespace {

std::optional<std::string> languageTag(const AVStream& stream) {
    const AVDictionaryEntry* entry = av_dict_get(stream.metadata, "language", nullptr, 0);
    return entry ? std::optional<std::string>(entry->value) : std::nullopt;
}

std::optional<std::string> codecText(const AVCodecParameters& parameters) {
    // Tested first because FFmpeg's name for this id is the text "none", which would otherwise
    // appear as a codec.
    if (parameters.codec_id == AV_CODEC_ID_NONE) return std::nullopt;
    const auto code = codecFourCC(parameters);
    // Opus without a printable tag has no code and gives "opus"; AAC gives "aac " trimmed to
    // "aac".
    return code ? fourCharCodeString(*code) : ffmpegCodecName(parameters);
}

EmbeddedAudioTrack trackInfo(int position, const AVStream& stream) {
    const AVCodecParameters& parameters = *stream.codecpar;
    const auto codec = codecText(parameters);
    // A stream without a codec counts as stereo whatever its layout says, and so does one with no
    // channel count.
    const int channels = codec && parameters.ch_layout.nb_channels > 0 ? parameters.ch_layout.nb_channels : 2;
    const auto language = languageTag(stream);
    return {position, EmbeddedAudioTrack::makeDisplayName(channels, language, codec), channels, language,
            codec};
}

} // namespace

std::vector<EmbeddedAudioTrack> EmbeddedAudioTrackReader::read(const std::filesystem::path& path) {
    std::vector<EmbeddedAudioTrack> tracks;
    const auto media = MediaFile::open(path, MediaFile::Use::describing);
    if (!media) return tracks;
    for (const AVStream* stream : media->streams(AVMEDIA_TYPE_AUDIO))
        tracks.push_back(trackInfo(static_cast<int>(tracks.size()), *stream));
    return tracks;
}

} // namespace FramewrightCore
