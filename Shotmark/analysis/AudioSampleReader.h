#pragma once

#include "Shotmark/analysis/SoundPlacement.h"
#include "Shotmark/analysis/StreamDecoder.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct SwrContext;

namespace Shotmark {

// Decodes the first audio stream of an input to mono signed 16-bit samples at one sample rate. Each
// sample has a place on the grid of that rate: place n lies at `gridStart() + n / rate` seconds of
// media time. Each frame lies where the one rule of `SoundPlacement` puts it: runs of samples are
// numbered on from where they start; a frame a little off moves the numbering to its place, and a jump
// in the stream's times starts a new run at its own place.
class AudioSampleReader {
public:
    struct Buffer {
        std::int64_t first = 0; // the grid place of samples[0]
        std::span<const std::int16_t> samples;
    };

    // Fails when the input has no decodable audio stream.
    static Platform::Result<std::unique_ptr<AudioSampleReader>, Platform::Error>
    open(const FramewrightCore::MediaFile& input, int sampleRate);
    ~AudioSampleReader();

    // Media time in seconds of grid place 0.
    double gridStart() const;
    // Whether the stream's timestamps give every input sample its exact place, and the resampler
    // computes every output on a fixed phase: then a read that starts after a seek (and has warmed
    // up) gives the very samples of a read from the beginning. Decided on the first decoded frame
    // (a stream may decode at another rate than its container says), so it is asked before `next`.
    bool placesExactly();
    // Moves to the packet at or before `seconds` of media time; decoding and resampling start afresh.
    bool seek(double seconds);

    // The next converted buffer; nullptr at the end of the stream or at a decoding error. Valid until
    // the next call.
    const Buffer* next();

private:
    AudioSampleReader(std::unique_ptr<StreamDecoder> decoder, int sampleRate);
    // The next decoded frame, placed; nullptr at the end.
    const AVFrame* receive();
    // Whether `frame` cannot continue the current run: the first frame, a new format or a jump in time.
    bool startsRun(const AVFrame& frame) const;
    bool startRun(const AVFrame& frame);
    // Numbers the run on so that the next frame's first sample lands at `seconds`; what the resampler
    // still holds of the frames before goes just before it.
    void moveTo(double seconds);
    // Input samples of the first frame left out so that the run starts on a grid place, and that place.
    struct RunStart {
        int skipped = 0;
        std::int64_t place = 0;
    };
    RunStart runStart(const AVFrame& frame) const;
    // Whether the frame's first sample has an exact place on the grid.
    bool startsOnGrid(const AVFrame& frame) const;
    // The frame's channels from its `skipped`-th sample on, as the resampler takes them.
    const std::uint8_t* const* inputPlanes(const AVFrame& frame, int skipped);
    const Buffer* convert(const AVFrame* frame, int skipped);
    // What the resampler still holds, at the end of a run.
    const Buffer* drain();

    std::unique_ptr<StreamDecoder> decoder_;
    int sampleRate_;
    std::unique_ptr<SwrContext, void (*)(SwrContext*)> resampler_;
    int resamplerFormat_ = -1;
    int resamplerRate_ = 0;
    int resamplerChannels_ = 0;
    SoundPlacement placement_;
    // Where the frame received last lies, in stream seconds.
    std::optional<SoundPlacement::Place> place_;
    std::int64_t nextPlace_ = 0;
    // A frame that starts a new run, kept while the previous run is drained.
    const AVFrame* waiting_ = nullptr;
    bool ended_ = false;
    std::vector<const std::uint8_t*> planes_;
    std::vector<std::int16_t> samples_;
    Buffer buffer_;
};

} // namespace Shotmark
