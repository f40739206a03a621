#include "FramewrightCore/KeyFrameIndex.h"

#include "FramewrightCore/FfmpegOwners.h"
#include "FramewrightCore/MediaFile.h"
#include "FramewrightCore/VideoPacketsOnly.h"

#include <algorithm>
#include <cmath>

namespace FramewrightCore {

namespace {

// How far back the first search reads, before any key frames of the file have been seen.
constexpr double firstStretch = 1.0;

std::optional<double> secondsOf(std::int64_t timestamp, AVRational timeBase) {
    if (timestamp == AV_NOPTS_VALUE) return std::nullopt;
    return static_cast<double>(timestamp) * av_q2d(timeBase);
}

} // namespace

KeyFrameIndex::KeyFrameIndex(std::filesystem::path file) : file_(std::move(file)) {}

KeyFrameIndex::~KeyFrameIndex() = default;

std::optional<double> KeyFrameIndex::decodingStartFor(double seconds) {
    if (!open()) return std::nullopt;
    if (const auto start = startAmongRead(seconds)) return start;
    for (double stretch = keyFrameDistance_ > 0 ? keyFrameDistance_ : firstStretch;; stretch *= 2) {
        if (!readFrom(seconds - stretch, seconds + stretch)) return std::nullopt;
        if (const auto start = startAmongRead(seconds)) return start;
        if (readFromFirstPacket_) return firstDecoding_;
    }
}

// The packets read for the start hold every one decoded up to `seconds`, and so every picture shown by then.
bool KeyFrameIndex::earliestPictureSeekStartsLate(double seconds) {
    if (!decodingStartFor(seconds)) return false;
    const double shown = seconds + VideoPacketsOnly::showingTolerance;
    std::optional<std::size_t> stretchKey;
    std::optional<std::size_t> picked;
    for (std::size_t index = 0; index < packets_.size(); ++index) {
        if (packets_[index].key) stretchKey = index;
        if (stretchKey && showingOf(packets_[index]) <= shown) picked = stretchKey;
    }
    return picked && showingOf(packets_[*picked]) > shown;
}

bool KeyFrameIndex::open() {
    if (media_) return true;
    if (unreadable_) return false;
    if (auto opened = VideoPacketsOnly::open(file_)) {
        media_ = std::move(opened->media);
        videoIndex_ = opened->videoIndex;
    }
    if (media_ && readFrom(-INFINITY, -INFINITY)) return true;
    media_.reset();
    unreadable_ = true;
    return false;
}

// The key frame the picture at `seconds` is decoded from, among the packets read; the packet before it
// is where the demuxer goes. A key frame without a time of its own is timed by guesswork after a seek,
// until a picture with a time comes: decoding then starts a key frame earlier, so that the guess has
// given way before the picture asked for.
std::optional<double> KeyFrameIndex::startAmongRead(double seconds) const {
    if (packets_.empty() || seconds > readUntil_) return std::nullopt;
    auto key = keyFrameShownBy(seconds);
    if (key && !packets_[*key].showing) {
        const auto earlier =
            std::find_if(packets_.rbegin() + static_cast<std::ptrdiff_t>(packets_.size() - *key),
                         packets_.rend(), [](const Packet& packet) { return packet.key; });
        key = earlier == packets_.rend()
                  ? std::nullopt
                  : std::optional<std::size_t>(static_cast<std::size_t>(packets_.rend() - earlier) - 1);
    }
    if (!key || *key == 0) return readFromFirstPacket_ ? std::optional<double>(firstDecoding_) : std::nullopt;
    return packets_[*key - 1].decoding;
}

std::optional<std::size_t> KeyFrameIndex::keyFrameShownBy(double seconds) const {
    std::optional<std::size_t> found;
    for (std::size_t index = 0; index < packets_.size(); ++index)
        if (packets_[index].key && showingOf(packets_[index]) <= seconds + VideoPacketsOnly::showingTolerance)
            found = index;
    return found;
}

double KeyFrameIndex::showingOf(const Packet& packet) const {
    return packet.showing.value_or(packet.decoding + reorderDelay_);
}

// Reads the video packets from the last one decoded at or before `from` (from the first packet when
// `from` lies before it) through `until`. Called with no stretch at all, reads the first packet only.
bool KeyFrameIndex::readFrom(double from, double until) {
    AVFormatContext* context = media_->context();
    const AVRational timeBase = context->streams[videoIndex_]->time_base;
    const bool fromFirstPacket = packets_.empty() || from <= firstDecoding_;
    const double target = fromFirstPacket ? (packets_.empty() ? -INFINITY : firstDecoding_) : from;
    if (std::isfinite(target) &&
        av_seek_frame(context, videoIndex_, static_cast<std::int64_t>(std::floor(target / av_q2d(timeBase))),
                      AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    std::vector<Packet> read;
    PacketPointer packet(av_packet_alloc());
    while (av_read_frame(context, packet.get()) >= 0) {
        const bool video = packet->stream_index == videoIndex_;
        const auto showing = secondsOf(packet->pts, timeBase);
        const auto decoding = secondsOf(packet->dts, timeBase);
        const bool key = (packet->flags & AV_PKT_FLAG_KEY) != 0;
        av_packet_unref(packet.get());
        if (!video || !(decoding || showing)) continue;
        read.push_back({decoding.value_or(*showing), showing, key});
        if (showing) reorderDelay_ = std::max(reorderDelay_, *showing - read.back().decoding);
        if (read.back().decoding > until) break;
    }
    if (read.empty()) return false;
    if (packets_.empty()) firstDecoding_ = read.front().decoding;
    packets_ = std::move(read);
    readFromFirstPacket_ = fromFirstPacket;
    readUntil_ = until;
    double lastKey = NAN;
    for (const Packet& each : packets_) {
        if (!each.key) continue;
        if (!std::isnan(lastKey)) keyFrameDistance_ = std::max(keyFrameDistance_, each.decoding - lastKey);
        lastKey = each.decoding;
    }
    return true;
}

} // namespace FramewrightCore
