/*
 * Supplies the container, encoder names and settings that MovieWriter opens a movie with. The
 * ProRes formats, with and without alpha, share one helper and differ in profile, tag and pixel
 * format; the two overlay formats carry alpha and no sound.
 */
#include "Shotmark/export/MovieFormat.h"

namespace Shotmark {

namespace {

// The sound is uncompressed PCM, so audioBitRate stays 0 and the writer sets no bit rate.
MovieFormat proRes(const char* profile, const char* tag, AVPixelFormat format) {
    return MovieFormat{.container = "mov",
                       .fileExtension = "mov",
                       .videoEncoder = "prores_ks",
                       .pixelFormat = format,
                       .codecTag = tag,
                       .encoderOptions = {{"profile", profile}, {"vendor", "apl0"}},
                       .audioEncoder = "pcm_s16le"};
}

} // namespace

MovieFormat MovieFormat::forPreset(ExportPreset preset) {
    switch (preset) {
    case ExportPreset::h264High:
        return MovieFormat{.container = "mp4",
                           .fileExtension = "mp4",
                           .videoEncoder = "libx264",
                           .pixelFormat = AV_PIX_FMT_YUV420P,
                           .encoderOptions = {{"preset", "medium"}, {"crf", "18"}},
                           .audioEncoder = "aac",
                           .audioBitRate = 192000,
                           .fastStart = true};
    case ExportPreset::hevcHigh:
        // Apple's players expect HEVC in MP4 under the tag hvc1 rather than hev1.
        return MovieFormat{
            .container = "mp4",
            .fileExtension = "mp4",
            .videoEncoder = "libx265",
            .pixelFormat = AV_PIX_FMT_YUV420P,
            .codecTag = "hvc1",
            .encoderOptions = {{"preset", "medium"}, {"crf", "20"}, {"x265-params", "log-level=error"}},
            .audioEncoder = "aac",
            .audioBitRate = 192000,
            .fastStart = true};
    case ExportPreset::prores422:
        return proRes("standard", "apcn", AV_PIX_FMT_YUV422P10LE);
    case ExportPreset::prores4444:
        return proRes("4444", "ap4h", AV_PIX_FMT_YUV444P10LE);
    }
    // A value outside the listed presets gives a format that names no container or encoder.
    return {};
}

MovieFormat MovieFormat::proResOverlay() {
    // Alpha takes both a pixel format with an alpha plane, which the plain 4444 preset lacks, and
    // the encoder's alpha_bits option.
    MovieFormat format = proRes("4444", "ap4h", AV_PIX_FMT_YUVA444P10LE);
    format.encoderOptions.emplace_back("alpha_bits", "16");
    // The empty name makes MovieWriter::open skip the sound even when it is given some.
    format.audioEncoder.clear();
    return format;
}

MovieFormat MovieFormat::animationOverlay() {
    return MovieFormat{
        .container = "mov", .fileExtension = "mov", .videoEncoder = "qtrle", .pixelFormat = AV_PIX_FMT_ARGB};
}

} // namespace Shotmark
