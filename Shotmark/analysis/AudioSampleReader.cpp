/*
 * Pulls decoded frames, gives each a place in time and resamples them into numbered mono buffers.
 * A run is a stretch of frames fed to one resampler; `nextPlace_` holds the number of the next
 * output sample and advances by what each conversion produces. When a frame can't continue the
 * run, the old resampler is drained first while the frame waits in `waiting_`, then a new one is
 * set up for it. A seek clears all of this, and the first frame after it starts a new run.
 */
#include "Shotmark/analysis/AudioSampleReader.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

#include <cmath>
#include <numeric>

namespace Shotmark {

namespace {

// FFmpeg's resampler keeps each output on an exact phase up to its default phase count.
constexpr int exactPhases = 1024;
// A run may leave out up to this many input samples (10 ms at 44.1 kHz) to start on a grid place.
constexpr int longestGridStep = 441;

// swr_free wants the address of the pointer, which a unique_ptr deleter gets only by value.
void freeResampler(SwrContext* context) {
    swr_free(&context);
}

// Every `inputs` input samples make `outputs` grid places.
struct GridStep {
    std::int64_t inputs = 0;
    std::int64_t outputs = 0;

    GridStep(int inputRate, int outputRate) {
        // Dividing by the common divisor gives the smallest whole step: 44100 to 16000 Hz has the
        // divisor 100, so 441 inputs make 160 outputs. If both rates are 0 the step stays 0 and
        // isn't exact.
        const int common = std::gcd(inputRate, outputRate);
        if (common == 0) return;
        inputs = inputRate / common;
        outputs = outputRate / common;
    }
    bool exact() const { return inputs > 0 && inputs <= longestGridStep && outputs <= exactPhases; }
};

// Stream ticks per input sample when that is a whole number; 0 otherwise.
std::int64_t ticksPerSample(AVRational timeBase, int sampleRate) {
    const std::int64_t ticksPerSecondTimesRate = static_cast<std::int64_t>(timeBase.num) * sampleRate;
    // A time base of 1/14112000 at 44100 Hz gives 320 ticks per sample. With 1/90000 at 48000 Hz
    // the division leaves a rest, so the answer is 0.
    if (ticksPerSecondTimesRate <= 0 || timeBase.den <= 0 || timeBase.den % ticksPerSecondTimesRate != 0)
        return 0;
    return timeBase.den / ticksPerSecondTimesRate;
}

std::int64_t floorModulo(std::int64_t value, std::int64_t divisor) {
    // The % operator keeps the sign of the value: -100 % 441 is -100, which becomes 341 here.
    const std::int64_t rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}

} // namespace

AudioSampleReader::AudioSampleReader(std::unique_ptr<StreamDecoder> decoder, int sampleRate)
    : decoder_(std::move(decoder)), sampleRate_(sampleRate), resampler_(nullptr, freeResampler) {}

AudioSampleReader::~AudioSampleReader() = default;

Platform::Result<std::unique_ptr<AudioSampleReader>, Platform::Error>
AudioSampleReader::open(const FramewrightCore::MediaFile& input, int sampleRate) {
    auto decoder = StreamDecoder::open(input, AVMEDIA_TYPE_AUDIO, 1);
    if (!decoder) return Platform::fail(decoder.error());
    return std::unique_ptr<AudioSampleReader>(new AudioSampleReader(std::move(*decoder), sampleRate));
}

double AudioSampleReader::gridStart() const {
    // Place 0 is the stream's time zero, which lies the input's start time before media time zero.
    return -decoder_->input().startTime();
}

bool AudioSampleReader::placesExactly() {
    // The frame decoded for this test is kept in `waiting_`, so `next` converts it instead of
    // losing it. Nothing is decoded in the middle of a run or after the end.
    if (!waiting_ && !resampler_ && !ended_) waiting_ = receive();
    return waiting_ && startsOnGrid(*waiting_);
}

bool AudioSampleReader::seek(double seconds) {
    // The resampler goes too, or samples from before the seek would come out ahead of the new
    // ones.
    resampler_.reset();
    placement_.restart();
    waiting_ = nullptr;
    ended_ = false;
    return decoder_->seek(seconds);
}

const AVFrame* AudioSampleReader::receive() {
    const AVFrame* frame = decoder_->receive();
    if (!frame) return nullptr;
    const auto ticks = decoder_->frameTimestamp();
    // A frame without a timestamp is still passed on with its duration, and the placement rule
    // decides where it lies.
    place_ = placement_.place(
        ticks ? std::optional(static_cast<double>(*ticks) * av_q2d(decoder_->stream().time_base))
              : std::nullopt,
        static_cast<double>(frame->nb_samples) / frame->sample_rate);
    return frame;
}

bool AudioSampleReader::startsRun(const AVFrame& frame) const {
    // A resampler is set up for one format, rate and channel count, so a change in any of them
    // needs a new one.
    if (!resampler_ || frame.format != resamplerFormat_ || frame.sample_rate != resamplerRate_ ||
        frame.ch_layout.nb_channels != resamplerChannels_)
        return true;
    return place_ &&
           (place_->join == SoundPlacement::Join::starts || place_->join == SoundPlacement::Join::jumps);
}

void AudioSampleReader::moveTo(double seconds) {
    // The held samples come out first, so the numbering starts that much earlier: for 2.0 s at
    // 16000 Hz with 16 samples held, it goes on from 31984 and the new frame lands on 32000.
    nextPlace_ = std::llround(seconds * sampleRate_) - swr_get_delay(resampler_.get(), sampleRate_);
}

bool AudioSampleReader::startRun(const AVFrame& frame) {
    const int channels = frame.ch_layout.nb_channels;
    AVChannelLayout inputLayout{};
    // A stream that states only its number of channels gets FFmpeg's default layout for that
    // number.
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&inputLayout, channels);
    else if (av_channel_layout_copy(&inputLayout, &frame.ch_layout) < 0)
        return false;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    SwrContext* raw = nullptr;
    const int allocated =
        swr_alloc_set_opts2(&raw, &mono, AV_SAMPLE_FMT_S16, sampleRate_, &inputLayout,
                            static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
    av_channel_layout_uninit(&inputLayout);
    // Ownership is taken before the checks, so a context that fails to initialise is freed as
    // well.
    resampler_.reset(raw);
    if (allocated < 0 || swr_init(raw) < 0) {
        resampler_.reset();
        return false;
    }
    resamplerFormat_ = frame.format;
    resamplerRate_ = frame.sample_rate;
    resamplerChannels_ = channels;
    return true;
}

bool AudioSampleReader::startsOnGrid(const AVFrame& frame) const {
    const auto ticks = decoder_->frameTimestamp();
    const std::int64_t perSample = ticksPerSample(decoder_->stream().time_base, frame.sample_rate);
    return ticks && perSample > 0 && *ticks % perSample == 0 &&
           GridStep(frame.sample_rate, sampleRate_).exact();
}

AudioSampleReader::RunStart AudioSampleReader::runStart(const AVFrame& frame) const {
    if (!place_) return {0, nextPlace_};
    const auto ticks = decoder_->frameTimestamp();
    if (place_->join != SoundPlacement::Join::follows && startsOnGrid(frame)) {
        // The resampler's first output sits on its first input: start on an input that has a place.
        const GridStep step(frame.sample_rate, sampleRate_);
        const std::int64_t sample = *ticks / ticksPerSample(decoder_->stream().time_base, frame.sample_rate);
        // Skips to the next multiple of the step. At 44100 to 16000 Hz, sample 1000 skips 323 to
        // reach 1323, which is 3 steps and so place 480; both lie at 0.03 s.
        const std::int64_t skipped = floorModulo(-sample, step.inputs);
        return {static_cast<int>(skipped), (sample + skipped) / step.inputs * step.outputs};
    }
    // Without an exact place the run starts on the nearest one, and no input is left out.
    return {0, std::llround(place_->seconds * sampleRate_)};
}

const std::uint8_t* const* AudioSampleReader::inputPlanes(const AVFrame& frame, int skipped) {
    const auto format = static_cast<AVSampleFormat>(frame.format);
    const int bytes = av_get_bytes_per_sample(format);
    const int channels = frame.ch_layout.nb_channels;
    // Planar audio has one pointer per channel, each moved by the skipped samples. Interleaved
    // audio has a single pointer, which must pass all channels: 323 skipped samples of 16-bit
    // stereo are 1292 bytes. The array is a member so that it outlives the return.
    if (av_sample_fmt_is_planar(format)) {
        planes_.resize(static_cast<std::size_t>(channels));
        for (int channel = 0; channel < channels; ++channel)
            planes_[static_cast<std::size_t>(channel)] = frame.extended_data[channel] + skipped * bytes;
    } else {
        planes_.assign(1, frame.extended_data[0] + static_cast<std::ptrdiff_t>(skipped) * bytes * channels);
    }
    return planes_.data();
}

const AudioSampleReader::Buffer* AudioSampleReader::convert(const AVFrame* frame, int skipped) {
    const int inputSamples = frame ? frame->nb_samples - skipped : 0;
    // The estimate is an upper bound that includes samples the resampler already holds. A null
    // frame passes no input, which makes swr_convert flush them.
    const int capacity = swr_get_out_samples(resampler_.get(), inputSamples);
    if (capacity <= 0) return nullptr;
    samples_.resize(static_cast<std::size_t>(capacity));
    auto* output = reinterpret_cast<std::uint8_t*>(samples_.data());
    const std::uint8_t* const* input = frame ? inputPlanes(*frame, skipped) : nullptr;
    const int produced = swr_convert(resampler_.get(), &output, capacity,
                                     const_cast<const std::uint8_t**>(input), inputSamples);
    // No output is normal while the resampler is still filling; `next` then goes on to the
    // following frame.
    if (produced <= 0) return nullptr;
    buffer_.first = nextPlace_;
    buffer_.samples = std::span<const std::int16_t>(samples_.data(), static_cast<std::size_t>(produced));
    nextPlace_ += produced;
    return &buffer_;
}

const AudioSampleReader::Buffer* AudioSampleReader::drain() {
    return resampler_ ? convert(nullptr, 0) : nullptr;
}

const AudioSampleReader::Buffer* AudioSampleReader::next() {
    for (;;) {
        const AVFrame* frame = waiting_ ? waiting_ : receive();
        if (!frame) {
            if (ended_) return nullptr;
            // Set before draining, so the held samples are handed out once and the next call
            // returns nullptr.
            ended_ = true;
            return drain();
        }
        int skipped = 0;
        if (startsRun(*frame)) {
            // The old run's tail must come out before startRun replaces the resampler. The next
            // call finds the frame in `waiting_`, skips this block and starts the run; if nothing
            // was held, the run starts at once.
            if (!waiting_ && resampler_) {
                waiting_ = frame;
                if (const Buffer* rest = drain()) return rest;
            }
            waiting_ = nullptr;
            if (!startRun(*frame)) return nullptr;
            const RunStart start = runStart(*frame);
            if (start.skipped >= frame->nb_samples) {
                resampler_.reset();
                continue;
            }
            nextPlace_ = start.place;
            skipped = start.skipped;
        } else if (place_ && place_->join == SoundPlacement::Join::moves) {
            // A small shift only renumbers: the resampler keeps its state and the sound goes on
            // unbroken.
            moveTo(place_->seconds);
        }
        if (const Buffer* buffer = convert(frame, skipped)) return buffer;
    }
}

} // namespace Shotmark
