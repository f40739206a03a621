// MediaMetadata::load on libavformat: each fact is read on its own, and one FFmpeg cannot give leaves
// only its own field absent.

#include "FramewrightCore/CodecFourCC.h"
#include "FramewrightCore/DisplayedPictureSize.h"
#include "FramewrightCore/FourCharCode.h"
#include "FramewrightCore/LastPicture.h"
#include "FramewrightCore/MatroskaBlockTimes.h"
#include "FramewrightCore/MediaFile.h"
#include "FramewrightCore/MediaMetadata.h"
#include "FramewrightCore/MovingPictureRate.h"
#include "FramewrightCore/PicturePauses.h"
#include "FramewrightCore/StillPictures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string_view>

extern "C" {
#include <libavutil/display.h>
}

namespace FramewrightCore {

namespace {

std::optional<int> displayedLength(double length) {
    const double magnitude = std::trunc(std::fabs(length));
    if (!std::isfinite(magnitude) || magnitude > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(magnitude);
}

// The size at the pixels' shape with the stream's display matrix applied, as a desktop framework
// applies a track's preferred transform: width' = a*w + c*h, height' = b*w + d*h.
void readDisplayedSize(const AVStream& stream, MediaMetadata& metadata) {
    const DisplayedPictureSize shown = DisplayedPictureSize::of(stream);
    if (shown.width <= 0 || shown.height <= 0) return;
    double width = shown.width;
    double height = shown.height;
    if (const auto* matrix = reinterpret_cast<const std::int32_t*>(
            av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr))) {
        const auto fixed = [matrix](int index) { return matrix[index] / 65536.0; };
        const double transformedWidth = fixed(0) * width + fixed(3) * height;
        height = fixed(1) * width + fixed(4) * height;
        width = transformedWidth;
    }
    const auto displayedWidth = displayedLength(width);
    const auto displayedHeight = displayedLength(height);
    if (!displayedWidth || !displayedHeight) return;
    metadata.width = displayedWidth;
    metadata.height = displayedHeight;
}

std::optional<double> positiveRate(AVRational rate) {
    if (rate.num <= 0 || rate.den <= 0) return std::nullopt;
    return av_q2d(rate);
}

// The declared (or average) rate; but where the time base rounds every frame duration to a whole
// tick (Matroska counts milliseconds), an average of those durations is off by up to a tick per
// frame, and the rate FFmpeg reads from the timestamps over many frames is the true one.
std::optional<double> frameRate(const AVStream& stream) {
    const auto average = positiveRate(stream.avg_frame_rate);
    const auto fromTimestamps = positiveRate(stream.r_frame_rate);
    if (!average || !fromTimestamps) return average ? average : fromTimestamps;
    const double tick = av_q2d(stream.time_base);
    const double durationGap = std::abs(1.0 / *average - 1.0 / *fromTimestamps);
    return durationGap > 0 && durationGap < tick ? fromTimestamps : average;
}

// The clock on which each of the stream's times is a whole tick: its time base's denominator (FFmpeg
// keeps time bases reduced). 1001/30000 (AVI and MXF at 29.97) counts 30000 a second, 1001 at a time;
// its rounded inverse, 30, would put every frame on 1/30 s.
std::optional<std::int32_t> timescale(const AVStream& stream) {
    if (stream.time_base.num <= 0 || stream.time_base.den <= 0) return std::nullopt;
    return stream.time_base.den;
}

// The index's times of every frame, when it lists them all (MP4 and MOV do); else none. They are
// decoding times.
std::vector<std::int64_t> indexedTicks(AVStream& stream) {
    const int count = avformat_index_get_entries_count(&stream);
    if (count < 3 || count != stream.nb_frames) return {};
    std::vector<std::int64_t> ticks;
    ticks.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        const AVIndexEntry* entry = avformat_index_get_entry(&stream, index);
        if (!entry || entry->timestamp == AV_NOPTS_VALUE) return {};
        ticks.push_back(entry->timestamp);
    }
    return ticks;
}

// How far back a picture may come after a later one in the packets' order: B-frames reorder a few, a
// transport stream whose clock was reset (spliced broadcasts) goes back further.
constexpr double reorderedAtMost = 10;

// The presentation times of the stream's frames, read from its packets, rising; none when a packet has no
// time or the times start again. Costs a read of the whole file, the other streams' bytes skipped.
std::vector<std::int64_t> presentedTicks(const MediaFile& media, const AVStream& stream) {
    std::unique_ptr<AVPacket, void (*)(AVPacket*)> packet(av_packet_alloc(),
                                                          [](AVPacket* p) { av_packet_free(&p); });
    if (!packet) return {};
    media.discardAllBut(stream);
    const auto reordered = static_cast<std::int64_t>(reorderedAtMost / av_q2d(stream.time_base));
    std::vector<std::int64_t> ticks;
    std::int64_t latest = std::numeric_limits<std::int64_t>::min();
    while (av_read_frame(media.context(), packet.get()) >= 0) {
        const bool ours = packet->stream_index == stream.index;
        const std::int64_t pts = packet->pts;
        av_packet_unref(packet.get());
        if (!ours) continue;
        if (pts == AV_NOPTS_VALUE || (!ticks.empty() && pts < latest - reordered)) return {};
        latest = std::max(latest, pts);
        ticks.push_back(pts);
    }
    std::sort(ticks.begin(), ticks.end());
    return ticks;
}

// Spacings within a tick of each other, where a tick either way is the clock rounding one frame (Matroska's
// milliseconds keep 1/30 s as 33 or 34): every picture within a tick of the grid from the first to the last.
// Two rates whose frames are whole ticks (24 then 30 on a 120 clock keep 5 and 4) are not even.
bool isEvenlySpaced(const std::vector<std::int64_t>& sortedTicks) {
    if (sortedTicks.size() < 2) return true;
    const auto first = static_cast<double>(sortedTicks.front());
    const double frame =
        (static_cast<double>(sortedTicks.back()) - first) / static_cast<double>(sortedTicks.size() - 1);
    std::int64_t narrowest = std::numeric_limits<std::int64_t>::max();
    std::int64_t widest = 0;
    for (std::size_t index = 1; index < sortedTicks.size(); ++index) {
        narrowest = std::min(narrowest, sortedTicks[index] - sortedTicks[index - 1]);
        widest = std::max(widest, sortedTicks[index] - sortedTicks[index - 1]);
        if (std::abs(static_cast<double>(sortedTicks[index]) - first - static_cast<double>(index) * frame) >
            1)
            return false;
    }
    return widest - narrowest <= 1;
}

// Matroska and WebM index their key frames alone, and state no count of pictures to tell an even stream.
bool indexesKeyFramesAlone(const AVFormatContext& context) {
    return std::string_view(context.iformat->name).starts_with("matroska");
}

// Whether `ticks` are the stream's own: every key frame libavformat's index lists for it is among them.
bool holdsEveryIndexedKeyFrame(AVStream& stream, const std::vector<std::int64_t>& sortedTicks) {
    const int count = avformat_index_get_entries_count(&stream);
    for (int index = 0; index < count; ++index) {
        const AVIndexEntry* entry = avformat_index_get_entry(&stream, index);
        if (!entry || !std::binary_search(sortedTicks.begin(), sortedTicks.end(), entry->timestamp))
            return false;
    }
    return count > 0;
}

// Matroska's blocks carry their times in their headers: read from there, the pictures' bytes are skipped
// (ten minutes of 720p at 6 Mb/s: a twentieth of a second, not a quarter). They are taken where they are the
// stream's, as its index of key frames tells.
std::vector<std::int64_t> blockTicks(const MediaFile& media, AVStream& stream) {
    auto ticks = MatroskaBlockTimes::ofTheFirstVideoTrack(media.path());
    if (ticks) std::sort(ticks->begin(), ticks->end());
    if (!ticks || !holdsEveryIndexedKeyFrame(stream, *ticks)) return presentedTicks(media, stream);
    return std::move(*ticks);
}

// The presentation time of every picture, rising: from MP4's and MOV's index where it lists every picture
// evenly, or unevenly without B-frames (it holds decoding times), from Matroska's blocks, else from the
// packets (a transport stream lists nothing).
std::vector<std::int64_t> listedTicks(const MediaFile& media, AVStream& stream) {
    if (indexesKeyFramesAlone(*media.context())) return blockTicks(media, stream);
    auto ticks = indexedTicks(stream);
    std::sort(ticks.begin(), ticks.end());
    if (!ticks.empty() && (isEvenlySpaced(ticks) || stream.codecpar->video_delay == 0)) return ticks;
    return presentedTicks(media, stream);
}

std::vector<double> secondsOf(const std::vector<std::int64_t>& ticks, AVRational timeBase) {
    std::vector<double> times;
    times.reserve(ticks.size());
    for (const std::int64_t tick : ticks)
        times.push_back(static_cast<double>(tick) * av_q2d(timeBase));
    return times;
}

std::vector<double> statedRates(const AVStream& stream) {
    std::vector<double> rates;
    for (const AVRational rate : {stream.r_frame_rate, stream.avg_frame_rate})
        if (const auto positive = positiveRate(rate)) rates.push_back(*positive);
    return rates;
}

// The earliest presentation time the container gives the stream (its index, or the packets read
// while probing); none when it gives none.
std::optional<double> firstFrameTime(const AVStream& stream) {
    if (stream.start_time == AV_NOPTS_VALUE || stream.time_base.num <= 0 || stream.time_base.den <= 0)
        return std::nullopt;
    return static_cast<double>(stream.start_time) * av_q2d(stream.time_base);
}

// The stream's start plus its duration; none where the container tells either not.
std::optional<double> streamEnd(const AVStream& stream) {
    if (stream.start_time == AV_NOPTS_VALUE || stream.duration == AV_NOPTS_VALUE || stream.duration <= 0 ||
        stream.time_base.num <= 0 || stream.time_base.den <= 0)
        return std::nullopt;
    return static_cast<double>(stream.start_time + stream.duration) * av_q2d(stream.time_base);
}

// A container that times its packets by a clock (transport and program streams) only estimates where its
// streams end, from the last times it finds near the file's end; the others state it.
bool statesItsEnd(const AVFormatContext& context) {
    return context.duration_estimation_method == AVFMT_DURATION_FROM_STREAM;
}

std::optional<double> estimatedEnd(const AVFormatContext& context) {
    if (context.start_time == AV_NOPTS_VALUE || context.duration == AV_NOPTS_VALUE) return std::nullopt;
    return static_cast<double>(context.start_time + context.duration) / AV_TIME_BASE;
}

// Where the video ends: where its last packet does, where the container's length is only its header's
// claim; else as the container states it, or where it only estimates it, as the file's own last pictures
// give it.
std::optional<double> videoEnd(const MediaFile& media, const AVStream& stream) {
    if (const auto& read = media.packetEnds()) return read->pictures;
    const auto stated = streamEnd(stream);
    if (statesItsEnd(*media.context())) return stated;
    const auto estimate = estimatedEnd(*media.context());
    const auto read = estimate ? LastPicture::endOf(media.path(), *estimate) : std::nullopt;
    return read ? read : stated;
}

// As long as the file's packets of picture and sound last, or as its container measures them.
std::optional<double> playedLength(const MediaFile& media) {
    const auto& read = media.packetEnds();
    const bool told = (read && read->latest()) ||
                      (media.context()->duration != AV_NOPTS_VALUE && media.context()->duration >= 0);
    return told ? std::optional(media.duration()) : std::nullopt;
}

// The media lasts until its last picture has been shown, even where its sound ends before.
void reachTheLastPicture(const MediaFile& media, MediaMetadata& metadata) {
    if (!metadata.videoEnd) return;
    const double pictureEnd = *metadata.videoEnd - media.startTime();
    metadata.duration = std::max(metadata.duration.value_or(pictureEnd), pictureEnd);
}

// Pictures that stand still while the sound goes on give no rate to time on, and their spacing is no
// frame rate: the file is read as one without a rate, its pictures listed.
void holdStill(std::vector<double> pictures, MediaMetadata& metadata) {
    metadata.stillPictureTimes = std::move(pictures);
    metadata.fps.reset();
    metadata.frameTimes.clear();
}

// A picture shown as long as a still before the next one: the pictures pause between moving stretches.
bool pausesBetweenPictures(const std::vector<double>& times) {
    return !PicturePauses(times, times.back()).empty();
}

// The rate to time on is the pictures' own, read from their times whatever the container states; where
// they pause between moving stretches or their spacing varies, every picture is listed too.
void readPictureTimes(const MediaFile& media, AVStream& stream, MediaMetadata& metadata) {
    const double mediaEnd = media.startTime() + metadata.duration.value_or(0);
    const auto ticks = listedTicks(media, stream);
    auto times = secondsOf(ticks, stream.time_base);
    if (times.empty()) return;
    if (StillPictures::standStill(times, mediaEnd)) return holdStill(std::move(times), metadata);
    if (const auto rate = MovingPictureRate::of(ticks, av_q2d(stream.time_base), statedRates(stream)))
        metadata.fps = rate;
    if (pausesBetweenPictures(times) || !isEvenlySpaced(ticks)) metadata.frameTimes = std::move(times);
}

template <class Namer> std::string codecDisplayName(const AVCodecParameters& parameters, Namer namer) {
    const auto code = codecFourCC(parameters);
    return code ? namer(*code) : ffmpegCodecName(parameters);
}

void readVideo(const MediaFile& media, AVStream& stream, MediaMetadata& metadata) {
    readDisplayedSize(stream, metadata);
    metadata.fps = frameRate(stream);
    metadata.videoTimescale = timescale(stream);
    metadata.firstFrameTime = firstFrameTime(stream);
    metadata.videoEnd = videoEnd(media, stream);
    if (stream.codecpar->codec_id != AV_CODEC_ID_NONE)
        metadata.videoCodec = codecDisplayName(*stream.codecpar, MediaMetadata::videoCodecName);
}

// Only uncompressed samples have a bit depth; compressed formats leave it absent.
std::optional<int> bitDepth(const AVCodecParameters& parameters) {
    const int bits = av_get_bits_per_sample(parameters.codec_id);
    return bits > 0 && codecFourCC(parameters) == fourCharCode("lpcm") ? std::optional<int>(bits)
                                                                       : std::nullopt;
}

void readAudio(const AVStream& stream, MediaMetadata& metadata) {
    const AVCodecParameters& parameters = *stream.codecpar;
    if (parameters.codec_id == AV_CODEC_ID_NONE) return;
    metadata.audioCodec = codecDisplayName(parameters, MediaMetadata::audioCodecName);
    if (parameters.sample_rate > 0) metadata.sampleRate = parameters.sample_rate;
    if (parameters.ch_layout.nb_channels > 0) metadata.channels = parameters.ch_layout.nb_channels;
    metadata.bitDepth = bitDepth(parameters);
}

void readFileFacts(const std::filesystem::path& path, MediaMetadata& metadata) {
    metadata.fileName = path.filename().string();
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error) metadata.fileSize = static_cast<std::int64_t>(size);
}

} // namespace

MediaMetadata MediaMetadata::load(const std::filesystem::path& path) {
    MediaMetadata metadata;
    readFileFacts(path, metadata);
    const auto media = MediaFile::open(path, MediaFile::Use::describing);
    if (!media) return metadata;
    metadata.duration = playedLength(*media);
    if (const auto video = media->streams(AVMEDIA_TYPE_VIDEO); !video.empty()) {
        readVideo(*media, *video.front(), metadata);
        reachTheLastPicture(*media, metadata);
        readPictureTimes(*media, *video.front(), metadata);
    }
    if (const auto audio = media->streams(AVMEDIA_TYPE_AUDIO); !audio.empty())
        readAudio(*audio.front(), metadata);
    return metadata;
}

} // namespace FramewrightCore
