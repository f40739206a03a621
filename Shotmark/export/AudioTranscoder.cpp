#include "Shotmark/export/AudioTranscoder.h"

extern "C" {
#include <libavutil/audio_fifo.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>
#include <vector>

namespace Shotmark {

namespace {

constexpr int defaultFrameSize = 1024;

Platform::Error audioFailure(int averror) {
    return exportError("export.audioFailed", averror);
}

// How far from where the sound goes on a frame's own time may fall and still follow on: two ticks of the
// stream's clock (a muxer rounds each time to one), and never under a millisecond, far below what anyone
// hears as out of step, so that times that wander by a tick leave the sound whole.
std::int64_t slackOf(const AVStream& stream, int rate) {
    const double tick = av_q2d(stream.time_base);
    return static_cast<std::int64_t>(std::ceil(std::max(2 * tick * rate, rate / 1000.0)));
}

// The layout of `frame`, or the usual one for its channel count when it names none.
AVChannelLayout layoutOf(const AVFrame& frame) {
    AVChannelLayout layout{};
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&layout, frame.ch_layout.nb_channels);
    else
        av_channel_layout_copy(&layout, &frame.ch_layout);
    return layout;
}

} // namespace

AudioTranscoder::AudioTranscoder(FramewrightCore::MediaFile input) : input_(std::move(input)) {}

AudioTranscoder::~AudioTranscoder() {
    swr_free(&resampler_);
    if (queue_) av_audio_fifo_free(queue_);
    av_frame_free(&samples_);
    av_frame_free(&held_);
    av_frame_free(&silence_);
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
    const AVStream& stream = transcoder->decoder_->stream();
    const int rate = stream.codecpar->sample_rate;
    if (rate <= 0) return Platform::fail(audioFailure(AVERROR_INVALIDDATA));
    transcoder->startSeconds_ = startSeconds;
    transcoder->length_ = std::llround(durationSeconds * rate);
    transcoder->slack_ = slackOf(stream, rate);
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
    const int frameSize = encoder.frame_size > 0 ? encoder.frame_size : defaultFrameSize;
    queue_ = av_audio_fifo_alloc(encoder.sample_fmt, encoder.ch_layout.nb_channels, frameSize);
    samples_ = av_frame_alloc();
    held_ = av_frame_alloc();
    silence_ = av_frame_alloc();
    if (!queue_ || !samples_ || !held_ || !silence_) return false;
    silence_->format = encoder.sample_fmt;
    silence_->nb_samples = frameSize;
    if (av_channel_layout_copy(&silence_->ch_layout, &encoder.ch_layout) < 0 ||
        av_frame_get_buffer(silence_, 0) < 0)
        return false;
    av_samples_set_silence(silence_->extended_data, 0, frameSize, encoder.ch_layout.nb_channels,
                           encoder.sample_fmt);
    return true;
}

int AudioTranscoder::convert(const AVFrame& frame) {
    const int rate = encoder_->sample_rate;
    AVChannelLayout targetLayout{};
    av_channel_layout_copy(&targetLayout, &encoder_->ch_layout);
    AVChannelLayout sourceLayout = layoutOf(frame);
    const int configured =
        swr_alloc_set_opts2(&resampler_, &targetLayout, encoder_->sample_fmt, rate, &sourceLayout,
                            static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
    av_channel_layout_uninit(&sourceLayout);
    av_channel_layout_uninit(&targetLayout);
    if (configured < 0 || (!swr_is_initialized(resampler_) && swr_init(resampler_) < 0)) return -1;
    const int capacity = swr_get_out_samples(resampler_, frame.nb_samples);
    if (capacity > held_->nb_samples) {
        av_frame_unref(held_);
        held_->format = encoder_->sample_fmt;
        held_->nb_samples = capacity;
        if (av_channel_layout_copy(&held_->ch_layout, &encoder_->ch_layout) < 0 ||
            av_frame_get_buffer(held_, 0) < 0)
            return -1;
    }
    return swr_convert(resampler_, held_->extended_data, capacity,
                       const_cast<const uint8_t**>(frame.extended_data), frame.nb_samples);
}

std::int64_t AudioTranscoder::placeOf(std::optional<double> frameTime) const {
    if (!frameTime) return placedUntil_.value_or(0);
    const std::int64_t at = std::llround((*frameTime - startSeconds_) * encoder_->sample_rate);
    if (placedUntil_ && std::abs(at - *placedUntil_) <= slack_) return *placedUntil_;
    return at;
}

bool AudioTranscoder::decodeMore() {
    if (ended_) return false;
    const AVFrame* frame = decoder_->receive();
    const int count = frame ? convert(*frame) : -1;
    const std::int64_t at = count >= 0 ? placeOf(decoder_->frameTime()) : length_;
    if (at >= length_) {
        ended_ = true;
        return false;
    }
    // Nothing before the movie's zero, nor over sound already placed.
    const std::int64_t from = std::max({at, std::int64_t{0}, placedUntil_.value_or(0)});
    const std::int64_t to = std::min(at + count, length_);
    if (to <= from) return true;
    // A hole in the sound's times is silence; the range's first sound starts the movie's where it falls.
    if (placedUntil_)
        silenceOwed_ = from - *placedUntil_;
    else
        written_ = from;
    placedUntil_ = to;
    heldFrom_ = static_cast<int>(from - at);
    heldCount_ = static_cast<int>(to - from);
    return true;
}

void AudioTranscoder::queueSilence(int count) {
    av_audio_fifo_write(queue_, reinterpret_cast<void**>(silence_->extended_data), count);
}

void AudioTranscoder::fill(int count) {
    const int bytesPerSample = av_get_bytes_per_sample(encoder_->sample_fmt);
    const int channels = encoder_->ch_layout.nb_channels;
    const bool planar = av_sample_fmt_is_planar(encoder_->sample_fmt);
    while (av_audio_fifo_size(queue_) < count) {
        if (silenceOwed_ > 0) {
            const auto silent =
                static_cast<int>(std::min<std::int64_t>(silenceOwed_, count - av_audio_fifo_size(queue_)));
            queueSilence(silent);
            silenceOwed_ -= silent;
        } else if (heldCount_ > 0) {
            std::vector<void*> planes(planar ? channels : 1);
            for (std::size_t plane = 0; plane < planes.size(); ++plane)
                planes[plane] = held_->extended_data[plane] + static_cast<std::ptrdiff_t>(heldFrom_) *
                                                                  bytesPerSample * (planar ? 1 : channels);
            av_audio_fifo_write(queue_, planes.data(), heldCount_);
            heldCount_ = 0;
        } else if (!decodeMore()) {
            return;
        }
    }
}

Platform::Result<void, Platform::Error> AudioTranscoder::encode(MovieWriter& writer, int count) {
    av_frame_unref(samples_);
    samples_->nb_samples = count;
    samples_->format = encoder_->sample_fmt;
    samples_->sample_rate = encoder_->sample_rate;
    av_channel_layout_copy(&samples_->ch_layout, &encoder_->ch_layout);
    if (av_frame_get_buffer(samples_, 0) < 0) return Platform::fail(audioFailure(AVERROR(ENOMEM)));
    av_audio_fifo_read(queue_, reinterpret_cast<void**>(samples_->extended_data), count);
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
    return writeSamples(writer, length_);
}

Platform::Result<void, Platform::Error> AudioTranscoder::writeSamples(MovieWriter& writer,
                                                                      std::int64_t count) {
    const AVCodecContext& encoder = *writer.audioEncoder();
    if (!prepare(encoder)) return Platform::fail(audioFailure(AVERROR(ENOMEM)));
    const int frameSize = encoder.frame_size > 0 ? encoder.frame_size : defaultFrameSize;
    const std::int64_t wanted = std::min(count, length_);
    while (written_ < wanted) {
        fill(frameSize);
        // Short of a whole frame only where the sound or the range ends.
        const int available = std::min(av_audio_fifo_size(queue_), frameSize);
        if (available == 0) break;
        if (auto encoded = encode(writer, available); !encoded) return encoded;
    }
    return {};
}

} // namespace Shotmark
