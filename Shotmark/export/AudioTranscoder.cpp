#include "Shotmark/export/AudioTranscoder.h"

extern "C" {
#include <libavutil/audio_fifo.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

constexpr int defaultFrameSize = 1024;

Platform::Error audioFailure(int averror) {
    return exportError("export.audioFailed", averror);
}

} // namespace

AudioTranscoder::AudioTranscoder(FramewrightCore::MediaFile input) : input_(std::move(input)) {}

AudioTranscoder::~AudioTranscoder() {
    swr_free(&resampler_);
    if (queue_) av_audio_fifo_free(queue_);
    av_frame_free(&samples_);
}

Platform::Result<std::unique_ptr<AudioTranscoder>, Platform::Error>
AudioTranscoder::open(const std::filesystem::path& file, double startSeconds, double durationSeconds) {
    auto input = FramewrightCore::MediaFile::open(file);
    if (!input) return Platform::fail(input.error());
    if (!input->firstStream(AVMEDIA_TYPE_AUDIO)) return std::unique_ptr<AudioTranscoder>();
    std::unique_ptr<AudioTranscoder> transcoder(new AudioTranscoder(std::move(*input)));
    auto decoder = StreamDecoder::open(transcoder->input_, AVMEDIA_TYPE_AUDIO, 1);
    if (!decoder) return Platform::fail(decoder.error());
    transcoder->decoder_ = std::move(*decoder);
    const int rate = transcoder->decoder_->stream().codecpar->sample_rate;
    if (rate <= 0) return Platform::fail(audioFailure(AVERROR_INVALIDDATA));
    transcoder->firstSample_ = std::llround(startSeconds * rate);
    transcoder->endSample_ = transcoder->firstSample_ + std::llround(durationSeconds * rate);
    if (startSeconds > 0) transcoder->decoder_->seek(startSeconds);
    return transcoder;
}

MovieWriter::Audio AudioTranscoder::format() const {
    const AVCodecParameters& source = *decoder_->stream().codecpar;
    MovieWriter::Audio audio{source.sample_rate, {}};
    if (source.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || source.ch_layout.nb_channels <= 0)
        av_channel_layout_default(&audio.layout, std::max(1, source.ch_layout.nb_channels));
    else
        av_channel_layout_copy(&audio.layout, &source.ch_layout);
    return audio;
}

bool AudioTranscoder::prepare(const AVCodecContext& encoder) {
    if (encoder_) return true;
    encoder_ = &encoder;
    queue_ = av_audio_fifo_alloc(encoder.sample_fmt, encoder.ch_layout.nb_channels, defaultFrameSize);
    samples_ = av_frame_alloc();
    return queue_ && samples_;
}

bool AudioTranscoder::decodeMore() {
    if (ended_) return false;
    AVFrame* frame = decoder_->receive();
    const int rate = encoder_->sample_rate;
    if (!frame || queuedUntil_ >= endSample_) {
        ended_ = true;
        return false;
    }
    const std::int64_t frameStart =
        decoder_->frameTime() ? std::llround(*decoder_->frameTime() * rate) : queuedUntil_;
    AVChannelLayout targetLayout{};
    av_channel_layout_copy(&targetLayout, &encoder_->ch_layout);
    AVChannelLayout sourceLayout{};
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&sourceLayout, frame->ch_layout.nb_channels);
    else
        av_channel_layout_copy(&sourceLayout, &frame->ch_layout);
    const int configured =
        swr_alloc_set_opts2(&resampler_, &targetLayout, encoder_->sample_fmt, rate, &sourceLayout,
                            static_cast<AVSampleFormat>(frame->format), frame->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&sourceLayout);
    av_channel_layout_uninit(&targetLayout);
    if (configured < 0 || (!swr_is_initialized(resampler_) && swr_init(resampler_) < 0)) {
        ended_ = true;
        return false;
    }
    uint8_t** converted = nullptr;
    const int capacity = swr_get_out_samples(resampler_, frame->nb_samples);
    if (av_samples_alloc_array_and_samples(&converted, nullptr, encoder_->ch_layout.nb_channels, capacity,
                                           encoder_->sample_fmt, 0) < 0) {
        ended_ = true;
        return false;
    }
    const int count = swr_convert(resampler_, converted, capacity,
                                  const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
    // Only the samples inside the range, and none that were already queued.
    const std::int64_t from = std::max({frameStart, firstSample_, queuedUntil_});
    const std::int64_t to = std::min(frameStart + std::max(count, 0), endSample_);
    if (to > from) {
        // Sound that starts after the range does keeps its place against the pictures.
        if (!placed_) written_ = from - firstSample_;
        placed_ = true;
        const int skip = static_cast<int>(from - frameStart);
        const int bytesPerSample = av_get_bytes_per_sample(encoder_->sample_fmt);
        const bool planar = av_sample_fmt_is_planar(encoder_->sample_fmt);
        const int channels = encoder_->ch_layout.nb_channels;
        void* planes[AV_NUM_DATA_POINTERS] = {};
        for (int p = 0; p < (planar ? channels : 1); ++p)
            planes[p] =
                converted[p] + static_cast<std::ptrdiff_t>(skip) * bytesPerSample * (planar ? 1 : channels);
        av_audio_fifo_write(queue_, planes, static_cast<int>(to - from));
        queuedUntil_ = to;
    }
    av_freep(&converted[0]);
    av_freep(&converted);
    return true;
}

Platform::Result<void, Platform::Error> AudioTranscoder::encode(MovieWriter& writer, int count) {
    av_frame_unref(samples_);
    samples_->nb_samples = count;
    samples_->format = encoder_->sample_fmt;
    samples_->sample_rate = encoder_->sample_rate;
    av_channel_layout_copy(&samples_->ch_layout, &encoder_->ch_layout);
    if (av_frame_get_buffer(samples_, 0) < 0) return Platform::fail(audioFailure(AVERROR(ENOMEM)));
    av_audio_fifo_read(queue_, reinterpret_cast<void**>(samples_->data), count);
    samples_->pts = written_;
    written_ += count;
    return writer.writeAudio(*samples_);
}

Platform::Result<void, Platform::Error> AudioTranscoder::writeUntil(MovieWriter& writer,
                                                                    double movieSeconds) {
    const AVCodecContext* encoder = writer.audioEncoder();
    if (!encoder) return {};
    return writeSamples(writer, std::llround(movieSeconds * encoder->sample_rate));
}

Platform::Result<void, Platform::Error> AudioTranscoder::finish(MovieWriter& writer) {
    if (!writer.audioEncoder()) return {};
    return writeSamples(writer, endSample_ - firstSample_);
}

Platform::Result<void, Platform::Error> AudioTranscoder::writeSamples(MovieWriter& writer,
                                                                      std::int64_t count) {
    const AVCodecContext& encoder = *writer.audioEncoder();
    if (!prepare(encoder)) return Platform::fail(audioFailure(AVERROR(ENOMEM)));
    const int frameSize = encoder.frame_size > 0 ? encoder.frame_size : defaultFrameSize;
    const std::int64_t wanted = std::min(count, endSample_ - firstSample_);
    while (written_ < wanted) {
        while (av_audio_fifo_size(queue_) < frameSize && decodeMore()) {
        }
        const int available = av_audio_fifo_size(queue_);
        // Only the last frame of the sound may be short.
        if (available < frameSize && !ended_) break;
        if (available == 0) break;
        if (auto encoded = encode(writer, std::min(available, frameSize)); !encoded) return encoded;
    }
    return {};
}

} // namespace Shotmark
