#include "FramewrightCore/MediaFile.h"

#include <algorithm>
#include <system_error>

namespace FramewrightCore {

namespace {

// Containers of plain media. Playlists and scripts (concat, HLS, DASH manifests, image sequences)
// would make FFmpeg open other files or addresses that the file names.
constexpr const char* plainMediaDemuxers = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,avi,mxf,mpeg,mpegts,wav,w64,aiff,"
                                           "caf,mp3,aac,flac,ogg,ac3,eac3,dts";

// Cover art arrives as a one-picture video stream; it is no track of the media.
bool isCoverArt(const AVStream& stream) {
    return (stream.disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
}

// Containers such as MP4, MOV, MKV and WAV describe their streams in the header; probing packets
// (slow on long files) is needed only when the header leaves something out.
bool headerLacksStreamInfo(const AVFormatContext& context) {
    if (context.duration == AV_NOPTS_VALUE || context.nb_streams == 0) return true;
    for (unsigned i = 0; i < context.nb_streams; ++i) {
        const AVCodecParameters& codec = *context.streams[i]->codecpar;
        if (codec.codec_id == AV_CODEC_ID_NONE) return true;
        if (codec.codec_type == AVMEDIA_TYPE_AUDIO &&
            (codec.sample_rate <= 0 || codec.ch_layout.nb_channels <= 0))
            return true;
        if (codec.codec_type == AVMEDIA_TYPE_VIDEO && (codec.width <= 0 || codec.height <= 0)) return true;
    }
    return false;
}

int readStreamInfo(AVFormatContext& context, MediaFile::Use use) {
    if (use == MediaFile::Use::describing) {
        // A failed scan still leaves the header's facts to describe.
        avformat_find_stream_info(&context, nullptr);
        return 0;
    }
    return headerLacksStreamInfo(context) ? avformat_find_stream_info(&context, nullptr) : 0;
}

} // namespace

void MediaFile::Closer::operator()(AVFormatContext* context) const {
    avformat_close_input(&context);
}

MediaFile::MediaFile(std::unique_ptr<AVFormatContext, Closer> context, std::filesystem::path path)
    : context_(std::move(context)), path_(std::move(path)) {}

MediaFile::~MediaFile() = default;

Platform::Result<MediaFile, Platform::Error> MediaFile::open(const std::filesystem::path& path, Use use) {
    std::error_code error;
    const auto canonical = std::filesystem::canonical(path, error);
    if (error) return Platform::fail(MediaFile::error("error.mediaNotFound", path, AVERROR(ENOENT)));
    if (!std::filesystem::is_regular_file(canonical, error))
        return Platform::fail(MediaFile::error("error.mediaUnreadable", path, AVERROR(EINVAL)));

    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", plainMediaDemuxers, 0);
    if (use == Use::probing) av_dict_set(&options, "ignore_editlist", "1", 0);
    AVFormatContext* raw = nullptr;
    // Spelled as a file: URL so that nothing in the path can select another protocol.
    const std::string url = "file:" + canonical.string();
    const int opened = avformat_open_input(&raw, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) return Platform::fail(MediaFile::error("error.mediaUnreadable", path, opened));
    std::unique_ptr<AVFormatContext, Closer> context(raw);

    const int probed = readStreamInfo(*context, use);
    if (probed < 0) return Platform::fail(MediaFile::error("error.mediaUnreadable", path, probed));
    return MediaFile(std::move(context), canonical);
}

Platform::Error MediaFile::error(const std::string& key, const std::filesystem::path& path, int averror) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(averror, text, sizeof text);
    return Platform::Error{key, {path.string()}, path.filename().string() + ": " + text};
}

std::vector<AVStream*> MediaFile::streams(AVMediaType type) const {
    std::vector<AVStream*> found;
    for (unsigned i = 0; i < context_->nb_streams; ++i) {
        AVStream* stream = context_->streams[i];
        if (stream->codecpar->codec_type == type && !isCoverArt(*stream)) found.push_back(stream);
    }
    return found;
}

AVStream* MediaFile::firstStream(AVMediaType type) const {
    const auto found = streams(type);
    return found.empty() ? nullptr : found.front();
}

void MediaFile::discardAllBut(const AVStream& kept) const {
    for (unsigned i = 0; i < context_->nb_streams; ++i)
        context_->streams[i]->discard = context_->streams[i] == &kept ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
}

double MediaFile::duration() const {
    if (context_->duration != AV_NOPTS_VALUE && context_->duration > 0)
        return static_cast<double>(context_->duration) / AV_TIME_BASE;
    double longest = 0;
    for (unsigned i = 0; i < context_->nb_streams; ++i) {
        const AVStream& stream = *context_->streams[i];
        if (stream.duration != AV_NOPTS_VALUE && stream.duration > 0)
            longest = std::max(longest, static_cast<double>(stream.duration) * av_q2d(stream.time_base));
    }
    return longest;
}

double MediaFile::startTime() const {
    if (context_->start_time == AV_NOPTS_VALUE) return 0;
    return static_cast<double>(context_->start_time) / AV_TIME_BASE;
}

} // namespace FramewrightCore
