#include "Shotmark/analysis/AudioSampleReader.h"

#include "Shotmark/analysis/MediaError.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

namespace Shotmark {

namespace {

void freeCodec(AVCodecContext* context) { avcodec_free_context(&context); }
void freeFrame(AVFrame* frame) { av_frame_free(&frame); }
void freePacket(AVPacket* packet) { av_packet_free(&packet); }
void freeResampler(SwrContext* context) { swr_free(&context); }

} // namespace

AudioSampleReader::AudioSampleReader(const MediaInput& input, AVStream& stream, int sampleRate)
    : input_(input), stream_(stream), sampleRate_(sampleRate), codec_(nullptr, freeCodec),
      frame_(av_frame_alloc(), freeFrame), packet_(av_packet_alloc(), freePacket), resampler_(nullptr, freeResampler) {}

AudioSampleReader::~AudioSampleReader() = default;

Platform::Result<std::unique_ptr<AudioSampleReader>, Platform::Error>
AudioSampleReader::open(const MediaInput& input, int sampleRate) {
    AVStream* stream = input.firstStream(AVMEDIA_TYPE_AUDIO);
    const AVCodec* decoder = stream ? avcodec_find_decoder(stream->codecpar->codec_id) : nullptr;
    if (!decoder) return Platform::fail(mediaError("error.noAudioDecoder", input.path(), AVERROR_DECODER_NOT_FOUND));

    std::unique_ptr<AudioSampleReader> reader(new AudioSampleReader(input, *stream, sampleRate));
    reader->codec_.reset(avcodec_alloc_context3(decoder));
    AVCodecContext* codec = reader->codec_.get();
    if (!codec || !reader->frame_ || !reader->packet_)
        return Platform::fail(mediaError("error.mediaUnreadable", input.path(), AVERROR(ENOMEM)));
    int status = avcodec_parameters_to_context(codec, stream->codecpar);
    if (status >= 0) {
        codec->pkt_timebase = stream->time_base;
        status = avcodec_open2(codec, decoder, nullptr);
    }
    if (status < 0) return Platform::fail(mediaError("error.noAudioDecoder", input.path(), status));
    input.discardAllBut(*stream);
    return reader;
}

bool AudioSampleReader::feedDecoder() {
    for (;;) {
        if (av_read_frame(input_.context(), packet_.get()) < 0) {
            draining_ = true;
            return avcodec_send_packet(codec_.get(), nullptr) >= 0;
        }
        const bool ours = packet_->stream_index == stream_.index;
        // A damaged packet is dropped; the decoder goes on with the next one.
        if (ours) avcodec_send_packet(codec_.get(), packet_.get());
        av_packet_unref(packet_.get());
        if (ours) return true;
    }
}

bool AudioSampleReader::prepareResampler(const AVFrame& frame) {
    const int channels = frame.ch_layout.nb_channels;
    if (resampler_ && frame.format == resamplerFormat_ && frame.sample_rate == resamplerRate_ &&
        channels == resamplerChannels_)
        return true;
    AVChannelLayout inputLayout{};
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) av_channel_layout_default(&inputLayout, channels);
    else if (av_channel_layout_copy(&inputLayout, &frame.ch_layout) < 0) return false;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    SwrContext* raw = nullptr;
    const int allocated = swr_alloc_set_opts2(&raw, &mono, AV_SAMPLE_FMT_S16, sampleRate_, &inputLayout,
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
    const int produced = swr_convert(resampler_.get(), &output, capacity,
                                     frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr,
                                     inputSamples);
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
    for (;;) {
        const int received = avcodec_receive_frame(codec_.get(), frame_.get());
        if (received == 0) {
            if (!prepareResampler(*frame_)) return nullptr;
            const std::int64_t timestamp = frame_->best_effort_timestamp;
            const double pts = timestamp == AV_NOPTS_VALUE
                                   ? nextPts_ + bufferedSeconds()
                                   : static_cast<double>(timestamp) * av_q2d(stream_.time_base) - input_.startTime();
            if (const Buffer* buffer = convert(frame_.get(), pts)) return buffer;
            continue;
        }
        if (received == AVERROR(EAGAIN) && !draining_ && feedDecoder()) continue;
        return flushed_ ? nullptr : flushResampler();
    }
}

} // namespace Shotmark
