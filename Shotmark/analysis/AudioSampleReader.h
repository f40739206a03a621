#pragma once

#include "Shotmark/analysis/MediaInput.h"

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;

namespace Shotmark {

// Decodes the first audio stream of an input to mono signed 16-bit samples at one sample rate.
class AudioSampleReader {
public:
    struct Buffer {
        double pts = 0;      // seconds from the start of the file
        double duration = 0; // seconds
        std::span<const std::int16_t> samples;
    };

    // Fails when the input has no decodable audio stream.
    static Platform::Result<std::unique_ptr<AudioSampleReader>, Platform::Error>
    open(const MediaInput& input, int sampleRate);
    ~AudioSampleReader();

    // The next converted buffer; nullptr at the end of the stream or at a decoding error. Valid until
    // the next call.
    const Buffer* next();

private:
    AudioSampleReader(const MediaInput& input, AVStream& stream, int sampleRate);
    bool feedDecoder();
    bool prepareResampler(const AVFrame& frame);
    // Seconds of input still inside the resampler, at the output rate.
    double bufferedSeconds() const;
    // `pts` is the start of `frame`, or where the input would continue when flushing.
    const Buffer* convert(const AVFrame* frame, double pts);
    const Buffer* flushResampler();

    const MediaInput& input_;
    AVStream& stream_;
    int sampleRate_;
    std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> codec_;
    std::unique_ptr<AVFrame, void (*)(AVFrame*)> frame_;
    std::unique_ptr<AVPacket, void (*)(AVPacket*)> packet_;
    std::unique_ptr<SwrContext, void (*)(SwrContext*)> resampler_;
    int resamplerFormat_ = -1;
    int resamplerRate_ = 0;
    int resamplerChannels_ = 0;
    std::vector<std::int16_t> samples_;
    Buffer buffer_;
    double nextPts_ = 0;
    bool draining_ = false;
    bool flushed_ = false;
};

} // namespace Shotmark
