#include "Shotmark/export/BurnedInExporter.h"

#include "Shotmark/export/AudioTranscoder.h"
#include "Shotmark/export/ExportError.h"
#include "Shotmark/export/ExportRange.h"
#include "Shotmark/export/MovieTiming.h"
#include "Shotmark/export/MovieWriter.h"
#include "Shotmark/export/PictureConverter.h"
#include "Shotmark/export/SourcePictures.h"

#include "Shotmark/analysis/StreamDecoder.h"
#include "Shotmark/analysis/VideoFrameReader.h"

#include "FramewrightCore/DisplayedPictureSize.h"

#include <cmath>
#include <limits>

extern "C" {
#include <libavutil/pixdesc.h>
}

namespace Shotmark {

namespace {

// The rates the stream states, most trusted first; 25 fps when it states none.
std::vector<FrameRate> statedRates(const AVStream& stream) {
    std::vector<FrameRate> rates;
    for (const AVRational rate : {stream.avg_frame_rate, stream.r_frame_rate})
        if (rate.num > 0 && rate.den > 0) rates.push_back(FrameRate{rate.num, rate.den});
    if (rates.empty()) rates.push_back(FrameRate{});
    return rates;
}

// The copied pictures' times from the movie's start.
std::vector<double> movieTimes(const SourcePictures& pictures, const ExportRange& range) {
    std::vector<double> times;
    times.reserve(range.pictureCount);
    for (std::size_t index = 0; index < range.pictureCount; ++index)
        times.push_back(pictures.times[range.firstPicture + index] - range.startSeconds);
    return times;
}

Platform::Error countError(const char* key, std::int64_t done, std::int64_t wanted, const char* detail) {
    return Platform::Error{key, {std::to_string(done), std::to_string(wanted)}, detail};
}

// Why the copy does not hold every picture it should, if it does not: the decoder gave fewer than the
// source lists, or some could not be placed.
std::optional<Platform::Error> shortfall(std::int64_t read, std::int64_t written, std::int64_t wanted) {
    if (read < wanted)
        return countError("export.sourceDamaged %lld %lld", read, wanted, "frames missing from the source");
    if (written < read)
        return countError("export.picturesNotKept %lld %lld", written, read, "pictures sharing a time");
    return std::nullopt;
}

// The decoded picture turned upright, at the shape the player shows it, with the overlay of `movieTime`
// drawn on it; nullptr on a failure.
AVFrame* overlaid(PictureConverter& converter, FrameOverlay& overlay, const AVStream& stream,
                  AVFrame& decoded, int turns, double movieTime) {
    const auto shown = FramewrightCore::DisplayedPictureSize::of(stream, decoded);
    AVFrame* picture = converter.upright(decoded, turns, shown.width, shown.height);
    if (!picture || !overlay.moveTo(movieTime)) return nullptr;
    const FrameOverlay::Rows rows = overlay.rows();
    if (rows.empty()) return picture;
    picture = converter.writable(*picture);
    if (!picture || !converter.paintRows(*picture, rows.top, rows.bottom, false,
                                         [&](BgraPicture& band) { overlay.paint(band); }))
        return nullptr;
    return picture;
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
    auto pictures = SourcePictures::read(request.source, progress_);
    if (!pictures) return Platform::fail(pictures.error());
    if (pictures->times.empty()) return Platform::fail(exportError("export.noVideoTrack"));

    const MovieFormat format = MovieFormat::forPreset(request.preset);
    const ExportRange range = ExportRange::make(pictures->times, pictures->end, request.loop);
    const MovieTiming timing = MovieTiming::choose(movieTimes(*pictures, range), statedRates(*stream),
                                                   stream->time_base.num, stream->time_base.den);
    const int turns = VideoFrameReader::displayQuarterTurns(*stream);
    // The movie's pixels are square, at the shape of the source's first picture; a later picture of
    // another size or shape is fitted into it whole.
    const auto shown = FramewrightCore::DisplayedPictureSize::of(*stream);
    const int uprightWidth = turns % 2 ? shown.height : shown.width;
    const int uprightHeight = turns % 2 ? shown.width : shown.height;
    const auto [width, height] = encodableSize(uprightWidth, uprightHeight, format.pixelFormat);
    if (width <= 0 || height <= 0) return Platform::fail(exportError("export.videoTooSmall"));

    OverlayScene scene{range.clip(request.entries), request.style, request.margins, width, height};
    if (request.watermark && request.watermark->isDrawn())
        scene.watermarkText = request.watermark->expandedText(request.source.stem().string());
    scene.watermark = request.watermark.value_or(WatermarkSettings{});
    const auto overlay = overlays_(scene);
    if (!overlay) return Platform::fail(exportError("export.pictureFailed"));

    // The sound keeps its place against the pictures: it is cut to the same stretch of the source.
    auto audio =
        request.separateAudio
            ? AudioTranscoder::open(*request.separateAudio, range.startSeconds, range.durationSeconds)
            : AudioTranscoder::open(request.source, range.startSeconds, range.durationSeconds);
    if (!audio) return Platform::fail(audio.error());
    const VideoColour colour = VideoColour::forCopyOf(request.source);
    const MovieWriter::Video video{width, height, timing.rate, colour,
                                   AVRational{timing.timeBaseNumerator, timing.timeBaseDenominator}};
    auto writer = MovieWriter::open(request.output, format, video,
                                    *audio ? std::optional((*audio)->format()) : std::nullopt);
    if (!writer) return Platform::fail(writer.error());
    auto decoder = StreamDecoder::open(*input, AVMEDIA_TYPE_VIDEO, 0);
    if (!decoder) return Platform::fail(decoder.error());
    // Decoding starts at the key frame the range's first picture needs; what comes before it is passed over.
    if (range.firstPicture > 0) (*decoder)->seek(range.startSeconds);

    // The decoder's pictures are timed as the source's pictures are listed, to the source's tick.
    const double slack = pictures->tick / 2;
    const double lastListed = pictures->times[range.firstPicture + range.pictureCount - 1];
    const auto count = static_cast<std::int64_t>(range.pictureCount);
    PictureConverter converter(colour, format.pixelFormat, width, height);
    std::int64_t read = 0;
    std::int64_t written = 0;
    std::int64_t lastTimestamp = std::numeric_limits<std::int64_t>::min();
    for (std::size_t next = 0; next < range.pictureCount;) {
        if (progress_.isCancelled()) return Platform::fail(exportError("export.cancelled"));
        AVFrame* decoded = (*decoder)->receive();
        if (!decoded) break;
        const double decoderTime = (*decoder)->frameTime().value_or(-INFINITY);
        if (decoderTime > lastListed + slack) break;
        // Each picture goes where its own time is listed; one at a time the range does not list is passed
        // over, and a listed picture the decoder never gives is missing.
        const auto place = range.placeOf(pictures->times, decoderTime, next, slack);
        if (!place) continue;
        next = *place + 1;
        ++read;
        const double time = pictures->times[range.firstPicture + *place];
        const std::int64_t timestamp = timing.timestamp(time - range.startSeconds);
        // Two pictures at one time: the movie cannot show both.
        if (timestamp <= lastTimestamp) continue;
        const double movieTime = timing.seconds(timestamp);
        // A subtitle that starts or ends on a picture's time, to the source's tick, does so on that picture:
        // the file places it no closer, and the times of both come through sums that may round either way.
        AVFrame* picture = overlaid(converter, *overlay, *stream, *decoded, turns, movieTime + slack);
        if (!picture) return Platform::fail(exportError("export.pictureFailed"));
        picture->pts = timestamp;
        picture->pict_type = AV_PICTURE_TYPE_NONE;
        if (auto sent = (*writer)->writeVideo(*picture); !sent) return sent;
        if (*audio)
            if (auto sound = (*audio)->writeUntil(**writer, movieTime); !sound) return sound;
        lastTimestamp = timestamp;
        ++written;
        progress_.advance(static_cast<double>(next) / count);
    }
    // A range that reaches the source's end misses what a damaged stream lost there.
    const bool toTheEnd = range.firstPicture + range.pictureCount == pictures->times.size();
    if (auto missing = shortfall(read, written, count + (toTheEnd ? pictures->missing : 0)))
        return Platform::fail(std::move(*missing));
    if (*audio)
        if (auto sound = (*audio)->finish(**writer); !sound) return sound;
    return (*writer)->finish();
}

} // namespace Shotmark
