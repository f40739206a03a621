#include "FramewrightCore/SoundClockJump.h"

#include "FramewrightCore/FfmpegOwners.h"
#include "FramewrightCore/MediaFile.h"

#include <cmath>
#include <optional>

namespace FramewrightCore {

SoundClockJump::SoundClockJump(std::filesystem::path file) : file_(std::move(file)) {}

SoundClockJump::~SoundClockJump() = default;

bool SoundClockJump::between(double from, double until, double jump) {
    if (!open()) return false;
    AVFormatContext* context = media_->context();
    const AVRational timeBase = context->streams[soundIndex_]->time_base;
    // A transport stream seeks by its clock reference, which runs up to 1.4 s ahead of the packets' times:
    // read from a jump's length back, so that the packet before one that ends after `from` is read.
    const double readFrom = from - jump;
    if (av_seek_frame(context, soundIndex_,
                      static_cast<std::int64_t>(std::floor(readFrom / av_q2d(timeBase))),
                      AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    std::optional<double> previous;
    PacketPointer packet(av_packet_alloc());
    while (packet && av_read_frame(context, packet.get()) >= 0) {
        const bool sound = packet->stream_index == soundIndex_;
        const std::int64_t stamp = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        av_packet_unref(packet.get());
        if (!sound || stamp == AV_NOPTS_VALUE) continue;
        const double seconds = static_cast<double>(stamp) * av_q2d(timeBase);
        if (previous && seconds - *previous >= jump && seconds > from) return true;
        if (seconds > until) return false;
        previous = seconds;
    }
    return false;
}

bool SoundClockJump::open() {
    if (media_) return true;
    if (unreadable_) return false;
    auto opened = MediaFile::open(file_);
    const AVStream* sound = opened ? opened->firstStream(AVMEDIA_TYPE_AUDIO) : nullptr;
    if (!sound) {
        unreadable_ = true;
        return false;
    }
    soundIndex_ = sound->index;
    media_ = std::make_unique<MediaFile>(std::move(opened).value());
    media_->discardAllBut(*sound);
    return true;
}

} // namespace FramewrightCore
