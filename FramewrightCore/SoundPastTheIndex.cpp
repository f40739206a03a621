#include "FramewrightCore/SoundPastTheIndex.h"

#include "FramewrightCore/FfmpegOwners.h"
#include "FramewrightCore/MediaFile.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace FramewrightCore {

namespace {

// Interleaving keeps the sound stored beside the pictures within a fraction of a second of them: sound read
// further than this past every picture read plays where no picture is left.
constexpr double interleavingReach = 1.0;
// A video whose last group of pictures is longer than this to read is taken to run to the end.
constexpr std::int64_t mostBytesRead = 32 << 20;

std::optional<double> startOf(const AVPacket& packet, const AVStream& stream) {
    const std::int64_t time = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
    if (time == AV_NOPTS_VALUE) return std::nullopt;
    return static_cast<double>(time) * av_q2d(stream.time_base);
}

// Sent to the place the index gives the last key frame, as far as its cluster, without reading on to build
// an index of its own (libavformat's seek to the last entry reads the file's whole tail).
bool goToTheLastKeyFrame(AVFormatContext* context, AVStream* picture) {
    // The index is read at the first seek.
    const std::int64_t first = picture->start_time != AV_NOPTS_VALUE ? picture->start_time : 0;
    if (av_seek_frame(context, picture->index, first, 0) < 0) return false;
    const int entries = avformat_index_get_entries_count(picture);
    const AVIndexEntry* last = entries > 0 ? avformat_index_get_entry(picture, entries - 1) : nullptr;
    return last && av_seek_frame(context, -1, last->pos, AVSEEK_FLAG_BYTE) >= 0;
}

} // namespace

bool SoundPastTheIndex::found(const std::filesystem::path& file) {
    auto media = MediaFile::open(file, MediaFile::Use::probing);
    if (!media) return false;
    AVStream* picture = media->firstStream(AVMEDIA_TYPE_VIDEO);
    AVStream* sound = media->firstStream(AVMEDIA_TYPE_AUDIO);
    if (!picture || !sound) return false;
    media->discardAllBut(std::vector<AVStream*>{picture, sound});
    AVFormatContext* context = media->context();
    if (!goToTheLastKeyFrame(context, picture)) return false;
    const std::int64_t start = avio_tell(context->pb);
    PacketPointer packet(av_packet_alloc());
    double lastPicture = -INFINITY;
    while (packet && av_read_frame(context, packet.get()) >= 0 &&
           avio_tell(context->pb) - start < mostBytesRead) {
        const bool isPicture = packet->stream_index == picture->index;
        const auto time = startOf(*packet, isPicture ? *picture : *sound);
        const bool isSound = packet->stream_index == sound->index;
        av_packet_unref(packet.get());
        if (!time) continue;
        if (isPicture) lastPicture = std::max(lastPicture, *time);
        if (isSound && std::isfinite(lastPicture) && *time > lastPicture + interleavingReach) return true;
    }
    return false;
}

} // namespace FramewrightCore
