#pragma once

#include "Shotmark/analysis/FrameScaler.h"
#include "Shotmark/analysis/StreamDecoder.h"

#include <memory>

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
    static Platform::Result<std::unique_ptr<VideoFrameReader>, Platform::Error>
    open(const FramewrightCore::MediaFile& input, const Options& options);

    // Decodes the next frame; false at the end of the stream or at a decoding error.
    bool advance();
    // Seconds from the player's zero, of the frame `advance` produced.
    double time() const { return time_; }
    FrameScaler::Image convert() { return frame_ ? scaler_.convert(*frame_) : FrameScaler::Image{}; }
    // The next `advance` gives the first picture shown at or after `seconds`, or the last one before it
    // where none comes after (StreamDecoder::seek); where the file cannot be moved in, decoding goes on
    // from where it was.
    void seek(double seconds) { decoder_->seek(seconds); }
    // Clockwise quarter turns that put the picture upright, from the stream's display matrix.
    int displayQuarterTurns() const { return displayQuarterTurns(decoder_->stream()); }
    static int displayQuarterTurns(const AVStream& stream);

private:
    VideoFrameReader(std::unique_ptr<StreamDecoder> decoder, const Options& options);

    std::unique_ptr<StreamDecoder> decoder_;
    FrameScaler scaler_;
    const AVFrame* frame_ = nullptr;
    double time_ = 0;
};

} // namespace Shotmark
