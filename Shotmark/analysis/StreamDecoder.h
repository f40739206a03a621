#pragma once

#include "Shotmark/analysis/PictureClock.h"

#include "FramewrightCore/MediaFile.h"

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <cstdint>
#include <memory>
#include <optional>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace Shotmark {

// Decodes the first stream of one type of an input, reading only that stream's packets.
class StreamDecoder {
public:
    // Fails when the input has no such stream or no decoder for it. `threads` 0 lets FFmpeg choose.
    static Platform::Result<std::unique_ptr<StreamDecoder>, Platform::Error>
    open(const FramewrightCore::MediaFile& input, AVMediaType type, int threads);
    ~StreamDecoder();

    // The next decoded frame, valid until the next call; nullptr at the end or at a decoding error.
    AVFrame* receive();
    // Seconds from the player's zero of the frame `receive` gave: for a picture, when the player shows it
    // (PictureClock); for sound, its own time, none when it carries none.
    std::optional<double> frameTime() const;
    // The frame's own time in ticks of the stream's time base, as the file stores it.
    std::optional<std::int64_t> frameTimestamp() const;
    // Moves to the key frame at or before `seconds`.
    bool seek(double seconds);

    const FramewrightCore::MediaFile& input() const { return input_; }
    const AVStream& stream() const { return stream_; }

private:
    StreamDecoder(const FramewrightCore::MediaFile& input, AVStream& stream);
    bool feed();

    const FramewrightCore::MediaFile& input_;
    AVStream& stream_;
    std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> codec_;
    std::unique_ptr<AVFrame, void (*)(AVFrame*)> frame_;
    std::unique_ptr<AVPacket, void (*)(AVPacket*)> packet_;
    std::optional<PictureClock> pictureClock_;
    double pictureTime_ = 0;
    bool draining_ = false;
};

} // namespace Shotmark
