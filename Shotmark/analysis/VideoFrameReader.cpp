#include "Shotmark/analysis/VideoFrameReader.h"

#include "Shotmark/analysis/MediaError.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
}

#include <cmath>

namespace Shotmark {

namespace {

void freeCodec(AVCodecContext* context) { avcodec_free_context(&context); }
void freeFrame(AVFrame* frame) { av_frame_free(&frame); }
void freePacket(AVPacket* packet) { av_packet_free(&packet); }

} // namespace

VideoFrameReader::VideoFrameReader(const MediaInput& input, AVStream& stream, const Options& options)
    : input_(input), stream_(stream), codec_(nullptr, freeCodec), frame_(av_frame_alloc(), freeFrame),
      packet_(av_packet_alloc(), freePacket),
      scaler_(options.width, options.height, options.format, options.swsFlags) {}

VideoFrameReader::~VideoFrameReader() = default;

Platform::Result<std::unique_ptr<VideoFrameReader>, Platform::Error>
VideoFrameReader::open(const MediaInput& input, const Options& options) {
    AVStream* stream = input.firstStream(AVMEDIA_TYPE_VIDEO);
    const AVCodec* decoder = stream ? avcodec_find_decoder(stream->codecpar->codec_id) : nullptr;
    if (!decoder) return Platform::fail(mediaError("error.noVideoDecoder", input.path(), AVERROR_DECODER_NOT_FOUND));

    std::unique_ptr<VideoFrameReader> reader(new VideoFrameReader(input, *stream, options));
    reader->codec_.reset(avcodec_alloc_context3(decoder));
    AVCodecContext* codec = reader->codec_.get();
    if (!codec || !reader->frame_ || !reader->packet_)
        return Platform::fail(mediaError("error.mediaUnreadable", input.path(), AVERROR(ENOMEM)));
    int status = avcodec_parameters_to_context(codec, stream->codecpar);
    if (status >= 0) {
        codec->pkt_timebase = stream->time_base;
        codec->thread_count = options.threads;
        codec->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
        status = avcodec_open2(codec, decoder, nullptr);
    }
    if (status < 0) return Platform::fail(mediaError("error.noVideoDecoder", input.path(), status));
    input.discardAllBut(*stream);
    return reader;
}

bool VideoFrameReader::feedDecoder() {
    AVFormatContext* format = input_.context();
    for (;;) {
        if (av_read_frame(format, packet_.get()) < 0) {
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

bool VideoFrameReader::advance() {
    for (;;) {
        const int received = avcodec_receive_frame(codec_.get(), frame_.get());
        if (received == 0) {
            const std::int64_t pts = frame_->best_effort_timestamp;
            if (pts != AV_NOPTS_VALUE) time_ = static_cast<double>(pts) * av_q2d(stream_.time_base) - input_.startTime();
            return true;
        }
        if (received != AVERROR(EAGAIN) || draining_ || !feedDecoder()) return false;
    }
}

FrameScaler::Image VideoFrameReader::convert() { return scaler_.convert(*frame_); }

bool VideoFrameReader::seek(double seconds) {
    const double streamSeconds = seconds + input_.startTime();
    const auto target = static_cast<std::int64_t>(std::floor(streamSeconds / av_q2d(stream_.time_base)));
    if (av_seek_frame(input_.context(), stream_.index, target, AVSEEK_FLAG_BACKWARD) < 0) return false;
    avcodec_flush_buffers(codec_.get());
    draining_ = false;
    return true;
}

int VideoFrameReader::displayQuarterTurns() const {
    const auto* matrix =
        reinterpret_cast<const std::int32_t*>(av_stream_get_side_data(&stream_, AV_PKT_DATA_DISPLAYMATRIX, nullptr));
    if (!matrix) return 0;
    const double counterClockwise = av_display_rotation_get(matrix);
    if (std::isnan(counterClockwise)) return 0;
    const long turns = std::lround(-counterClockwise / 90.0);
    return static_cast<int>(((turns % 4) + 4) % 4);
}

} // namespace Shotmark
