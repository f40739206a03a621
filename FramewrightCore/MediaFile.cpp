#include "FramewrightCore/MediaFile.h"

#include <optional>

namespace FramewrightCore {

namespace {

std::optional<std::filesystem::path> existingRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    auto canonical = std::filesystem::canonical(path, error);
    if (error || !std::filesystem::is_regular_file(canonical, error)) return std::nullopt;
    return canonical;
}

} // namespace

std::unique_ptr<MediaFile> MediaFile::open(const std::filesystem::path& path) {
    const auto file = existingRegularFile(path);
    if (!file) return nullptr;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* context = nullptr;
    // Spelled as a file: URL so that nothing in the path can select another protocol.
    const std::string url = "file:" + file->string();
    const int opened = avformat_open_input(&context, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) return nullptr;
    std::unique_ptr<MediaFile> media(new MediaFile(context));
    // Fills what the container header leaves out; when it fails the header's facts still stand.
    avformat_find_stream_info(context, nullptr);
    return media;
}

MediaFile::~MediaFile() {
    avformat_close_input(&context_);
}

std::vector<const AVStream*> MediaFile::streams(AVMediaType type) const {
    std::vector<const AVStream*> found;
    for (unsigned index = 0; index < context_->nb_streams; ++index) {
        const AVStream* stream = context_->streams[index];
        // Cover art arrives as a one-picture video stream; it is no track of the media.
        if (stream->codecpar->codec_type == type && !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC))
            found.push_back(stream);
    }
    return found;
}

} // namespace FramewrightCore
