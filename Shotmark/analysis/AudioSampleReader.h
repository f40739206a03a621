#pragma once

#include "Shotmark/analysis/StreamDecoder.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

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
    open(const FramewrightCore::MediaFile& input, int sampleRate);

    // The next converted buffer; nullptr at the end of the stream or at a decoding error. Valid until
    // the next call.
    const Buffer* next();

private:
    AudioSampleReader(std::unique_ptr<StreamDecoder> decoder, int sampleRate);
    bool prepareResampler(const AVFrame& frame);
    // Seconds of input still inside the resampler, at the output rate.
    double bufferedSeconds() const;
    // `pts` is the start of `frame`, or where the input would continue when flushing.
    const Buffer* convert(const AVFrame* frame, double pts);
    const Buffer* flushResampler();

    std::unique_ptr<StreamDecoder> decoder_;
    int sampleRate_;
    std::unique_ptr<SwrContext, void (*)(SwrContext*)> resampler_;
    int resamplerFormat_ = -1;
    int resamplerRate_ = 0;
    int resamplerChannels_ = 0;
    std::vector<std::int16_t> samples_;
    Buffer buffer_;
    double nextPts_ = 0;
    bool flushed_ = false;
};

} // namespace Shotmark
