/*
 * Pairs a stream decoder with a scaler, so that frames are decoded one by one and converted only
 * when asked for. Opening passes on the decoder's error, and advancing keeps a pointer to the
 * decoder's current frame, which the next advance replaces.
 */
#include "Shotmark/analysis/VideoFrameReader.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/display.h>
}

#include <cmath>

namespace Shotmark {

VideoFrameReader::VideoFrameReader(std::unique_ptr<StreamDecoder> decoder, const Options& options)
    : decoder_(std::move(decoder)), scaler_(options.width, options.height, options.format, options.swsFlags) {
}

Platform::Result<std::unique_ptr<VideoFrameReader>, Platform::Error>
VideoFrameReader::open(const FramewrightCore::MediaFile& input, const Options& options) {
    auto decoder = StreamDecoder::open(input, AVMEDIA_TYPE_VIDEO, options.threads);
    if (!decoder) return Platform::fail(decoder.error());
    return std::unique_ptr<VideoFrameReader>(new VideoFrameReader(std::move(*decoder), options));
}

bool VideoFrameReader::advance() {
    frame_ = decoder_->receive();
    if (!frame_) return false;
    // A frame without a time leaves the former frame's time standing.
    if (const auto time = decoder_->frameTime()) time_ = *time;
    return true;
}

int VideoFrameReader::displayQuarterTurns(const AVStream& stream) {
    const auto* matrix = reinterpret_cast<const std::int32_t*>(
        av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr));
    if (!matrix) return 0;
    const double counterClockwise = av_display_rotation_get(matrix);
    if (std::isnan(counterClockwise)) return 0;
    const long turns = std::lround(-counterClockwise / 90.0);
    // The remainder of a negative number is negative in C++, so 4 is added: a matrix turning 90
    // degrees counterclockwise gives -1, then 3 clockwise turns.
    return static_cast<int>(((turns % 4) + 4) % 4);
}

} // namespace Shotmark
