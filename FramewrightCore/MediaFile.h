#pragma once

#include "FramewrightCore/PacketEnds.h"

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

namespace FramewrightCore {

// A local media file opened with libavformat to read its streams. Only an existing regular file is
// opened, by its canonical absolute path, through the "file" protocol alone and as one of the
// containers of MediaContainers.h: a path is never taken as a URL, and the file cannot make FFmpeg
// reach anything else (a playlist that names other files is refused). A picture stored behind the sound (a
// still muxed after a minute of it) lies past FFmpeg's first look at the packets: its size is looked for
// as far as the file goes.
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
    void discardAllBut(const std::vector<AVStream*>& kept) const;

    // Seconds on the player's clock, from its zero to where the file's packets of picture and sound end
    // (packetEnds), or as the container measures them; 0 when neither tells.
    double duration() const;
    // Where the first video and first sound streams end on the file's own clock, as their last packets say,
    // where the container takes its length from a header (MP4, MOV, Matroska, AVI and most others), whose
    // claim may be more or less than the file holds; read once, when first asked. None where the container
    // measures its packets itself: Ogg, transport and program streams by their last times.
    const std::optional<PacketEnds>& packetEnds() const;
    // Whether an index lists packets past the file's bytes, as a download cut off does: the file ends where
    // its bytes do (packetEnds), and what is listed past them is none of its.
    bool cutOff() const;
    // Whether a packet read runs into the file's end cut short, as a download cut off leaves its last: it is
    // none of the file's pictures or sound, as no decoder makes anything of it.
    bool cutShort(const AVPacket& packet) const;
    // Where the player puts its zero on the file's own clock: every reader subtracts it, so that each
    // time counts as the player shows it. Worked out as libmpv works it out, by container.
    double startTime() const;

private:
    struct Closer {
        void operator()(AVFormatContext* context) const;
    };
    using Context = std::unique_ptr<AVFormatContext, Closer>;
    MediaFile(Context context, std::filesystem::path path);
    // FFmpeg's error code where it fails.
    static Platform::Result<Context, int> openContext(const std::filesystem::path& canonical, Use use,
                                                      bool probeTheWholeFile);
    // The length the container gives, true or claimed.
    double statedDuration() const;

    Context context_;
    std::filesystem::path path_;
    double origin_ = 0;
    mutable bool packetEndsRead_ = false;
    mutable std::optional<PacketEnds> packetEnds_;
};

} // namespace FramewrightCore
