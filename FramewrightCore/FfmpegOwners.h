#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <memory>

namespace FramewrightCore {

// Owners of FFmpeg's packets, frames and decoders, each freed by its own function.
struct PacketFree {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameFree {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct CodecFree {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};

using PacketPointer = std::unique_ptr<AVPacket, PacketFree>;
using FramePointer = std::unique_ptr<AVFrame, FrameFree>;
using CodecPointer = std::unique_ptr<AVCodecContext, CodecFree>;

} // namespace FramewrightCore
