/*
 * Seeks by the picture stream to its first time, reads on until both picture and sound have given
 * a packet with a time, and compares the two. Failing to open, seek or find either time gives
 * false.
 */
#include "FramewrightCore/LateStoredPictures.h"

#include "FramewrightCore/FfmpegOwners.h"
#include "FramewrightCore/MediaFile.h"

#include <optional>

namespace FramewrightCore {

namespace {

std::optional<double> packetStart(const AVPacket& packet, const AVStream& stream) {
    // The showing time is preferred; the decoding time stands in when a packet has none.
    const std::int64_t time = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
    if (time == AV_NOPTS_VALUE) return std::nullopt;
    return static_cast<double>(time) * av_q2d(stream.time_base);
}

} // namespace

bool LateStoredPictures::found(const std::filesystem::path& file) {
    auto media = MediaFile::open(file, MediaFile::Use::probing);
    if (!media) return false;
    const AVStream* picture = media->firstStream(AVMEDIA_TYPE_VIDEO);
    const AVStream* sound = media->firstStream(AVMEDIA_TYPE_AUDIO);
    if (!picture || !sound) return false;
    AVFormatContext* context = media->context();
    // The other streams are discarded so that the read loop does not have to go through their
    // packets.
    for (unsigned index = 0; index < context->nb_streams; ++index)
        if (context->streams[index] != picture && context->streams[index] != sound)
            context->streams[index]->discard = AVDISCARD_ALL;
    // Sent where a player's seek to the first picture goes: the place the file's index gives its key frame.
    const std::int64_t first = picture->start_time != AV_NOPTS_VALUE ? picture->start_time : 0;
    if (av_seek_frame(context, picture->index, first, 0) < 0) return false;
    PacketPointer packet(av_packet_alloc());
    if (!packet) return false;
    std::optional<double> pictureTime;
    std::optional<double> soundTime;
    // The allowance of one sound packet: with the picture at 0 and packets of 0.02 s, sound at
    // 0.02 is not late, but sound at 3 is.
    double soundLength = 0;
    // A packet without a time leaves its stream's value unset, so that stream's next packet is
    // tried.
    while ((!pictureTime || !soundTime) && av_read_frame(context, packet.get()) >= 0) {
        if (packet->stream_index == picture->index && !pictureTime) pictureTime = packetStart(*packet, *picture);
        if (packet->stream_index == sound->index && !soundTime) {
            soundTime = packetStart(*packet, *sound);
            soundLength = static_cast<double>(packet->duration) * av_q2d(sound->time_base);
        }
        av_packet_unref(packet.get());
    }
    // Interleaving alone never puts the sound read there further past the picture than one sound packet.
    return pictureTime && soundTime && *soundTime > *pictureTime + soundLength;
}

} // namespace FramewrightCore
