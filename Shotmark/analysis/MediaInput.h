#pragma once

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <filesystem>
#include <memory>

extern "C" {
#include <libavutil/avutil.h>
}

struct AVFormatContext;
struct AVStream;

namespace Shotmark {

// An opened media file. Only local regular files are opened, through their canonical path and with
// FFmpeg limited to its "file" protocol, so a path or a playlist can never reach the network.
class MediaInput {
public:
    // `probing` only reads what the header says (streams, duration): it skips the costly edit-list
    // pass of MP4 and MOV, so its packet times are not for decoding.
    enum class Use { decoding, probing };

    static Platform::Result<MediaInput, Platform::Error> open(const std::filesystem::path& path,
                                                              Use use = Use::decoding);

    MediaInput(MediaInput&&) noexcept = default;
    MediaInput& operator=(MediaInput&&) noexcept = default;
    ~MediaInput();

    AVFormatContext* context() const { return context_.get(); }
    const std::filesystem::path& path() const { return path_; }

    // The first stream of that type, cover art excluded; nullptr when there is none.
    AVStream* firstStream(AVMediaType type) const;
    // Keeps only `stream` so the demuxer can skip the bytes of the others.
    void discardAllBut(const AVStream& stream) const;

    // Seconds; 0 when the container does not say.
    double duration() const;
    // Where the container's timeline starts, so that times count from 0 as the player shows them.
    double startTime() const;

private:
    struct Closer {
        void operator()(AVFormatContext* context) const;
    };
    MediaInput(std::unique_ptr<AVFormatContext, Closer> context, std::filesystem::path path);

    std::unique_ptr<AVFormatContext, Closer> context_;
    std::filesystem::path path_;
};

} // namespace Shotmark
