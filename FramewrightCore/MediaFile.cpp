#include "FramewrightCore/MediaFile.h"

#include "FramewrightCore/HeldIndex.h"
#include "FramewrightCore/MatroskaClusterStart.h"
#include "FramewrightCore/MediaContainers.h"

#include <algorithm>
#include <system_error>

extern "C" {
#include <libavutil/avstring.h>
}

namespace FramewrightCore {

namespace {

bool isContainer(const AVFormatContext& context, const char* name) {
    return av_match_name(name, context.iformat->name) != 0;
}

// MP4 and MOV count from zero whatever their edit lists; Ogg rebased would jump on chained streams.
bool countsFromZero(const AVFormatContext& context) {
    return isContainer(context, "mov") || isContainer(context, "ogg");
}

bool isMatroska(const AVFormatContext& context) {
    return isContainer(context, "matroska");
}

// Where the player puts its zero, on the file's own clock: Matroska's first cluster, zero for MP4,
// MOV and Ogg, and elsewhere the earliest start of any stream (only a look at the packets finds it).
double playerOrigin(const AVFormatContext& context, const std::filesystem::path& file) {
    if (countsFromZero(context)) return 0;
    if (isMatroska(context)) return MatroskaClusterStart::read(file).value_or(0);
    if (context.start_time == AV_NOPTS_VALUE) return 0;
    return static_cast<double>(context.start_time) / AV_TIME_BASE;
}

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

// The earliest stream start is known only after a look at the packets.
bool originNeedsScan(const AVFormatContext& context) {
    return !countsFromZero(context) && !isMatroska(context);
}

// FFmpeg measures Ogg by its last page, and transport and program streams by their last times. Every other
// container states its length in a header, MP4 and MOV too (mvhd, tkhd, mdhd), whatever their tables of
// samples hold.
bool measuresItsPackets(const AVFormatContext& context) {
    return isContainer(context, "ogg") || isContainer(context, "mpegts") || isContainer(context, "mpeg");
}

// A stream of pictures whose size the look at the packets did not reach.
bool picturesLackTheirSize(const AVFormatContext& context) {
    for (unsigned i = 0; i < context.nb_streams; ++i) {
        const AVStream& stream = *context.streams[i];
        if (stream.codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !isCoverArt(stream) &&
            (stream.codecpar->width <= 0 || stream.codecpar->height <= 0))
            return true;
    }
    return false;
}

int readStreamInfo(AVFormatContext& context, MediaFile::Use use) {
    if (use == MediaFile::Use::describing) {
        // A failed scan still leaves the header's facts to describe.
        avformat_find_stream_info(&context, nullptr);
        return 0;
    }
    const bool scan = headerLacksStreamInfo(context) || originNeedsScan(context);
    return scan ? avformat_find_stream_info(&context, nullptr) : 0;
}

} // namespace

void MediaFile::Closer::operator()(AVFormatContext* context) const {
    avformat_close_input(&context);
}

MediaFile::MediaFile(Context context, std::filesystem::path path)
    : context_(std::move(context)), path_(std::move(path)), origin_(playerOrigin(*context_, path_)) {}

MediaFile::~MediaFile() = default;

Platform::Result<MediaFile, Platform::Error> MediaFile::open(const std::filesystem::path& path, Use use) {
    std::error_code error;
    const auto canonical = std::filesystem::canonical(path, error);
    if (error) return Platform::fail(MediaFile::error("error.mediaNotFound", path, AVERROR(ENOENT)));
    if (!std::filesystem::is_regular_file(canonical, error))
        return Platform::fail(MediaFile::error("error.mediaUnreadable", path, AVERROR(EINVAL)));
    auto context = openContext(canonical, use, false);
    if (!context) return Platform::fail(MediaFile::error("error.mediaUnreadable", path, context.error()));
    // A picture stored behind the sound: the packets are looked at again, as far as the file goes.
    if (picturesLackTheirSize(**context))
        if (auto whole = openContext(canonical, use, true)) context = std::move(whole);
    return MediaFile(std::move(*context), canonical);
}

Platform::Result<MediaFile::Context, int> MediaFile::openContext(const std::filesystem::path& canonical,
                                                                 Use use, bool probeTheWholeFile) {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", mediaContainers, 0);
    if (use == Use::probing) av_dict_set(&options, "ignore_editlist", "1", 0);
    if (probeTheWholeFile) {
        std::error_code error;
        const auto size = std::filesystem::file_size(canonical, error);
        av_dict_set_int(&options, "probesize", error ? INT64_MAX : static_cast<std::int64_t>(size) + 1, 0);
        av_dict_set_int(&options, "analyzeduration", INT64_MAX, 0);
    }
    AVFormatContext* raw = nullptr;
    // Spelled as a file: URL so that nothing in the path can select another protocol.
    const std::string url = "file:" + canonical.string();
    const int opened = avformat_open_input(&raw, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) return Platform::fail(opened);
    Context context(raw);
    const int probed = readStreamInfo(*context, use);
    if (probed < 0) return Platform::fail(probed);
    return context;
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
    discardAllBut(std::vector<AVStream*>{context_->streams[kept.index]});
}

void MediaFile::discardAllBut(const std::vector<AVStream*>& kept) const {
    for (unsigned i = 0; i < context_->nb_streams; ++i)
        context_->streams[i]->discard =
            std::ranges::find(kept, context_->streams[i]) != kept.end() ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
}

double MediaFile::duration() const {
    const auto& read = packetEnds();
    const auto end = read ? read->latest() : std::nullopt;
    return end ? std::max(*end - origin_, 0.0) : statedDuration();
}

const std::optional<PacketEnds>& MediaFile::packetEnds() const {
    if (!packetEndsRead_ && !measuresItsPackets(*context_))
        packetEnds_ = PacketEnds::read(path_, origin_ + statedDuration());
    packetEndsRead_ = true;
    return packetEnds_;
}

bool MediaFile::cutOff() const {
    const std::int64_t size = avio_size(context_->pb);
    for (unsigned i = 0; i < context_->nb_streams; ++i)
        if (HeldIndex(*context_->streams[i], size).cut()) return true;
    return false;
}

bool MediaFile::cutShort(const AVPacket& packet) const {
    return (packet.flags & AV_PKT_FLAG_CORRUPT) != 0 && packet.pos >= 0 &&
           packet.pos + packet.size >= avio_size(context_->pb);
}

double MediaFile::statedDuration() const {
    // Matroska's header gives the end on the file's own clock, not the length from its first cluster.
    const double skipped = isMatroska(*context_) ? origin_ : 0;
    if (context_->duration != AV_NOPTS_VALUE && context_->duration > 0)
        return std::max(static_cast<double>(context_->duration) / AV_TIME_BASE - skipped, 0.0);
    double longest = 0;
    for (unsigned i = 0; i < context_->nb_streams; ++i) {
        const AVStream& stream = *context_->streams[i];
        if (stream.duration != AV_NOPTS_VALUE && stream.duration > 0)
            longest = std::max(longest, static_cast<double>(stream.duration) * av_q2d(stream.time_base));
    }
    return longest;
}

double MediaFile::startTime() const {
    return origin_;
}

} // namespace FramewrightCore
