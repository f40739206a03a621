#include "Shotmark/export/SourcePictures.h"

#include "Shotmark/export/CopyStages.h"
#include "Shotmark/export/ExportError.h"

#include "Shotmark/analysis/StreamDecoder.h"

#include "FramewrightCore/PictureClock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>

namespace Shotmark {

namespace {

// Where Matroska notes that the track ends ("HH:MM:SS.nnnnnnnnn", in the file's time); none elsewhere.
std::optional<double> statedEnd(const AVStream& stream) {
    const AVDictionaryEntry* tag = av_dict_get(stream.metadata, "DURATION", nullptr, 0);
    int hours = 0;
    int minutes = 0;
    double seconds = 0;
    if (!tag || std::sscanf(tag->value, "%d:%d:%lf", &hours, &minutes, &seconds) != 3) return std::nullopt;
    return hours * 3600.0 + minutes * 60.0 + seconds;
}

// The pictures a damaged stream lost: those its index lists (MP4, MOV, AVI) beyond the packets read, or
// those that would fill the time between its last picture and the end it notes.
std::int64_t missingPictures(const AVStream& stream, std::int64_t packets, const SourcePictures& read,
                             double fileStart) {
    const std::int64_t indexed = avformat_index_get_entries_count(&stream);
    if (indexed > packets) return indexed - packets;
    const auto end = statedEnd(stream);
    if (!end || read.times.empty()) return 0;
    const double frame = FramewrightCore::PictureClock::statedFrame(stream);
    return std::max<std::int64_t>(std::llround((*end - fileStart - read.end) / frame), 0);
}

// When each picture shows as the decoder gives them out, on the clock every reader shares; the pictures
// `kept` asks for are kept. The progress goes as the pictures reach `lastTime`.
Platform::Result<std::vector<double>, Platform::Error> decodedTimes(const std::filesystem::path& source,
                                                                    KeptPictures& kept, double lastTime,
                                                                    ExportProgress& progress) {
    auto input = FramewrightCore::MediaFile::open(source);
    if (!input) return Platform::fail(input.error());
    auto decoder = StreamDecoder::open(*input, AVMEDIA_TYPE_VIDEO, 0);
    if (!decoder) return Platform::fail(decoder.error());
    progress.begin(static_cast<std::size_t>(CopyStage::decodingFromTheStart));
    std::vector<double> times;
    while (const AVFrame* picture = (*decoder)->receive()) {
        if (progress.isCancelled()) return Platform::fail(exportError("export.cancelled"));
        times.push_back(*(*decoder)->frameTime());
        if (!kept.offer(*picture, times.back())) return Platform::fail(exportError("export.pictureFailed"));
        if (lastTime > 0) progress.advance(std::clamp(times.back() / lastTime, 0.0, 1.0));
    }
    std::sort(times.begin(), times.end());
    return times;
}

// How far through its bytes the demuxer has read.
double bytesRead(const AVFormatContext& context) {
    const std::int64_t size = context.pb ? avio_size(context.pb) : 0;
    return size > 0 ? std::clamp(static_cast<double>(avio_tell(context.pb)) / size, 0.0, 1.0) : 0;
}

} // namespace

double SourcePictures::heldUntil(std::optional<double> playedLength) const {
    const double lastLength = times.empty() ? 0 : end - times.back();
    return playedLength && *playedLength > end + lastLength / 2 ? *playedLength : end;
}

Platform::Result<SourcePictures, Platform::Error>
SourcePictures::read(const std::filesystem::path& source, ExportProgress& progress,
                     const std::optional<FramewrightCore::LoopRegion>& loop) {
    auto input = FramewrightCore::MediaFile::open(source);
    if (!input) return Platform::fail(input.error());
    const AVStream* stream = input->firstStream(AVMEDIA_TYPE_VIDEO);
    if (!stream) return SourcePictures{};
    std::unique_ptr<AVPacket, void (*)(AVPacket*)> packet(av_packet_alloc(),
                                                          [](AVPacket* p) { av_packet_free(&p); });
    if (!packet) return Platform::fail(exportError("export.pictureFailed"));
    input->discardAllBut(*stream);
    AVStream* sound = input->firstStream(AVMEDIA_TYPE_AUDIO);
    if (sound) sound->discard = AVDISCARD_DEFAULT;
    std::int64_t soundEndTicks = std::numeric_limits<std::int64_t>::min();

    const double tick = av_q2d(stream->time_base);
    const double fileStart = input->startTime();
    SourcePictures pictures;
    pictures.tick = tick;
    std::int64_t packets = 0;
    std::int64_t endTicks = std::numeric_limits<std::int64_t>::min();
    bool unstamped = false;
    while (av_read_frame(input->context(), packet.get()) >= 0) {
        const bool whole = !input->cutShort(*packet);
        const bool ours = whole && packet->stream_index == stream->index;
        const std::int64_t pts = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        // Packets an edit list cuts away are read but never shown.
        const bool shown = ours && pts != AV_NOPTS_VALUE && !(packet->flags & AV_PKT_FLAG_DISCARD);
        if (shown) {
            pictures.times.push_back(static_cast<double>(pts) * tick - fileStart);
            endTicks = std::max(endTicks, pts + std::max<std::int64_t>(packet->duration, 0));
            unstamped = unstamped || packet->pts == AV_NOPTS_VALUE;
        }
        packets += ours;
        if (sound && whole && packet->stream_index == sound->index && packet->pts != AV_NOPTS_VALUE)
            soundEndTicks =
                std::max(soundEndTicks, packet->pts + std::max<std::int64_t>(packet->duration, 0));
        av_packet_unref(packet.get());
        if (progress.isCancelled()) return Platform::fail(exportError("export.cancelled"));
        progress.advance(bytesRead(*input->context()));
    }
    if (soundEndTicks != std::numeric_limits<std::int64_t>::min())
        pictures.soundEnd = static_cast<double>(soundEndTicks) * av_q2d(sound->time_base) - fileStart;
    // A picture whose packet carries no presentation time (a program stream stamps only some, an AVI with
    // B-frames none of its key and forward pictures) shows when its decoder gives it out.
    if (unstamped) {
        pictures.kept = KeptPictures(loop);
        const double lastTime = *std::max_element(pictures.times.begin(), pictures.times.end());
        auto decoded = decodedTimes(source, pictures.kept, lastTime, progress);
        if (!decoded) return Platform::fail(decoded.error());
        pictures.times = std::move(*decoded);
        pictures.timedFromTheStart = true;
    }
    if (pictures.times.empty()) return pictures;
    std::sort(pictures.times.begin(), pictures.times.end());
    // The last picture lasts as its packet says, else as long as the one before it.
    const std::size_t count = pictures.times.size();
    const double last = pictures.times.back();
    const double packetEnd = static_cast<double>(endTicks) * tick - fileStart;
    pictures.end = packetEnd > last
                       ? packetEnd
                       : last + (count > 1 ? last - pictures.times[count - 2]
                                           : FramewrightCore::PictureClock::statedFrame(*stream));
    pictures.missing = input->cutOff() ? 0 : missingPictures(*stream, packets, pictures, fileStart);
    return pictures;
}

} // namespace Shotmark
