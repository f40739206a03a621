#include "Shotmark/analysis/StreamDecoder.h"

#include "FramewrightCore/KeyFrameIndex.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>
#include <utility>

namespace Shotmark {

using FramewrightCore::MediaFile;

namespace {

void freeCodec(AVCodecContext* context) {
    avcodec_free_context(&context);
}
void freeFrame(AVFrame* frame) {
    av_frame_free(&frame);
}
void freePacket(AVPacket* packet) {
    av_packet_free(&packet);
}

// Whether the decoder gave the picture out whole (HEVC after a seek into a transport stream may not).
bool isWhole(const AVFrame& frame) {
    return (frame.flags & AV_FRAME_FLAG_CORRUPT) == 0 && frame.decode_error_flags == 0;
}

} // namespace

StreamDecoder::StreamDecoder(const MediaFile& input, AVStream& stream)
    : input_(input), stream_(stream), codec_(nullptr, freeCodec), frame_(av_frame_alloc(), freeFrame),
      packet_(av_packet_alloc(), freePacket), before_(av_frame_alloc(), freeFrame) {}

StreamDecoder::~StreamDecoder() = default;

Platform::Result<std::unique_ptr<StreamDecoder>, Platform::Error>
StreamDecoder::open(const MediaFile& input, AVMediaType type, int threads) {
    AVStream* stream = input.firstStream(type);
    const AVCodec* codec = stream ? avcodec_find_decoder(stream->codecpar->codec_id) : nullptr;
    if (!codec)
        return Platform::fail(MediaFile::error("error.noDecoder", input.path(), AVERROR_DECODER_NOT_FOUND));

    std::unique_ptr<StreamDecoder> decoder(new StreamDecoder(input, *stream));
    decoder->codec_.reset(avcodec_alloc_context3(codec));
    AVCodecContext* context = decoder->codec_.get();
    if (!context || !decoder->frame_ || !decoder->packet_ || !decoder->before_)
        return Platform::fail(MediaFile::error("error.mediaUnreadable", input.path(), AVERROR(ENOMEM)));
    int status = avcodec_parameters_to_context(context, stream->codecpar);
    if (status >= 0) {
        context->pkt_timebase = stream->time_base;
        context->thread_count = threads;
        context->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
        status = avcodec_open2(context, codec, nullptr);
    }
    if (status < 0) return Platform::fail(MediaFile::error("error.noDecoder", input.path(), status));
    if (type == AVMEDIA_TYPE_VIDEO) decoder->pictureClock_.emplace(input, *stream);
    input.discardAllBut(*stream);
    return decoder;
}

bool StreamDecoder::feed() {
    for (;;) {
        if (av_read_frame(input_.context(), packet_.get()) < 0) {
            draining_ = true;
            return avcodec_send_packet(codec_.get(), nullptr) >= 0;
        }
        const bool ours = packet_->stream_index == stream_.index;
        // A damaged packet is dropped; the decoder resynchronises on the next one.
        if (ours) avcodec_send_packet(codec_.get(), packet_.get());
        av_packet_unref(packet_.get());
        if (ours) return true;
    }
}

AVFrame* StreamDecoder::receive() {
    if (held_) {
        held_ = false;
        return frame_.get();
    }
    for (;;) {
        const int received = avcodec_receive_frame(codec_.get(), frame_.get());
        if (received == 0) {
            if (pictureClock_) pictureTime_ = pictureClock_->timeOf(*frame_, codec_->has_b_frames);
            if (landed()) return frame_.get();
            keepAsShownBefore();
            continue;
        }
        if (received != AVERROR(EAGAIN) || draining_ || !feed()) return shownBefore();
    }
}

void StreamDecoder::keepAsShownBefore() {
    if (!wanted_ || !isWhole(*frame_) || !pictureTime_) return;
    av_frame_unref(before_.get());
    av_frame_move_ref(before_.get(), frame_.get());
    beforeTime_ = pictureTime_;
}

AVFrame* StreamDecoder::shownBefore() {
    if (!wanted_ || !beforeTime_) return nullptr;
    wanted_.reset();
    av_frame_unref(frame_.get());
    av_frame_move_ref(frame_.get(), before_.get());
    pictureTime_ = std::exchange(beforeTime_, std::nullopt);
    return frame_.get();
}

bool StreamDecoder::landed() {
    if (!wanted_) return true;
    const double halfTick = av_q2d(stream_.time_base) / 2;
    if (!isWhole(*frame_) || !pictureTime_ || *pictureTime_ < *wanted_ - halfTick) return false;
    wanted_.reset();
    return true;
}

std::optional<std::int64_t> StreamDecoder::frameTimestamp() const {
    const std::int64_t timestamp = frame_->best_effort_timestamp;
    if (timestamp == AV_NOPTS_VALUE) return std::nullopt;
    return timestamp;
}

std::optional<double> StreamDecoder::frameTime() const {
    if (pictureClock_) return pictureTime_;
    const auto timestamp = frameTimestamp();
    if (!timestamp) return std::nullopt;
    return static_cast<double>(*timestamp) * av_q2d(stream_.time_base) - input_.startTime();
}

bool StreamDecoder::seek(double seconds) {
    if (pictureClock_) return seekPicture(seconds);
    return seekSound(seconds);
}

// A demuxer seeking by its packets' clock (transport and program streams) lands on a packet, not on a key
// frame: it is sent to where the file's own packets say the wanted picture's decoding starts. A file whose
// packets cannot be read so is decoded from where it is.
bool StreamDecoder::seekPicture(double seconds) {
    wanted_ = seconds;
    av_frame_unref(before_.get());
    beforeTime_.reset();
    if (!keyFrames_) keyFrames_ = std::make_unique<FramewrightCore::KeyFrameIndex>(input_.path());
    const auto start = keyFrames_->decodingStartFor(seconds + input_.startTime());
    return start && moveDemuxerTo(*start);
}

// Where a demuxer lands, the sound may not decode at once (in a program stream, the parser finds the
// frames again only some packets later), and past the sound's end nothing decodes: the demuxer is sent
// further back, by twice as much each time, until the first sound decoded starts at or before `seconds`.
bool StreamDecoder::seekSound(double seconds) {
    const double target = seconds + input_.startTime();
    for (double lead = 0;;) {
        const double from = target - lead;
        if (!moveSoundTo(from)) return false;
        held_ = receive() != nullptr;
        const auto time = frameTime();
        if (held_ && (!time || *time <= seconds)) return true;
        // From the first packet, the sound's first frame; nothing there is no sound to find.
        if (from <= firstPacketTime()) return held_;
        lead = 2 * lead + (held_ ? *time - seconds : frameSeconds());
    }
}

// Before the sound's first packet, the demuxer goes to that packet (an index holds nothing earlier). A
// demuxer that cannot find a time in the sound's own packets (AC-3 in a program stream: its search looks
// for another id than the packets carry) is sent there by the stream it seeks by itself (the pictures),
// else to the byte where the sound's packets say the time lies.
bool StreamDecoder::moveSoundTo(double fileSeconds) {
    const bool moved = fileSeconds <= firstPacketTime()
                           ? moveDemuxer(stream_.index, firstPacketTimestamp(), AVSEEK_FLAG_BACKWARD)
                           : moveDemuxerTo(fileSeconds);
    return moved ||
           moveDemuxer(-1, static_cast<std::int64_t>(std::floor(fileSeconds * AV_TIME_BASE)),
                       AVSEEK_FLAG_BACKWARD) ||
           moveByBytesTo(fileSeconds);
}

// Halves the stretch between a byte from which the stream's first timed packet starts at or before the
// time (the file's start, at first) and one from which it starts after it, or none does before the
// stretch ends.
bool StreamDecoder::moveByBytesTo(double fileSeconds) {
    AVFormatContext* context = input_.context();
    if ((context->iformat->flags & AVFMT_NO_BYTE_SEEK) != 0 || !context->pb) return false;
    std::int64_t before = 0;
    std::int64_t after = avio_size(context->pb);
    if (after <= 0) return false;
    while (after - before > 1) {
        const std::int64_t middle = before + (after - before) / 2;
        const auto first = firstPacketFrom(middle, after);
        if (first && *first <= fileSeconds)
            before = middle;
        else
            after = middle;
    }
    return moveDemuxer(stream_.index, before, AVSEEK_FLAG_BYTE);
}

std::optional<double> StreamDecoder::firstPacketFrom(std::int64_t byte, std::int64_t until) {
    AVFormatContext* context = input_.context();
    if (av_seek_frame(context, stream_.index, byte, AVSEEK_FLAG_BYTE) < 0) return std::nullopt;
    while (av_read_frame(context, packet_.get()) >= 0) {
        const bool ours = packet_->stream_index == stream_.index;
        const std::int64_t stamp = packet_->pts != AV_NOPTS_VALUE ? packet_->pts : packet_->dts;
        const std::int64_t position = packet_->pos;
        av_packet_unref(packet_.get());
        if (position >= until) break;
        if (ours && stamp != AV_NOPTS_VALUE) return static_cast<double>(stamp) * av_q2d(stream_.time_base);
    }
    return std::nullopt;
}

double StreamDecoder::frameSeconds() const {
    const AVCodecParameters& parameters = *stream_.codecpar;
    if (parameters.frame_size > 0 && parameters.sample_rate > 0)
        return static_cast<double>(parameters.frame_size) / parameters.sample_rate;
    return av_q2d(stream_.time_base);
}

std::int64_t StreamDecoder::firstPacketTimestamp() const {
    if (stream_.start_time != AV_NOPTS_VALUE) return stream_.start_time;
    return static_cast<std::int64_t>(std::floor(input_.startTime() / av_q2d(stream_.time_base)));
}

double StreamDecoder::firstPacketTime() const {
    return static_cast<double>(firstPacketTimestamp()) * av_q2d(stream_.time_base);
}

bool StreamDecoder::moveDemuxerTo(double fileSeconds) {
    const auto target = static_cast<std::int64_t>(std::floor(fileSeconds / av_q2d(stream_.time_base)));
    return moveDemuxer(stream_.index, target, AVSEEK_FLAG_BACKWARD);
}

bool StreamDecoder::moveDemuxer(int streamIndex, std::int64_t target, int flags) {
    if (av_seek_frame(input_.context(), streamIndex, target, flags) < 0) return false;
    avcodec_flush_buffers(codec_.get());
    if (pictureClock_) pictureClock_->restart();
    held_ = false;
    draining_ = false;
    return true;
}

} // namespace Shotmark
