/*
 * Picks a stream's four-character code by media type, with the container's tag as the last resort
 * on each path. Video first looks for the tag among the codes listed for its codec and otherwise
 * prefers a code of its own choice; audio goes by the codec and reads the tag only when the codec
 * is neither PCM nor in its table.
 */
#include "FramewrightCore/CodecFourCC.h"

#include "FramewrightCore/FourCharCode.h"

#include <algorithm>
#include <initializer_list>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/bswap.h>
}

namespace FramewrightCore {

namespace {

// Each list needs at least one code, since videoCode reads the first without a check.
struct VideoCodes {
    AVCodecID codec;
    std::initializer_list<std::uint32_t> containerCodes; // the first is the default
};

const VideoCodes kVideoCodes[] = {
    {AV_CODEC_ID_H264, {fourCharCode("avc1"), fourCharCode("avc3")}},
    {AV_CODEC_ID_HEVC, {fourCharCode("hvc1"), fourCharCode("hev1")}},
    {AV_CODEC_ID_MJPEG, {fourCharCode("jpeg")}},
    {AV_CODEC_ID_MPEG4, {fourCharCode("mp4v")}},
};

// Ordered by FFmpeg's ProRes profile numbers, 0 to 5, because proResCode uses the profile as an
// index: profile 3 gives "apch". A reordered entry would mislabel streams.
constexpr std::uint32_t kProResCodes[] = {fourCharCode("apco"), fourCharCode("apcs"), fourCharCode("apcn"),
                                          fourCharCode("apch"), fourCharCode("ap4h"), fourCharCode("ap4x")};

struct AudioCode {
    AVCodecID codec;
    std::uint32_t code;
};

constexpr AudioCode kAudioCodes[] = {
    {AV_CODEC_ID_MP3, fourCharCode(".mp3")},  {AV_CODEC_ID_AAC, fourCharCode("aac ")},
    {AV_CODEC_ID_AC3, fourCharCode("ac-3")},  {AV_CODEC_ID_EAC3, fourCharCode("ec-3")},
    {AV_CODEC_ID_ALAC, fourCharCode("alac")}, {AV_CODEC_ID_FLAC, fourCharCode("flac")},
};

constexpr std::uint32_t kLinearPcm = fourCharCode("lpcm");

// FFmpeg keeps the container's tag with the first character in the lowest byte. Tags that are not
// printable (the numeric format ids of WAV and AVI) are no four-character codes.
std::optional<std::uint32_t> containerCode(const AVCodecParameters& parameters) {
    // The tag of "avc1" arrives as 0x31637661 and becomes 0x61766331. A tag of 0 fails at the
    // first byte tested below, so an untagged stream has no code.
    const std::uint32_t code = av_bswap32(parameters.codec_tag);
    for (int shift = 0; shift < 32; shift += 8) {
        const auto byte = static_cast<unsigned char>(code >> shift);
        if (byte < 0x20 || byte > 0x7e) return std::nullopt;
    }
    return code;
}

bool isPcm(AVCodecID codec) {
    const AVCodecDescriptor* descriptor = avcodec_descriptor_get(codec);
    return descriptor && std::string_view(descriptor->name).starts_with("pcm_");
}

std::optional<std::uint32_t> proResCode(const AVCodecParameters& parameters,
                                        std::optional<std::uint32_t> tagged) {
    if (tagged && std::ranges::find(kProResCodes, *tagged) != std::end(kProResCodes)) return tagged;
    // FFmpeg's unknown profile is negative and fails the lower bound, which leaves the tag, if
    // any, as the answer.
    if (parameters.profile >= 0 && parameters.profile < static_cast<int>(std::size(kProResCodes)))
        return kProResCodes[parameters.profile];
    return tagged;
}

std::optional<std::uint32_t> videoCode(const AVCodecParameters& parameters) {
    const auto tagged = containerCode(parameters);
    if (parameters.codec_id == AV_CODEC_ID_PRORES) return proResCode(parameters, tagged);
    for (const VideoCodes& known : kVideoCodes) {
        if (known.codec != parameters.codec_id) continue;
        // H.264 tagged "H264" is not listed and gets "avc1", while "avc3" stays as it is.
        if (tagged && std::ranges::find(known.containerCodes, *tagged) != known.containerCodes.end())
            return tagged;
        return *known.containerCodes.begin();
    }
    return tagged;
}

std::optional<std::uint32_t> audioCode(const AVCodecParameters& parameters) {
    if (isPcm(parameters.codec_id)) return kLinearPcm;
    // The table comes before the tag: AAC tagged "mp4a" still gives "aac ".
    for (const AudioCode& known : kAudioCodes)
        if (known.codec == parameters.codec_id) return known.code;
    return containerCode(parameters);
}

} // namespace

std::optional<std::uint32_t> codecFourCC(const AVCodecParameters& parameters) {
    switch (parameters.codec_type) {
    case AVMEDIA_TYPE_VIDEO:
        return videoCode(parameters);
    case AVMEDIA_TYPE_AUDIO:
        return audioCode(parameters);
    default:
        return containerCode(parameters);
    }
}

std::string ffmpegCodecName(const AVCodecParameters& parameters) {
    return avcodec_get_name(parameters.codec_id);
}

} // namespace FramewrightCore
