#include "Shotmark/export/BurnedInExporter.h"

#include "Shotmark/export/AudioTranscoder.h"
#include "Shotmark/export/ExportError.h"
#include "Shotmark/export/ExportRange.h"
#include "Shotmark/export/MovieWriter.h"
#include "Shotmark/export/PictureConverter.h"

#include "Shotmark/analysis/StreamDecoder.h"
#include "Shotmark/analysis/VideoFrameReader.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

namespace Shotmark {

namespace {

FrameRate nominalRate(const AVStream& stream) {
    for (const AVRational rate : {stream.avg_frame_rate, stream.r_frame_rate})
        if (rate.num > 0 && rate.den > 0) return FrameRate{rate.num, rate.den};
    return FrameRate{};
}

double videoDuration(const FramewrightCore::MediaFile& input, const AVStream& stream) {
    if (stream.duration > 0 && stream.duration != AV_NOPTS_VALUE)
        return stream.duration * av_q2d(stream.time_base);
    return input.duration();
}

// Sizes the movie's chroma subsampling can hold: a row or column is dropped where it cannot.
std::pair<int, int> encodableSize(int width, int height, AVPixelFormat format) {
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(format);
    const int across = 1 << descriptor->log2_chroma_w;
    const int down = 1 << descriptor->log2_chroma_h;
    return {width / across * across, height / down * down};
}

// The movie is put in place over the output name when done: over a source, it would replace the media it
// was made from.
bool overwritesASource(const BurnedInExporter::Request& request) {
    std::error_code error;
    const auto sameFile = [&](const std::filesystem::path& source) {
        return std::filesystem::equivalent(request.output, source, error);
    };
    return sameFile(request.source) || (request.separateAudio && sameFile(*request.separateAudio));
}

} // namespace

Platform::Result<void, Platform::Error> BurnedInExporter::run(const Request& request) {
    progress_.start();
    auto result = encode(request);
    progress_.finish(result.ok());
    return result;
}

Platform::Result<void, Platform::Error> BurnedInExporter::encode(const Request& request) {
    if (overwritesASource(request)) return Platform::fail(exportError("export.outputIsSource"));
    auto input = FramewrightCore::MediaFile::open(request.source);
    if (!input) return Platform::fail(input.error());
    const AVStream* stream = input->firstStream(AVMEDIA_TYPE_VIDEO);
    if (!stream) return Platform::fail(exportError("export.noVideoTrack"));

    const MovieFormat format = MovieFormat::forPreset(request.preset);
    const ExportRange range =
        ExportRange::make(nominalRate(*stream), videoDuration(*input, *stream), request.loop);
    const int turns = VideoFrameReader::displayQuarterTurns(*stream);
    const int uprightWidth = turns % 2 ? stream->codecpar->height : stream->codecpar->width;
    const int uprightHeight = turns % 2 ? stream->codecpar->width : stream->codecpar->height;
    const auto [width, height] = encodableSize(uprightWidth, uprightHeight, format.pixelFormat);
    if (width <= 0 || height <= 0) return Platform::fail(exportError("export.videoTooSmall"));
    if (range.frameCount <= 0) return Platform::fail(exportError("export.noVideoTrack"));

    OverlayScene scene{range.clip(request.entries), request.style, request.margins, width, height};
    if (request.watermark && request.watermark->isDrawn())
        scene.watermarkText = request.watermark->expandedText(request.source.stem().string());
    scene.watermark = request.watermark.value_or(WatermarkSettings{});
    const auto overlay = overlays_(scene);
    if (!overlay) return Platform::fail(exportError("export.pictureFailed"));

    auto audio = AudioTranscoder::open(request.separateAudio.value_or(request.source), range.startSeconds(),
                                       range.durationSeconds());
    if (!audio) return Platform::fail(audio.error());
    const VideoColour colour = VideoColour::of(*stream->codecpar);
    auto writer = MovieWriter::open(request.output, format, {width, height, range.rate, colour},
                                    *audio ? std::optional((*audio)->format()) : std::nullopt);
    if (!writer) return Platform::fail(writer.error());
    auto decoder = StreamDecoder::open(*input, AVMEDIA_TYPE_VIDEO, 0);
    if (!decoder) return Platform::fail(decoder.error());
    if (range.firstFrame > 0) (*decoder)->seek(range.startSeconds());

    PictureConverter converter(colour, format.pixelFormat, width, height);
    std::int64_t written = 0;
    std::int64_t pictures = 0;
    while (written < range.frameCount) {
        if (progress_.isCancelled()) return Platform::fail(exportError("export.cancelled"));
        AVFrame* decoded = (*decoder)->receive();
        if (!decoded) break;
        const std::int64_t index = range.rate.nearestFrame((*decoder)->frameTime().value_or(0));
        // Frames before the range (from the key frame a seek lands on) and repeated times are passed over.
        if (index < range.firstFrame + written) continue;
        if (!range.contains(index)) break;
        const std::int64_t frame = index - range.firstFrame;
        AVFrame* picture = converter.upright(*decoded, turns);
        if (!picture || !overlay->moveTo(range.rate.frameTime(frame)))
            return Platform::fail(exportError("export.pictureFailed"));
        const FrameOverlay::Rows rows = overlay->rows();
        if (!rows.empty()) {
            picture = converter.writable(*picture);
            if (!picture || !converter.paintRows(*picture, rows.top, rows.bottom, false,
                                                 [&](BgraPicture& band) { overlay->paint(band); }))
                return Platform::fail(exportError("export.pictureFailed"));
        }
        picture->pts = frame;
        picture->pict_type = AV_PICTURE_TYPE_NONE;
        if (auto sent = (*writer)->writeVideo(*picture); !sent) return sent;
        if (*audio)
            if (auto sound = (*audio)->writeUntil(**writer, range.rate.frameTime(frame + 1)); !sound)
                return sound;
        written = frame + 1;
        ++pictures;
        progress_.advance(static_cast<double>(written) / range.frameCount);
    }
    if (written == 0) return Platform::fail(exportError("export.pictureFailed"));
    // A damaged source yields fewer pictures than its range; one short is the rounding of its duration.
    if (pictures < range.frameCount - 1)
        return Platform::fail(Platform::Error{"export.sourceDamaged %lld %lld",
                                              {std::to_string(pictures), std::to_string(range.frameCount)},
                                              "frames missing from the source"});
    if (*audio)
        if (auto sound = (*audio)->finish(**writer); !sound) return sound;
    return (*writer)->finish();
}

} // namespace Shotmark
