#pragma once

#include <filesystem>
#include <memory>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

namespace FramewrightCore {

// A local media file opened with libavformat to read its streams. Only an existing regular file is
// opened, by its canonical absolute path, through the "file" protocol alone: a path is never taken
// as a URL and the file cannot make FFmpeg reach anything else.
class MediaFile {
public:
    // Nothing when the file is missing or FFmpeg cannot read its container.
    static std::unique_ptr<MediaFile> open(const std::filesystem::path& path);

    ~MediaFile();
    MediaFile(const MediaFile&) = delete;
    MediaFile& operator=(const MediaFile&) = delete;

    const AVFormatContext& format() const { return *context_; }
    // The streams of one media type, in the file's order, without attached cover pictures.
    std::vector<const AVStream*> streams(AVMediaType type) const;

private:
    explicit MediaFile(AVFormatContext* context) : context_(context) {}

    AVFormatContext* context_;
};

} // namespace FramewrightCore
