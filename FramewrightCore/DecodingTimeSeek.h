#pragma once

#include "FramewrightCore/VideoPacketsOnly.h"

#include <filesystem>
#include <optional>

namespace FramewrightCore {

// Where to send a demuxer that picks a seek's key frame by its decoding time (MP4, MOV). With B-frames a key
// frame is decoded before pictures shown ahead of it: after a pause (a screen recording standing still) it
// may be stored inside the pause, and a seek into the pause then starts decoding at it, past the picture
// shown at the time asked, which is never decoded. So may an open GOP's pictures shown ahead of its key
// frame, which are decoded from the GOP before it. Reads one packet a seek: whether a file's pictures are
// reordered its header may not say (MPEG-2 in MP4), so the key frame found tells.
class DecodingTimeSeek {
public:
    explicit DecodingTimeSeek(std::filesystem::path file);
    ~DecodingTimeSeek();
    DecodingTimeSeek(const DecodingTimeSeek&) = delete;
    DecodingTimeSeek& operator=(const DecodingTimeSeek&) = delete;

    // On the file's own clock: where a seek to `seconds` sends the demuxer so that it starts at a key frame
    // shown at or before `seconds`; `seconds` itself where the key frame found there is. None when the file's
    // video cannot be read.
    std::optional<double> placeFor(double seconds);

private:
    struct KeyFrame {
        double decoding;
        double showing;
    };

    bool open();
    std::optional<KeyFrame> keyFrameFoundAt(double seconds) const;

    std::filesystem::path file_;
    std::optional<VideoPacketsOnly> video_;
    bool unreadable_ = false;
};

} // namespace FramewrightCore
