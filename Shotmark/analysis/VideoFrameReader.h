#pragma once

#include "Shotmark/analysis/FrameScaler.h"
#include "Shotmark/analysis/MediaInput.h"

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <memory>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace Shotmark {

// Decodes the first video stream of an input frame by frame and converts frames on request.
class VideoFrameReader {
public:
    struct Options {
        int width = 0; // 0 keeps the decoded size
        int height = 0;
        AVPixelFormat format = AV_PIX_FMT_BGRA;
        int swsFlags = 0;
        int threads = 0; // 0 lets the decoder choose
    };

    // Fails when the input has no decodable video stream.
    static Platform::Result<std::unique_ptr<VideoFrameReader>, Platform::Error> open(const MediaInput& input,
                                                                                      const Options& options);
    ~VideoFrameReader();

    // Decodes the next frame; false at the end of the stream or at a decoding error.
    bool advance();
    // Seconds from the start of the file, of the frame `advance` produced.
    double time() const { return time_; }
    FrameScaler::Image convert();
    // Moves to the key frame at or before `seconds`; the next `advance` decodes from there.
    bool seek(double seconds);
    // Clockwise quarter turns that put the picture upright, from the stream's display matrix.
    int displayQuarterTurns() const;

private:
    VideoFrameReader(const MediaInput& input, AVStream& stream, const Options& options);
    bool feedDecoder();

    const MediaInput& input_;
    AVStream& stream_;
    std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> codec_;
    std::unique_ptr<AVFrame, void (*)(AVFrame*)> frame_;
    std::unique_ptr<AVPacket, void (*)(AVPacket*)> packet_;
    FrameScaler scaler_;
    double time_ = 0;
    bool draining_ = false;
};

} // namespace Shotmark
