#include "Shotmark/analysis/StreamDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>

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

} // namespace

StreamDecoder::StreamDecoder(const MediaFile& input, AVStream& stream)
    : input_(input), stream_(stream), codec_(nullptr, freeCodec), frame_(av_frame_alloc(), freeFrame),
      packet_(av_packet_alloc(), freePacket) {}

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
    if (!context || !decoder->frame_ || !decoder->packet_)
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
    for (;;) {
        const int received = avcodec_receive_frame(codec_.get(), frame_.get());
        if (received == 0) {
            if (pictureClock_) pictureTime_ = pictureClock_->timeOf(*frame_, codec_->has_b_frames);
            return frame_.get();
        }
        if (received != AVERROR(EAGAIN) || draining_ || !feed()) return nullptr;
    }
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
    const double streamSeconds = seconds + input_.startTime();
    const auto target = static_cast<std::int64_t>(std::floor(streamSeconds / av_q2d(stream_.time_base)));
    if (av_seek_frame(input_.context(), stream_.index, target, AVSEEK_FLAG_BACKWARD) < 0) return false;
    avcodec_flush_buffers(codec_.get());
    if (pictureClock_) pictureClock_->restart();
    draining_ = false;
    return true;
}

} // namespace Shotmark
