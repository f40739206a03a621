#include "Shotmark/export/AudioTranscoder.h"

#include "Shotmark/export/ExportError.h"

extern "C" {
#include <libavutil/audio_fifo.h>
#include <libavutil/opt.h>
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

// The layout of `frame`, or the usual one for its channel count when it names none.
AVChannelLayout layoutOf(const AVFrame& frame) {
    AVChannelLayout layout{};
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&layout, frame.ch_layout.nb_channels);
    else
        av_channel_layout_copy(&layout, &frame.ch_layout);
    return layout;
}

// A resampler from the frame's format to the encoder's that follows the times it is given (`swr_next_pts`)
// as ffmpeg's `aresample=async` does: it stretches or squeezes the sound towards a time more than the
// player's tolerance off, by as much as it is off each second, and pads or trims only past a jump.
SwrContext* resamplerFor(const AVFrame& frame, const AVCodecContext& encoder) {
    AVChannelLayout sourceLayout = layoutOf(frame);
    AVChannelLayout targetLayout{};
    av_channel_layout_copy(&targetLayout, &encoder.ch_layout);
    SwrContext* resampler = nullptr;
    const int configured =
        swr_alloc_set_opts2(&resampler, &targetLayout, encoder.sample_fmt, encoder.sample_rate, &sourceLayout,
                            static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
    av_channel_layout_uninit(&sourceLayout);
    av_channel_layout_uninit(&targetLayout);
    // Resampling from the start: turned on later, it would start afresh and lose what it holds.
    if (configured < 0 || av_opt_set_int(resampler, "flags", SWR_FLAG_RESAMPLE, 0) < 0 ||
        av_opt_set_double(resampler, "min_comp", SoundPlacement::followingSeconds, 0) < 0 ||
        av_opt_set_double(resampler, "min_hard_comp", SoundPlacement::jumpingSeconds, 0) < 0 ||
        av_opt_set_double(resampler, "max_soft_comp", SoundPlacement::jumpingSeconds, 0) < 0 ||
        swr_init(resampler) < 0)
        swr_free(&resampler);
    return resampler;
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
    if (transcoder->decoder_->stream().codecpar->sample_rate <= 0)
        return Platform::fail(audioFailure(AVERROR_INVALIDDATA));
    transcoder->startSeconds_ = startSeconds;
    transcoder->durationSeconds_ = durationSeconds;
    // Decoded from a little before the range, as the waveform is, so that the sound's times have settled
    // where the range starts; what comes before it is placed and left out. Decoding on from where the
    // seek failed would give the range sound from elsewhere, or none.
    const double decodingStart = startSeconds - SoundPlacement::settlingSeconds;
    if (decodingStart > 0 && !transcoder->decoder_->seek(decodingStart))
        return Platform::fail(exportError("export.audioNotFound", file.string()));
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
    // Counted at the rate the sound is written at, which may not be the rate read before the seek.
    length_ = std::llround(durationSeconds_ * encoder.sample_rate);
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

int AudioTranscoder::convert(const AVFrame* frame) {
    const int inputs = frame ? frame->nb_samples : 0;
    const int capacity = swr_get_out_samples(resampler_, inputs);
    if (capacity < 0) return -1;
    if (capacity > held_->nb_samples) {
        av_frame_unref(held_);
        held_->format = encoder_->sample_fmt;
        held_->nb_samples = capacity;
        if (av_channel_layout_copy(&held_->ch_layout, &encoder_->ch_layout) < 0 ||
            av_frame_get_buffer(held_, 0) < 0)
            return -1;
    }
    return swr_convert(resampler_, held_->extended_data, capacity,
                       frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr, inputs);
}

bool AudioTranscoder::startsRun(const AVFrame& frame, const std::optional<SoundPlacement::Place>& place,
                                bool beforeRange) const {
    // Before the range nothing is written: a frame a little off starts afresh at its place, as the
    // waveform places it, so that the run the range starts in lies where the settled times put it.
    const bool restarts = place && (place->join == SoundPlacement::Join::jumps ||
                                    (beforeRange && place->join == SoundPlacement::Join::moves));
    return !resampler_ || restarts || frame.format != runFormat_ || frame.sample_rate != runRate_ ||
           frame.ch_layout.nb_channels != runChannels_;
}

bool AudioTranscoder::startRun(const AVFrame& frame, double at) {
    endRun();
    resampler_ = resamplerFor(frame, *encoder_);
    if (!resampler_) return false;
    runFormat_ = frame.format;
    runRate_ = frame.sample_rate;
    runChannels_ = frame.ch_layout.nb_channels;
    next_ = std::llround(at);
    // A hole in the sound's times of the range is silence.
    if (placedUntil_ && next_ > *placedUntil_) {
        silenceOwed_ = next_ - *placedUntil_;
        placedUntil_ = next_;
    }
    // The resampler's clock starts here: the times given to it later are measured from this one.
    swr_next_pts(resampler_, std::llround(at * frame.sample_rate));
    return true;
}

void AudioTranscoder::endRun() {
    if (!resampler_) return;
    const int count = convert(nullptr);
    if (count > 0) {
        hold(count);
        queueHeld();
    }
    swr_free(&resampler_);
}

void AudioTranscoder::hold(int count) {
    // The range's first sound starts the movie's where it falls.
    if (!placedUntil_ && next_ + count > 0) placedUntil_ = written_ = std::max<std::int64_t>(next_, 0);
    if (!placedUntil_) {
        next_ += count;
        return;
    }
    const std::int64_t from = std::max(next_, *placedUntil_);
    const std::int64_t to = std::min(next_ + count, length_);
    heldFrom_ = static_cast<int>(std::clamp<std::int64_t>(from - next_, 0, count));
    heldCount_ = static_cast<int>(std::max<std::int64_t>(to - from, 0));
    placedUntil_ = std::max(*placedUntil_, to);
    next_ += count;
    if (next_ >= length_) ended_ = true;
}

bool AudioTranscoder::decodeMore() {
    if (ended_) return false;
    const AVFrame* frame = decoder_->receive();
    if (!frame) {
        endRun();
        ended_ = true;
        return false;
    }
    const int rate = encoder_->sample_rate;
    const auto place =
        placement_.place(decoder_->frameTime(), static_cast<double>(frame->nb_samples) / frame->sample_rate);
    // Where the frame's first sample goes in the movie; a frame that has no time follows on.
    const double at = place ? (place->seconds - startSeconds_) * rate
                            : static_cast<double>(resampler_ ? next_ : placedUntil_.value_or(0));
    const bool beforeRange = at + static_cast<double>(frame->nb_samples) * rate / frame->sample_rate <= 0;
    const bool starts = startsRun(*frame, place, beforeRange);
    // A jump past the range's end, or the first sound after it.
    if (at >= static_cast<double>(length_) && starts) {
        endRun();
        ended_ = true;
        return false;
    }
    if (starts && !startRun(*frame, at)) {
        failed_ = ended_ = true;
        return false;
    }
    // Where the frame lies: a little off where the sound goes on, the resampler takes it up.
    if (!starts && place) swr_next_pts(resampler_, std::llround(at * frame->sample_rate));
    const int count = convert(frame);
    if (count < 0) {
        failed_ = ended_ = true;
        return false;
    }
    hold(count);
    return true;
}

void AudioTranscoder::queueSilence(int count) {
    av_audio_fifo_write(queue_, reinterpret_cast<void**>(silence_->extended_data), count);
}

void AudioTranscoder::queueHeld() {
    const int bytesPerSample = av_get_bytes_per_sample(encoder_->sample_fmt);
    const int channels = encoder_->ch_layout.nb_channels;
    const bool planar = av_sample_fmt_is_planar(encoder_->sample_fmt);
    std::vector<void*> planes(planar ? channels : 1);
    for (std::size_t plane = 0; plane < planes.size(); ++plane)
        planes[plane] = held_->extended_data[plane] +
                        static_cast<std::ptrdiff_t>(heldFrom_) * bytesPerSample * (planar ? 1 : channels);
    av_audio_fifo_write(queue_, planes.data(), heldCount_);
    heldCount_ = 0;
}

void AudioTranscoder::fill(int count) {
    while (av_audio_fifo_size(queue_) < count) {
        if (silenceOwed_ > 0) {
            const auto silent =
                static_cast<int>(std::min<std::int64_t>(silenceOwed_, count - av_audio_fifo_size(queue_)));
            queueSilence(silent);
            silenceOwed_ -= silent;
        } else if (heldCount_ > 0) {
            queueHeld();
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
    // Sound cut short where it could not be converted is no copy of it.
    if (failed_) return Platform::fail(audioFailure(AVERROR(EINVAL)));
    return {};
}

} // namespace Shotmark
