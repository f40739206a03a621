#include "FramewrightCore/PacketEnds.h"

#include "FramewrightCore/FfmpegOwners.h"
#include "FramewrightCore/HeldIndex.h"
#include "FramewrightCore/MediaFile.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace FramewrightCore {

namespace {

// The latest packet of one stream (none: no stream) by its time, and the gap before it, in its ticks.
class StreamEnd {
public:
    explicit StreamEnd(const AVStream* stream) : stream_(stream) {}

    void take(const AVPacket& packet) {
        const std::int64_t time = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
        if (!stream_ || packet.stream_index != stream_->index || time == AV_NOPTS_VALUE) return;
        if (!latest_ || time > *latest_) {
            before_ = latest_;
            latest_ = time;
            length_ = packet.duration;
        } else if (time < *latest_ && (!before_ || time > *before_)) {
            before_ = time;
        }
    }

    std::optional<double> end() const {
        if (!latest_) return std::nullopt;
        const std::int64_t gap = before_ ? *latest_ - *before_ : 0;
        return static_cast<double>(*latest_ + (length_ > 0 ? length_ : gap)) * av_q2d(stream_->time_base);
    }

private:
    const AVStream* stream_;
    std::optional<std::int64_t> latest_;
    std::optional<std::int64_t> before_;
    std::int64_t length_ = 0;
};

// Sends the demuxer back from the file's end. Where an index lists packets past the file's bytes (a download
// cut off), reading stops at the first of them, as the player's does: it starts just before the earliest.
// An index that runs past the claim (AVI's and MP4's, of every packet) is sought by its own stream: sought
// by the pictures', AVI puts the sound back to the picture's time. Elsewhere (Matroska reads its index of key
// frames only when first sought) the default stream goes back from the claim. A failed seek leaves the
// demuxer at the file's start.
void seekNearTheEnd(AVFormatContext& context, const std::vector<AVStream*>& streams, double claimedEnd) {
    const std::int64_t fileSize = avio_size(context.pb);
    std::vector<HeldIndex> indexed;
    for (AVStream* stream : streams)
        if (avformat_index_get_entries_count(stream) > 0) indexed.emplace_back(*stream, fileSize);
    const HeldIndex* cutFirst = nullptr;
    const HeldIndex* furthest = nullptr;
    for (const HeldIndex& index : indexed) {
        if (index.cut() && (!cutFirst || index.cutAt() < cutFirst->cutAt())) cutFirst = &index;
        if (index.holdsAny() && (!furthest || index.heldEnd() > furthest->heldEnd())) furthest = &index;
    }
    if (cutFirst) {
        cutFirst->seekBeforeTheLastHeld(context);
        return;
    }
    if (furthest && furthest->heldEnd() > claimedEnd) {
        furthest->seekBeforeTheLastHeld(context);
        return;
    }
    const auto target = static_cast<std::int64_t>(std::floor(claimedEnd * AV_TIME_BASE));
    av_seek_frame(&context, -1, target, AVSEEK_FLAG_BACKWARD);
}

} // namespace

std::optional<double> PacketEnds::latest() const {
    if (!pictures || !sound) return pictures ? pictures : sound;
    return std::max(*pictures, *sound);
}

PacketEnds PacketEnds::read(const std::filesystem::path& file, double claimedEnd) {
    const auto media = MediaFile::open(file);
    PacketPointer packet(av_packet_alloc());
    if (!media || !packet) return {};
    AVStream* picture = media->firstStream(AVMEDIA_TYPE_VIDEO);
    AVStream* sound = media->firstStream(AVMEDIA_TYPE_AUDIO);
    std::vector<AVStream*> played;
    for (AVStream* stream : {picture, sound})
        if (stream) played.push_back(stream);
    media->discardAllBut(played);
    seekNearTheEnd(*media->context(), played, claimedEnd);
    StreamEnd pictureEnd(picture);
    StreamEnd soundEnd(sound);
    while (av_read_frame(media->context(), packet.get()) >= 0) {
        if (!media->cutShort(*packet)) {
            pictureEnd.take(*packet);
            soundEnd.take(*packet);
        }
        av_packet_unref(packet.get());
    }
    return PacketEnds{pictureEnd.end(), soundEnd.end()};
}

} // namespace FramewrightCore
