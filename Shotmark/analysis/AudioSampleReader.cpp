#include "Shotmark/analysis/AudioSampleReader.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

namespace Shotmark {

namespace {

void freeResampler(SwrContext* context) {
    swr_free(&context);
}

} // namespace

AudioSampleReader::AudioSampleReader(std::unique_ptr<StreamDecoder> decoder, int sampleRate)
    : decoder_(std::move(decoder)), sampleRate_(sampleRate), resampler_(nullptr, freeResampler) {}

Platform::Result<std::unique_ptr<AudioSampleReader>, Platform::Error>
AudioSampleReader::open(const FramewrightCore::MediaFile& input, int sampleRate) {
    auto decoder = StreamDecoder::open(input, AVMEDIA_TYPE_AUDIO, 1);
    if (!decoder) return Platform::fail(decoder.error());
    return std::unique_ptr<AudioSampleReader>(new AudioSampleReader(std::move(*decoder), sampleRate));
}

bool AudioSampleReader::prepareResampler(const AVFrame& frame) {
    const int channels = frame.ch_layout.nb_channels;
    if (resampler_ && frame.format == resamplerFormat_ && frame.sample_rate == resamplerRate_ &&
        channels == resamplerChannels_)
        return true;
    AVChannelLayout inputLayout{};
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

double AudioSampleReader::bufferedSeconds() const {
    return static_cast<double>(swr_get_delay(resampler_.get(), sampleRate_)) / sampleRate_;
}

const AudioSampleReader::Buffer* AudioSampleReader::convert(const AVFrame* frame, double pts) {
    const int inputSamples = frame ? frame->nb_samples : 0;
    const double pending = bufferedSeconds();
    const int capacity = swr_get_out_samples(resampler_.get(), inputSamples);
    if (capacity <= 0) return nullptr;
    samples_.resize(static_cast<std::size_t>(capacity));
    auto* output = reinterpret_cast<std::uint8_t*>(samples_.data());
    const int produced =
        swr_convert(resampler_.get(), &output, capacity,
                    frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr, inputSamples);
    if (produced <= 0) return nullptr;
    // Samples still inside the resampler came before this frame.
    buffer_.pts = pts - pending;
    buffer_.duration = static_cast<double>(produced) / sampleRate_;
    buffer_.samples = std::span<const std::int16_t>(samples_.data(), static_cast<std::size_t>(produced));
    nextPts_ = buffer_.pts + buffer_.duration;
    return &buffer_;
}

const AudioSampleReader::Buffer* AudioSampleReader::flushResampler() {
    flushed_ = true;
    return resampler_ ? convert(nullptr, nextPts_ + bufferedSeconds()) : nullptr;
}

const AudioSampleReader::Buffer* AudioSampleReader::next() {
    while (const AVFrame* frame = decoder_->receive()) {
        if (!prepareResampler(*frame)) return nullptr;
        const double pts = decoder_->frameTime().value_or(nextPts_ + bufferedSeconds());
        if (const Buffer* buffer = convert(frame, pts)) return buffer;
    }
    return flushed_ ? nullptr : flushResampler();
}

} // namespace Shotmark
