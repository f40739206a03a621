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
// frames again only some packets later): the demuxer is sent further back, by twice as much each time,
// until the first sound decoded starts at or before `seconds`.
bool StreamDecoder::seekSound(double seconds) {
    const double target = seconds + input_.startTime();
    for (double lead = 0;;) {
        if (!moveDemuxerTo(target - lead)) return false;
        held_ = receive() != nullptr;
        const auto time = frameTime();
        if (!held_ || !time || *time <= seconds || target - lead <= firstPacketTime()) return true;
        lead = 2 * lead + (*time - seconds);
    }
}

double StreamDecoder::firstPacketTime() const {
    if (stream_.start_time != AV_NOPTS_VALUE)
        return static_cast<double>(stream_.start_time) * av_q2d(stream_.time_base);
    return input_.startTime();
}

bool StreamDecoder::moveDemuxerTo(double fileSeconds) {
    const auto target = static_cast<std::int64_t>(std::floor(fileSeconds / av_q2d(stream_.time_base)));
    if (av_seek_frame(input_.context(), stream_.index, target, AVSEEK_FLAG_BACKWARD) < 0) return false;
    avcodec_flush_buffers(codec_.get());
    if (pictureClock_) pictureClock_->restart();
    held_ = false;
    draining_ = false;
    return true;
}

} // namespace Shotmark
