/*
 * Synthesises the sound of an AudioSpec and hands it to an FFmpeg encoder frame by frame.
 * Construction checks the spec, opens the encoder and sizes the frame. Each fillNextFrame call
 * then computes the samples, converts them to the encoder's format and reports the timestamp that
 * follows. Two positions advance side by side: encoded_ counts samples from zero, while the
 * timestamps also include the start offset and the hole.
 */
#include "tests/support/AudioStreamEncoder.h"

#include "tests/support/FfmpegCheck.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace TestMedia {

namespace {

const char* encoderName(AudioCodec codec) {
    switch (codec) {
    case AudioCodec::AAC:
        return "aac";
    case AudioCodec::PCM16:
        return "pcm_s16le";
    case AudioCodec::PCM24:
        return "pcm_s24le";
    case AudioCodec::FLAC:
        return "flac";
    case AudioCodec::AC3:
        return "ac3";
    }
    return "";
}

const AudioSpec& validated(const AudioSpec& spec) {
    // The comparisons on seconds are negated so that a NaN, which fails every comparison, is
    // rejected too.
    if (spec.sampleRate <= 0 || spec.channels <= 0 || !(spec.durationSeconds >= 0) ||
        !(spec.startSeconds >= 0))
        throwMediaError(
            "audio needs a positive sample rate and channel count, a duration and a start of at least 0");
    if (spec.hole && !(spec.hole->afterSeconds > 0 && spec.hole->seconds > 0))
        throwMediaError("a hole in the sound's timestamps needs sound before it and a length");
    return spec;
}

// PCM encoders take any frame size; this keeps their packets small.
constexpr int kDefaultFrameSize = 1024;

// Planar formats keep one plane per channel, packed ones interleave all channels in the first: in
// stereo, sample 3 of channel 1 lands at 3 * 2 + 1 = 7.
template <class Sample> void store(AVFrame* frame, int index, int channel, Sample value) {
    if (av_sample_fmt_is_planar(static_cast<AVSampleFormat>(frame->format)))
        reinterpret_cast<Sample*>(frame->extended_data[channel])[index] = value;
    else
        reinterpret_cast<Sample*>(frame->data[0])[index * frame->ch_layout.nb_channels + channel] = value;
}

} // namespace

std::int64_t AudioSpec::sampleCount() const {
    return std::llround(durationSeconds * sampleRate);
}

// The spec is validated inside the base class's argument, so a bad one throws before any encoder
// is set up. It is kept by reference and must outlive this object.
AudioStreamEncoder::AudioStreamEncoder(AVFormatContext* muxer, const AudioSpec& spec)
    : StreamEncoder(muxer, encoderName(validated(spec).codec)), spec_(spec),
      sampleCount_(spec.sampleCount()) {
    configure();
    startAt(std::llround(spec.startSeconds * spec.sampleRate));
    if (!spec.language.empty()) av_dict_set(&stream()->metadata, "language", spec.language.c_str(), 0);
}

void AudioStreamEncoder::configure() {
    AVCodecContext* codec = context();
    codec->sample_rate = spec_.sampleRate;
    codec->time_base = {1, spec_.sampleRate};
    codec->sample_fmt = codec->codec->sample_fmts[0];
    av_channel_layout_default(&codec->ch_layout, spec_.channels);
    if (spec_.codec == AudioCodec::PCM24) codec->bits_per_raw_sample = 24;
    if (spec_.codec == AudioCodec::AAC || spec_.codec == AudioCodec::AC3)
        codec->bit_rate = 64000 * spec_.channels;
    open();
    // Comes after open(), because the encoder sets its frame_size on opening, and before the
    // allocation, because the buffers' size depends on nb_samples.
    frame()->nb_samples = samplesPerFrame();
    allocateFrameBuffers();
}

int AudioStreamEncoder::samplesPerFrame() const {
    return context()->frame_size > 0 ? context()->frame_size : kDefaultFrameSize;
}

// Overlapping tones add up and the sum is clamped to full scale. Each tone's phase counts from its
// own start, so it begins at zero, and its end is exclusive.
double AudioStreamEncoder::sampleValue(std::int64_t sampleIndex) const {
    const double time = static_cast<double>(sampleIndex) / spec_.sampleRate;
    double value = 0;
    for (const Tone& tone : spec_.tones) {
        if (time >= tone.startSeconds && time < tone.startSeconds + tone.durationSeconds)
            value += tone.amplitude *
                     std::sin(2 * std::numbers::pi * tone.frequencyHz * (time - tone.startSeconds));
    }
    return std::clamp(value, -1.0, 1.0);
}

void AudioStreamEncoder::writeSample(int sampleInFrame, int channel, double value) {
    // Taking the packed equivalent lets one case serve both layouts of a sample type; store() then
    // picks the layout.
    switch (av_get_packed_sample_fmt(static_cast<AVSampleFormat>(frame()->format))) {
    case AV_SAMPLE_FMT_FLT:
        store(frame(), sampleInFrame, channel, static_cast<float>(value));
        break;
    case AV_SAMPLE_FMT_S16:
        store(frame(), sampleInFrame, channel, static_cast<std::int16_t>(std::lround(value * 32767)));
        break;
    case AV_SAMPLE_FMT_S32:
        store(frame(), sampleInFrame, channel, static_cast<std::int32_t>(std::llround(value * 2147483647.0)));
        break;
    default:
        throwMediaError("unsupported sample format of the audio encoder");
    }
}

// Holds for one frame only, the one that reaches the hole. With a hole after 1 s at 48000 Hz and
// frames of 1024, that is [47104, 48128); the gap opens at the frame's end, not at sample 48000.
bool AudioStreamEncoder::crossesHole(std::int64_t first, std::int64_t end) const {
    if (!spec_.hole) return false;
    const std::int64_t holeAt = std::llround(spec_.hole->afterSeconds * spec_.sampleRate);
    return first < holeAt && end >= holeAt;
}

bool AudioStreamEncoder::fillNextFrame(std::int64_t& following) {
    const std::int64_t first = encoded_;
    if (first >= sampleCount_) return false;
    const std::int64_t remaining = sampleCount_ - first;
    const bool shortLastFrameAllowed =
        context()->codec->capabilities & (AV_CODEC_CAP_SMALL_LAST_FRAME | AV_CODEC_CAP_VARIABLE_FRAME_SIZE);
    const int filled = static_cast<int>(std::min<std::int64_t>(remaining, samplesPerFrame()));
    // An encoder that refuses a short last frame gets a full one padded with silence: of 48000
    // samples in frames of 1024, the last 896 are followed by 128 zeros.
    frame()->nb_samples = shortLastFrameAllowed ? filled : samplesPerFrame();
    for (int index = 0; index < frame()->nb_samples; ++index) {
        // Tones are placed by timestamp, not by samples encoded, so whatever part of a tone falls
        // inside the hole is skipped.
        const double value = index < filled ? sampleValue(nextTimestamp() + index) : 0.0;
        for (int channel = 0; channel < spec_.channels; ++channel)
            writeSample(index, channel, value);
    }
    encoded_ += frame()->nb_samples;
    following = nextTimestamp() + frame()->nb_samples;
    if (crossesHole(first, encoded_)) following += std::llround(spec_.hole->seconds * spec_.sampleRate);
    return true;
}

} // namespace TestMedia
