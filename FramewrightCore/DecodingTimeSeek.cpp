#include "FramewrightCore/DecodingTimeSeek.h"

#include "FramewrightCore/FfmpegOwners.h"

#include <algorithm>
#include <cmath>

namespace FramewrightCore {

namespace {

// Each key frame found shown too late sends the search before it; a run of them is never this long.
constexpr int mostKeyFramesBack = 16;

} // namespace

DecodingTimeSeek::DecodingTimeSeek(std::filesystem::path file) : file_(std::move(file)) {}

DecodingTimeSeek::~DecodingTimeSeek() = default;

std::optional<double> DecodingTimeSeek::placeFor(double seconds) {
    if (!open()) return std::nullopt;
    double place = seconds;
    for (int tries = 0; tries < mostKeyFramesBack; ++tries) {
        const auto key = keyFrameFoundAt(place);
        if (!key) return std::nullopt;
        if (key->showing <= seconds + VideoPacketsOnly::showingTolerance) return place;
        // Just before the late key frame's decoding time the demuxer finds the key frame before it.
        const double before = std::min(key->decoding, place) - VideoPacketsOnly::showingTolerance;
        if (before < 0) return place;
        place = before;
    }
    return place;
}

bool DecodingTimeSeek::open() {
    if (!video_ && !unreadable_) {
        video_ = VideoPacketsOnly::open(file_);
        unreadable_ = !video_;
    }
    return video_.has_value();
}

// The key frame the demuxer starts at when sent to `seconds`, as the player's demuxer is sent there.
std::optional<DecodingTimeSeek::KeyFrame> DecodingTimeSeek::keyFrameFoundAt(double seconds) const {
    AVFormatContext* context = video_->media->context();
    const int videoIndex = video_->videoIndex;
    const AVRational timeBase = context->streams[videoIndex]->time_base;
    const auto target = static_cast<std::int64_t>(std::floor(seconds / av_q2d(timeBase)));
    if (av_seek_frame(context, videoIndex, target, AVSEEK_FLAG_BACKWARD) < 0) return std::nullopt;
    PacketPointer packet(av_packet_alloc());
    while (packet && av_read_frame(context, packet.get()) >= 0) {
        const bool found = packet->stream_index == videoIndex;
        const std::int64_t decoding = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
        const std::int64_t showing = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        av_packet_unref(packet.get());
        if (!found) continue;
        if (showing == AV_NOPTS_VALUE) return std::nullopt;
        return KeyFrame{static_cast<double>(decoding) * av_q2d(timeBase),
                        static_cast<double>(showing) * av_q2d(timeBase)};
    }
    return std::nullopt;
}

} // namespace FramewrightCore
