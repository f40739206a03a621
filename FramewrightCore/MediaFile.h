#pragma once

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

namespace FramewrightCore {

// A local media file opened with libavformat to read its streams. Only an existing regular file is
// opened, by its canonical absolute path, through the "file" protocol alone and as one of the
// containers of MediaContainers.h: a path is never taken as a URL, and the file cannot make FFmpeg
// reach anything else (a playlist that names other files is refused).
class MediaFile {
public:
    enum class Use {
        // Packets are scanned only when the header leaves stream facts out or the player's zero is the
        // earliest packet (all but MP4, MOV, Matroska and Ogg); a failed scan fails the open.
        decoding,
        // As `decoding`, but only what the header says (streams, duration): it skips the costly
        // edit-list pass of MP4 and MOV, so its packet times are not for decoding.
        probing,
        // Every fact FFmpeg can find, such as the frame rate Matroska leaves to the packets: packets are
        // always scanned, and when the scan fails the header's facts still stand.
        describing,
    };

    static Platform::Result<MediaFile, Platform::Error> open(const std::filesystem::path& path,
                                                             Use use = Use::decoding);
    // A failure for the user: the key names what failed, the detail carries FFmpeg's own text.
    static Platform::Error error(const std::string& key, const std::filesystem::path& path, int averror);

    MediaFile(MediaFile&&) noexcept = default;
    MediaFile& operator=(MediaFile&&) noexcept = default;
    ~MediaFile();

    AVFormatContext* context() const { return context_.get(); }
    const std::filesystem::path& path() const { return path_; }

    // The streams of one media type, in the file's order, without attached cover pictures.
    std::vector<AVStream*> streams(AVMediaType type) const;
    // The first of `streams(type)`; nullptr when there is none.
    AVStream* firstStream(AVMediaType type) const;
    // Keeps only `stream` so the demuxer can skip the bytes of the others.
    void discardAllBut(const AVStream& stream) const;

    // Seconds on the player's clock, from its zero; 0 when the container does not say.
    double duration() const;
    // Where the player puts its zero on the file's own clock: every reader subtracts it, so that each
    // time counts as the player shows it. Worked out as libmpv works it out, by container.
    double startTime() const;

private:
    struct Closer {
        void operator()(AVFormatContext* context) const;
    };
    MediaFile(std::unique_ptr<AVFormatContext, Closer> context, std::filesystem::path path);

    std::unique_ptr<AVFormatContext, Closer> context_;
    std::filesystem::path path_;
    double origin_ = 0;
};

} // namespace FramewrightCore
