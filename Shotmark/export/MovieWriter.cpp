/*
 * Encodes pictures and sound through FFmpeg into a temporary file and renames it over the target
 * at the end. Opening adds the video stream, then any sound, and only then writes the header,
 * because the muxer must know its streams by that time. Pictures and samples go through one shared
 * send loop and one reused packet. Finishing drains the encoders, writes the trailer, closes the
 * file and renames it; until that succeeds, destroying the writer deletes the temporary file.
 */
#include "Shotmark/export/MovieWriter.h"

#include "Platform/AtomicFile.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <algorithm>
#include <system_error>

namespace Shotmark {

namespace {

// FFmpeg's free functions take the pointer's address and null it; these wrappers give unique_ptr a
// deleter that takes the pointer itself.
void freeEncoder(AVCodecContext* context) {
    avcodec_free_context(&context);
}
void freePacket(AVPacket* packet) {
    av_packet_free(&packet);
}
// Freeing the context does not close its file, so that comes first. After a successful finish `pb`
// is already null and the close is skipped.
void closeMuxer(AVFormatContext* muxer) {
    if (!muxer) return;
    if (muxer->pb && !(muxer->oformat->flags & AVFMT_NOFILE)) avio_closep(&muxer->pb);
    avformat_free_context(muxer);
}

// av_strerror writes a generic text even for a code it does not know, so its result needs no
// check.
std::string ffmpegText(int averror) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(averror, text, sizeof text);
    return text;
}

Platform::Error failure(const char* key, std::string detail) {
    return Platform::Error{key, {detail}, detail};
}

} // namespace

Platform::Error exportError(const char* key, int averror) {
    return failure(key, ffmpegText(averror));
}

// A constructor cannot return an error, so a failed packet allocation is left for `open` to find.
MovieWriter::MovieWriter(std::filesystem::path target, std::filesystem::path temporary)
    : target_(std::move(target)), temporary_(std::move(temporary)), muxer_(nullptr, closeMuxer),
      packet_(av_packet_alloc(), freePacket) {}

MovieWriter::~MovieWriter() {
    // The file must be closed before it is removed: Windows, for one, normally refuses to delete
    // an open file.
    muxer_.reset();
    if (!finished_) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
    }
}

Platform::Result<std::unique_ptr<MovieWriter>, Platform::Error>
MovieWriter::open(const std::filesystem::path& target, const MovieFormat& format, const Video& video,
                  const std::optional<Audio>& audio) {
    const auto absolute = std::filesystem::absolute(target);
    // What a killed export left beside its movie goes now, as a project's interrupted saves do.
    if (absolute.has_extension())
        Platform::AtomicFile::removeStaleTemporaries(absolute.parent_path(), absolute.extension().string());
    // From here on, an early return destroys the writer, which frees what was opened and removes
    // the temporary file.
    std::unique_ptr<MovieWriter> writer(
        new MovieWriter(absolute, Platform::AtomicFile::temporaryPath(absolute)));
    AVFormatContext* muxer = nullptr;
    const int made = avformat_alloc_output_context2(&muxer, nullptr, format.container.c_str(), nullptr);
    writer->muxer_.reset(muxer);
    if (made < 0 || !writer->packet_) return Platform::fail(exportError("export.cannotCreateSession", made));
    if (auto added = writer->addVideo(format, video); !added) return Platform::fail(added.error());
    if (audio && !format.audioEncoder.empty())
        if (auto added = writer->addAudio(format, *audio); !added) return Platform::fail(added.error());
    if (auto started = writer->start(format); !started) return Platform::fail(started.error());
    return writer;
}

Platform::Result<void, Platform::Error> MovieWriter::addVideo(const MovieFormat& format, const Video& video) {
    const AVCodec* codec = avcodec_find_encoder_by_name(format.videoEncoder.c_str());
    if (!codec) return Platform::fail(exportError("export.cannotCreateSession", AVERROR_ENCODER_NOT_FOUND));
    video_.encoder = {avcodec_alloc_context3(codec), freeEncoder};
    AVCodecContext* encoder = video_.encoder.get();
    if (!encoder) return Platform::fail(exportError("export.cannotCreateSession", AVERROR(ENOMEM)));
    encoder->width = video.width;
    encoder->height = video.height;
    encoder->pix_fmt = format.pixelFormat;
    // Without a time base of its own, a picture's `pts` counts frames: a rate of 30000/1001 gives
    // ticks of 1001/30000 second.
    encoder->time_base =
        video.timeBase.num > 0 ? video.timeBase : AVRational{video.rate.denominator, video.rate.numerator};
    encoder->framerate = AVRational{video.rate.numerator, video.rate.denominator};
    encoder->sample_aspect_ratio = AVRational{1, 1};
    encoder->color_primaries = video.colour.primaries;
    encoder->color_trc = video.colour.transfer;
    // QuickTime Animation stores RGB, so the movie's YUV matrix does not apply to it.
    encoder->colorspace = codec->id == AV_CODEC_ID_QTRLE ? AVCOL_SPC_RGB : video.colour.matrix;
    encoder->color_range = video.colour.fullRange ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG;
    // Zero lets FFmpeg choose the number of threads.
    encoder->thread_count = 0;
    // Containers such as MP4 and MOV keep the codec's headers outside the packets. The flag must
    // be set before the encoder opens, so that the headers are ready to be copied into the
    // stream's parameters.
    if (muxer_->oformat->flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    for (const auto& [key, value] : format.encoderOptions)
        av_dict_set(&options, key.c_str(), value.c_str(), 0);
    // Opening replaces the dictionary with the options it did not use, so it still has to be
    // freed, on failure too.
    const int opened = avcodec_open2(encoder, codec, &options);
    av_dict_free(&options);
    if (opened < 0) return Platform::fail(exportError("export.cannotCreateSession", opened));
    video_.stream = avformat_new_stream(muxer_.get(), nullptr);
    if (!video_.stream) return Platform::fail(exportError("export.cannotCreateSession", AVERROR(ENOMEM)));
    avcodec_parameters_from_context(video_.stream->codecpar, encoder);
    // Only a proposal: writing the header may settle on another time base, which is why `send`
    // rescales.
    video_.stream->time_base = encoder->time_base;
    video_.stream->avg_frame_rate = encoder->framerate;
    // Set after the parameters are copied, since the copy would overwrite it. A tag of another
    // length leaves the choice to the muxer.
    if (format.codecTag.size() == 4)
        video_.stream->codecpar->codec_tag =
            MKTAG(format.codecTag[0], format.codecTag[1], format.codecTag[2], format.codecTag[3]);
    return {};
}

Platform::Result<void, Platform::Error> MovieWriter::addAudio(const MovieFormat& format, const Audio& audio) {
    const AVCodec* codec = avcodec_find_encoder_by_name(format.audioEncoder.c_str());
    if (!codec) return Platform::fail(exportError("export.cannotCreateSession", AVERROR_ENCODER_NOT_FOUND));
    audio_.encoder = {avcodec_alloc_context3(codec), freeEncoder};
    AVCodecContext* encoder = audio_.encoder.get();
    if (!encoder) return Platform::fail(exportError("export.cannotCreateSession", AVERROR(ENOMEM)));
    // The encoder's first listed format is taken, so the caller must read it from `audioEncoder`
    // and convert its samples to it.
    encoder->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
    encoder->sample_rate = audio.sampleRate;
    // A channel layout can own memory, so it is copied by FFmpeg's function rather than assigned.
    av_channel_layout_copy(&encoder->ch_layout, &audio.layout);
    encoder->time_base = AVRational{1, audio.sampleRate};
    if (format.audioBitRate > 0) encoder->bit_rate = format.audioBitRate;
    if (muxer_->oformat->flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    const int opened = avcodec_open2(encoder, codec, nullptr);
    if (opened < 0) return Platform::fail(exportError("export.cannotCreateSession", opened));
    audio_.stream = avformat_new_stream(muxer_.get(), nullptr);
    if (!audio_.stream) return Platform::fail(exportError("export.cannotCreateSession", AVERROR(ENOMEM)));
    avcodec_parameters_from_context(audio_.stream->codecpar, encoder);
    audio_.stream->time_base = encoder->time_base;
    return {};
}

// The file is reached through the "file" protocol alone; the fast-start pass reads it back by its URL.
Platform::Result<void, Platform::Error> MovieWriter::start(const MovieFormat& format) {
    // The prefix names the protocol outright, so a colon in the path is not read as the end of
    // another protocol's name.
    const std::string url = "file:" + temporary_.string();
    av_freep(&muxer_->url);
    // The muxer frees this string itself, so it must come from FFmpeg's allocator.
    muxer_->url = av_strdup(url.c_str());
    av_freep(&muxer_->protocol_whitelist);
    muxer_->protocol_whitelist = av_strdup("file");
    AVDictionary* ioOptions = nullptr;
    av_dict_set(&ioOptions, "protocol_whitelist", "file", 0);
    const int opened = avio_open2(&muxer_->pb, url.c_str(), AVIO_FLAG_WRITE, nullptr, &ioOptions);
    av_dict_free(&ioOptions);
    if (opened < 0) return Platform::fail(exportError("export.writeFailed", opened));
    AVDictionary* options = nullptr;
    // The colour description goes into the container too, where a player reads it for ProRes.
    av_dict_set(&options, "movflags", format.fastStart ? "+write_colr+faststart" : "+write_colr", 0);
    const int written = avformat_write_header(muxer_.get(), &options);
    av_dict_free(&options);
    if (written < 0) return Platform::fail(exportError("export.writeFailed", written));
    started_ = true;
    return {};
}

// Gives the encoder one frame, or null to start draining, then writes out the packets it has
// ready. A frame may yield no packet or several: EAGAIN means the encoder wants more input, EOF
// that it is fully drained.
Platform::Result<void, Platform::Error> MovieWriter::send(Stream& stream, const AVFrame* frame) {
    AVCodecContext* encoder = stream.encoder.get();
    int status = avcodec_send_frame(encoder, frame);
    if (status < 0 && status != AVERROR_EOF) return Platform::fail(exportError("export.writeFailed", status));
    for (;;) {
        status = avcodec_receive_packet(encoder, packet_.get());
        if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) return {};
        if (status < 0) return Platform::fail(exportError("export.writeFailed", status));
        // With an encoder base of 1/25 and a stream base of 1/12800, timestamp 1 becomes 512.
        av_packet_rescale_ts(packet_.get(), encoder->time_base, stream.stream->time_base);
        packet_->stream_index = stream.stream->index;
        // The muxer takes over the packet's reference and leaves it blank for the next round. It
        // may hold packets back to interleave picture and sound by decoding time.
        status = av_interleaved_write_frame(muxer_.get(), packet_.get());
        if (status < 0) return Platform::fail(exportError("export.writeFailed", status));
    }
}

// Each picture carries the movie's colour description: ProRes writes it into every frame header.
Platform::Result<void, Platform::Error> MovieWriter::writeVideo(AVFrame& frame) {
    // The colours come from the opened encoder, so the RGB matrix set for QuickTime Animation
    // reaches the pictures too.
    const AVCodecContext& encoder = *video_.encoder;
    frame.color_primaries = encoder.color_primaries;
    frame.color_trc = encoder.color_trc;
    frame.colorspace = encoder.colorspace;
    frame.color_range = encoder.color_range;
    return send(video_, &frame);
}

Platform::Result<void, Platform::Error> MovieWriter::writeAudio(const AVFrame& frame) {
    // The end of the furthest frame counts: 1024 samples at `pts` 2048 make 3072. The movie must
    // have sound, as `send` needs an encoder.
    soundSamples_ = std::max(soundSamples_, frame.pts + frame.nb_samples);
    return send(audio_, &frame);
}

// 72000 samples at 48000 per second give 1.5 seconds; a silent movie gives 0.
double MovieWriter::soundSeconds() const {
    return audio_.encoder ? static_cast<double>(soundSamples_) / audio_.encoder->sample_rate : 0;
}

Platform::Result<void, Platform::Error> MovieWriter::finish() {
    // Encoders hold frames back, so both are drained before the trailer, after which no packet may
    // be written.
    if (auto drained = send(video_, nullptr); !drained) return drained;
    if (audio_.encoder)
        if (auto drained = send(audio_, nullptr); !drained) return drained;
    const int trailer = av_write_trailer(muxer_.get());
    if (trailer < 0) return Platform::fail(exportError("export.writeFailed", trailer));
    // Closing flushes the last buffered bytes and reports write errors, so a full disk is noticed
    // before the older movie is replaced. It also nulls `pb`, which keeps closeMuxer from closing
    // it again.
    const int closed = avio_closep(&muxer_->pb);
    if (closed < 0) return Platform::fail(exportError("export.writeFailed", closed));
    std::error_code renamed;
    std::filesystem::rename(temporary_, target_, renamed);
    if (renamed) return Platform::fail(failure("export.writeFailed", renamed.message()));
    // Set only after the rename, so that a failed one still has its temporary file removed.
    finished_ = true;
    return {};
}

} // namespace Shotmark
