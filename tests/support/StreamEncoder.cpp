/*
 * Turns the frames a subclass fills into the packets of one stream in the muxer's file. Both
 * open() and allocateFrameBuffers() must have run before the first encodeNext(). Each encodeNext()
 * sends one frame, then writes whatever packets the encoder has ready, so a packet may come out
 * some calls after its frame. One frame and one packet are reused throughout.
 */
#include "tests/support/StreamEncoder.h"

#include "tests/support/FfmpegCheck.h"

#include <cmath>

namespace TestMedia {

StreamEncoder::StreamEncoder(AVFormatContext* muxer, const char* encoderName)
    : muxer_(muxer), name_(encoderName) {
    const AVCodec* codec =
        checkNotNull(avcodec_find_encoder_by_name(encoderName), "finding encoder " + name_);
    context_ = checkNotNull(avcodec_alloc_context3(codec), "allocating " + name_);
    stream_ = checkNotNull(avformat_new_stream(muxer, nullptr), "adding a stream for " + name_);
    frame_ = checkNotNull(av_frame_alloc(), "allocating a frame");
    packet_ = checkNotNull(av_packet_alloc(), "allocating a packet");
    // Some containers keep the codec's headers once, in the file's header; the encoder must know
    // this before it is opened.
    if (muxer->oformat->flags & AVFMT_GLOBALHEADER) context_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
}

// The stream is not freed here, as it belongs to the muxer's context.
StreamEncoder::~StreamEncoder() {
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    avcodec_free_context(&context_);
}

void StreamEncoder::open(AVDictionary** options) {
    checkFfmpeg(avcodec_open2(context_, nullptr, options), "opening " + name_);
    checkFfmpeg(avcodec_parameters_from_context(stream_->codecpar, context_), "parameters of " + name_);
    stream_->time_base = context_->time_base;
    if (context_->codec_type == AVMEDIA_TYPE_VIDEO) {
        frame_->format = context_->pix_fmt;
        frame_->width = context_->width;
        frame_->height = context_->height;
    } else {
        frame_->format = context_->sample_fmt;
        frame_->sample_rate = context_->sample_rate;
        checkFfmpeg(av_channel_layout_copy(&frame_->ch_layout, &context_->ch_layout), "channel layout");
    }
}

void StreamEncoder::allocateFrameBuffers() {
    checkFfmpeg(av_frame_get_buffer(frame_, 0), "allocating frame buffers for " + name_);
}

void StreamEncoder::encodeNext() {
    // The encoder may still hold the last frame's buffers; this copies them if so, before the
    // subclass overwrites them.
    checkFfmpeg(av_frame_make_writable(frame_), "making a frame writable");
    std::int64_t following = nextTimestamp_;
    if (fillNextFrame(following)) {
        frame_->pts = nextTimestamp_;
        send(frame_);
        nextTimestamp_ = following;
    } else {
        // A null frame starts the drain, which brings out the packets the encoder was still
        // holding back.
        send(nullptr);
        finished_ = true;
    }
}

void StreamEncoder::send(const AVFrame* frameOrFlush) {
    checkFfmpeg(avcodec_send_frame(context_, frameOrFlush), "encoding with " + name_);
    writePendingPackets();
}

void StreamEncoder::writePendingPackets() {
    while (true) {
        const int received = avcodec_receive_packet(context_, packet_);
        // EAGAIN means the encoder wants another frame first, EOF that the drain is complete;
        // neither is an error.
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return;
        checkFfmpeg(received, "receiving packets from " + name_);
        // Video encoders with delay leave the duration at 0; the muxer needs it for the last frame.
        if (packet_->duration == 0 && context_->codec_type == AVMEDIA_TYPE_VIDEO) packet_->duration = 1;
        // Writing the header may replace the time base that open() proposed for the stream, so
        // times are converted to the one now in force.
        av_packet_rescale_ts(packet_, context_->time_base, stream_->time_base);
        delay(*packet_);
        packet_->stream_index = stream_->index;
        checkFfmpeg(av_interleaved_write_frame(muxer_, packet_), "writing a packet of " + name_);
    }
}

void StreamEncoder::delay(AVPacket& packet) const {
    if (presentationDelaySeconds_ == 0) return;
    // A delay of 0.05 s is 4500 ticks of 1/90000 s, where an encoder's 1/25 s ticks would make it
    // 1.25.
    const std::int64_t ticks = std::llround(presentationDelaySeconds_ / av_q2d(stream_->time_base));
    if (packet.pts != AV_NOPTS_VALUE) packet.pts += ticks;
    if (packet.dts != AV_NOPTS_VALUE) packet.dts += ticks;
}

} // namespace TestMedia
