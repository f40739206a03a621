#include "Shotmark/export/BurnedInExporter.h"

#include "Shotmark/export/AudioTranscoder.h"
#include "Shotmark/export/CopyStages.h"
#include "Shotmark/export/ExportError.h"
#include "Shotmark/export/ExportRange.h"
#include "Shotmark/export/MovieTiming.h"
#include "Shotmark/export/MovieWriter.h"
#include "Shotmark/export/OverlaidPictureWriter.h"
#include "Shotmark/export/PictureConverter.h"
#include "Shotmark/export/PictureFeed.h"
#include "Shotmark/export/SourcePictures.h"
#include "Shotmark/export/SubtitlesOnFrames.h"

#include "Shotmark/analysis/StreamDecoder.h"
#include "Shotmark/analysis/VideoFrameReader.h"

#include "FramewrightCore/DisplayedPictureSize.h"
#include "FramewrightCore/MediaMetadata.h"
#include "FramewrightCore/PicturePauses.h"

#include <algorithm>
#include <cmath>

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

// How the source's pictures go by: moving, pausing between moving stretches, or standing still while the
// sound goes on.
enum class Motion { moving, pausing, still };

Motion motionOf(const FramewrightCore::MediaMetadata& media, const std::vector<double>& pictureTimes,
                double played) {
    if (!media.stillPictureTimes.empty()) return Motion::still;
    return FramewrightCore::PicturePauses(pictureTimes, played).empty() ? Motion::moving : Motion::pausing;
}

// The rate the player times the source on (the probe's), steady over the range where every picture of the
// source lies on a frame of its own of it.
std::optional<MovieTiming> onTheProbedRate(const FramewrightCore::MediaMetadata& media,
                                           const SourcePictures& pictures, const ExportRange& range,
                                           const AVStream& stream) {
    if (!media.fps) return std::nullopt;
    return MovieTiming::onRate(pictures.times, range.startSeconds, FrameRate::fromDecimal(*media.fps),
                               stream.time_base.num, stream.time_base.den);
}

// Where the range's pictures go in the movie: stills on every frame of the project's rate, other pictures
// on every frame of the probe's rate where they lie on its frames; else pauses on every frame of the moving
// stretches' stated rate, moving pictures on their own.
MovieTiming timingOf(const FramewrightCore::MediaMetadata& media, const SourcePictures& pictures,
                     const ExportRange& range, const AVStream& stream, Motion motion, FrameRate stillRate) {
    if (motion == Motion::still) return MovieTiming::everyFrame(stillRate);
    if (const auto probed = onTheProbedRate(media, pictures, range, stream)) return *probed;
    if (motion == Motion::pausing)
        return MovieTiming::acrossPauses(pictures.times, range.startSeconds, statedRates(stream),
                                         stream.time_base.num, stream.time_base.den);
    return MovieTiming::choose(movieTimes(pictures, range), statedRates(stream), stream.time_base.num,
                               stream.time_base.den);
}

// How long a frame the player shows: one of the probe's rate, or of the movie's where the probe gives none.
double playedFrame(const FramewrightCore::MediaMetadata& media, const MovieTiming& timing) {
    return media.fps ? FrameRate::fromDecimal(*media.fps).frameTime(1) : timing.seconds(timing.frameStep());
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

// A copy whose sound stops before `wanted` seconds (to half a frame) holds less than its source.
std::optional<Platform::Error> soundEndsShort(double reached, double wanted, double halfFrame) {
    if (reached >= wanted - halfFrame) return std::nullopt;
    return countError("export.soundEndsShort %lld %lld", std::llround(reached * 1000),
                      std::llround(wanted * 1000), "sound ends short");
}

// How long the player plays the source: as the probe measures it, or as far as the source's own sound goes
// where that is further (a transport stream's length is measured to its last sound packet's start), so
// that no copy is shorter than its sound.
std::optional<double> playedLength(const FramewrightCore::MediaMetadata& media,
                                   const SourcePictures& pictures) {
    if (!media.duration || !pictures.soundEnd) return media.duration ? media.duration : pictures.soundEnd;
    return std::max(*media.duration, *pictures.soundEnd);
}

// How long the copy's sound runs: as long as the range, and to the media's end where the range reaches the
// pictures' end (`played`), even where the sound outlasts them by less than the half frame that would hold
// the last picture once more.
double soundLength(const ExportRange& range, double played, std::optional<double> mediaLength) {
    if (!mediaLength || range.durationSeconds < played - range.startSeconds) return range.durationSeconds;
    return std::max(range.durationSeconds, *mediaLength - range.startSeconds);
}

// When a source picture shows in the movie, in seconds from its start; whether it shows from the movie's
// start (a still shown before its own time, or the picture a range inside a pause starts on), and whether
// it is the range's last.
struct Shown {
    double from = 0;
    double until = 0;
    bool fromTheStart = false;
    bool last = false;
};

// A picture on every frame from the one it first shows on to the next picture's (the range's last to `end`,
// on the movie's clock); one shown from the movie's start is there first, then on the frames after it.
Platform::Result<bool, Platform::Error> holdUntilNext(OverlaidPictureWriter& copy, AVFrame& decoded,
                                                      const MovieTiming& timing, const Shown& shown,
                                                      std::int64_t end) {
    const std::int64_t until = shown.last ? end : timing.timestamp(shown.until);
    std::int64_t from = timing.timestamp(shown.from);
    if (shown.fromTheStart) {
        if (auto first = copy.write(decoded, 0); !first) return Platform::fail(first.error());
        from = timing.frameAfter(0);
    }
    if (auto held = copy.hold(decoded, from, until); !held) return Platform::fail(held.error());
    return true;
}

// A moving picture, once at its own time; the range's last held from its own end to `end` while the sound
// runs on. False where it could not be kept.
Platform::Result<bool, Platform::Error> copyMoving(OverlaidPictureWriter& copy, AVFrame& decoded,
                                                   const MovieTiming& timing, const Shown& shown,
                                                   std::int64_t end) {
    auto written = copy.write(decoded, timing.timestamp(shown.from));
    if (!written || !shown.last) return written;
    const std::int64_t ends =
        std::max(timing.timestamp(shown.until), copy.lastTimestamp() + timing.frameStep());
    if (auto held = copy.hold(decoded, ends, end); !held) return Platform::fail(held.error());
    return written;
}

// How far from a picture's time a subtitle may start and still show on it: the source's rounding, as far as
// whole milliseconds. A coarser clock (AVI's counts frames) places every picture exactly on its frame, so a
// subtitle between two frames shows from the later one, as in the player.
double subtitleSlack(double sourceSlack) {
    constexpr double halfAMillisecond = 0.0005;
    return std::min(sourceSlack, halfAMillisecond);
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
    progress_.plan(copyStageWeights(input->duration(), request.loop));
    auto pictures = SourcePictures::read(request.source, progress_, request.loop);
    if (!pictures) return Platform::fail(pictures.error());
    if (pictures->times.empty()) return Platform::fail(exportError("export.noVideoTrack"));

    // As long as the player plays it; pictures that stand still or pause are copied on every frame of a
    // steady rate.
    const auto media = FramewrightCore::MediaMetadata::load(request.source);
    const auto mediaLength = playedLength(media, *pictures);
    const double played = pictures->heldUntil(mediaLength);
    // A range is cut to the media; one with nothing of it inside would be a copy of nothing.
    if (ExportRange::startsPastTheEnd(request.loop, played))
        return Platform::fail(countError("export.rangePastTheEnd %lld %lld",
                                         std::llround(request.loop->start * 1000),
                                         std::llround(played * 1000), "range past the end"));
    const Motion motion = motionOf(media, pictures->times, played);
    const MovieFormat format = MovieFormat::forPreset(request.preset);
    const ExportRange range = motion == Motion::still
                                  ? ExportRange::over(pictures->times, played, request.loop)
                                  : ExportRange::make(pictures->times, played, request.loop);
    const MovieTiming timing = timingOf(media, *pictures, range, *stream, motion, request.stillRate);
    const int turns = VideoFrameReader::displayQuarterTurns(*stream);
    // The movie's pixels are square, at the shape of the source's first picture; a later picture of
    // another size or shape is fitted into it whole.
    const auto shown = FramewrightCore::DisplayedPictureSize::of(*stream);
    const int uprightWidth = turns % 2 ? shown.height : shown.width;
    const int uprightHeight = turns % 2 ? shown.width : shown.height;
    const auto [width, height] = encodableSize(uprightWidth, uprightHeight, format.pixelFormat);
    if (width <= 0 || height <= 0) return Platform::fail(exportError("export.videoTooSmall"));

    OverlayScene scene{range.clip(request.entries), request.style, request.margins, width, height};
    SubtitlesOnFrames subtitled(scene.entries, playedFrame(media, timing));
    if (request.watermark && request.watermark->isDrawn())
        scene.watermarkText = request.watermark->expandedText(request.source.stem().string());
    scene.watermark = request.watermark.value_or(WatermarkSettings{});
    const auto overlay = overlays_(scene);
    if (!overlay) return Platform::fail(exportError("export.pictureFailed"));

    // The sound keeps its place against the pictures: it is cut to the same stretch of the source.
    const double soundSeconds = soundLength(range, played, mediaLength);
    auto audio =
        request.separateAudio
            ? AudioTranscoder::open(*request.separateAudio, range.startSeconds, range.durationSeconds)
            : AudioTranscoder::open(request.source, range.startSeconds, soundSeconds);
    if (!audio) return Platform::fail(audio.error());
    const VideoColour colour = VideoColour::forCopyOf(request.source);
    const MovieWriter::Video video{width, height, timing.rate, colour,
                                   AVRational{timing.timeBaseNumerator, timing.timeBaseDenominator}};
    auto writer = MovieWriter::open(request.output, format, video,
                                    *audio ? std::optional((*audio)->format()) : std::nullopt);
    if (!writer) return Platform::fail(writer.error());
    auto decoder = StreamDecoder::open(*input, AVMEDIA_TYPE_VIDEO, 0);
    if (!decoder) return Platform::fail(decoder.error());
    // The decoder's pictures are timed as the source's pictures are listed, to the source's tick.
    const double slack = pictures->tick / 2;
    const double lastListed = pictures->times[range.firstPicture + range.pictureCount - 1];
    // Decoding starts at the key frame the range's first picture needs. Where the pictures were timed by
    // decoding from the stream's start, those kept then are taken, else the stream is decoded from its start
    // again; what comes before the range is passed over.
    if (range.firstPicture > 0 && !pictures->timedFromTheStart)
        (*decoder)->seek(pictures->times[range.firstPicture]);
    PictureFeed feed = pictures->kept.hold(pictures->times[range.firstPicture], lastListed, slack)
                           ? PictureFeed(std::move(pictures->kept))
                           : PictureFeed(**decoder);
    progress_.begin(static_cast<std::size_t>(CopyStage::writing));
    const auto count = static_cast<std::int64_t>(range.pictureCount);
    PictureConverter converter(colour, format.pixelFormat, width, height);
    OverlaidPictureWriter copy({converter, *overlay, *stream, turns, **writer, audio->get(), timing,
                                subtitleSlack(slack), progress_, range.durationSeconds, &subtitled});
    const std::int64_t end = timing.timestamp(range.durationSeconds);
    // Moving pictures off any steady rate go at their own times; all others are held until the next.
    const bool ownTimes = motion == Motion::moving && !timing.steady();
    std::int64_t read = 0;
    std::int64_t kept = 0;
    for (std::size_t next = 0; next < range.pictureCount;) {
        if (progress_.isCancelled()) return Platform::fail(exportError("export.cancelled"));
        AVFrame* decoded = feed.next();
        if (!decoded) break;
        const double decoderTime = feed.time();
        if (decoderTime > lastListed + slack) break;
        // Each picture goes where its own time is listed; one at a time the range does not list is passed
        // over, and a listed picture the decoder never gives is missing.
        const auto place = range.placeOf(pictures->times, decoderTime, next, slack);
        if (!place) continue;
        next = *place + 1;
        ++read;
        // Where the picture stops showing: where the next one starts, or where the source's last one ends.
        const std::size_t following = range.firstPicture + next;
        const double stops =
            (following < pictures->times.size() ? pictures->times[following] : pictures->end);
        const double from = pictures->times[range.firstPicture + *place] - range.startSeconds;
        const Shown span{from, std::min(stops - range.startSeconds, range.durationSeconds),
                         *place == 0 && (motion == Motion::still || from < 0), next == range.pictureCount};
        auto copied = ownTimes ? copyMoving(copy, *decoded, timing, span, end)
                               : holdUntilNext(copy, *decoded, timing, span, end);
        if (!copied) return Platform::fail(copied.error());
        kept += *copied;
    }
    // A range that reaches the source's end misses what a damaged stream lost there.
    const bool toTheEnd = range.firstPicture + range.pictureCount == pictures->times.size();
    if (auto missing = shortfall(read, kept, count + (toTheEnd ? pictures->missing : 0)))
        return Platform::fail(std::move(*missing));
    if (subtitled.leftOut() > 0)
        return Platform::fail(
            countError("export.subtitlesLeftOut %lld %lld", static_cast<std::int64_t>(subtitled.leftOut()),
                       static_cast<std::int64_t>(subtitled.counted()), "subtitles on no frame"));
    if (*audio) {
        if (auto sound = (*audio)->finish(**writer); !sound) return sound;
        // The source's sound, as far as it goes in the range: to the media's end where the range reaches it.
        if (!request.separateAudio && pictures->soundEnd)
            if (auto shortSound =
                    soundEndsShort((*writer)->soundSeconds(),
                                   std::min(soundSeconds, *pictures->soundEnd - range.startSeconds),
                                   timing.seconds(timing.frameStep()) / 2))
                return Platform::fail(std::move(*shortSound));
    }
    return (*writer)->finish();
}

} // namespace Shotmark
