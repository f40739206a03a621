#pragma once

#include "FramewrightCore/MediaFile.h"

#include <optional>

struct AVFrame;

namespace FramewrightCore {

// When the player shows each picture a video decoder gives out, in seconds from the player's zero: the one
// place every reader of pictures (shot changes, letterbox, the copy, the probe of the last picture) takes a
// picture's time from. A picture keeps the decoder's own time for it: its presentation time, else the
// decoding time of the packet it came out on (a program stream stamps only some pictures). An AVI lists each
// packet at the place of a picture shown, so the decoder's times run late by the pictures it holds back to
// reorder; the player takes those off, and so does the clock. A picture given no time at all (the last one of
// some streams) shows one frame after the picture before it; after a seek, before any picture with a
// time has come, it has no place that can be told.
class PictureClock {
public:
    PictureClock(const MediaFile& input, const AVStream& stream);

    // `heldBack`: the pictures the decoder holds back before it gives one out (its `has_b_frames`).
    // None only after `restart`.
    std::optional<double> timeOf(const AVFrame& picture, int heldBack);
    // Decoding starts again elsewhere (after a seek): the picture before the next one is not known.
    void restart() {
        last_.reset();
        restarted_ = true;
    }

    // The stream's stated frame length in seconds; 1/25 where it states no rate.
    static double statedFrame(const AVStream& stream);

private:
    double tick_;
    double origin_;
    double frame_;
    bool listsShownPlaces_;
    std::optional<double> last_;
    bool restarted_ = false;
};

} // namespace FramewrightCore
