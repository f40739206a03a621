#pragma once

extern "C" {
#include <libavformat/avformat.h>
}

namespace FramewrightCore {

// A video stream's picture at the shape the player shows it: the coded size with the pixel aspect
// applied (a wide pixel widens the picture, a tall one makes it taller), before any rotation. A DVD's
// 720x576 at 64:45 shows as 1024x576, PAL DV at 16:15 as 768x576.
struct DisplayedPictureSize {
    int width = 0;
    int height = 0;

    bool operator==(const DisplayedPictureSize&) const = default;

    // The container's pixel aspect where it states one, else the codec's; 0x0 without a coded size.
    static DisplayedPictureSize of(const AVStream& stream);
    // One decoded picture of the stream, which may differ from the stream's first: its own size, with the
    // container's pixel aspect where it states one, else the picture's own.
    static DisplayedPictureSize of(const AVStream& stream, const AVFrame& picture);
};

} // namespace FramewrightCore
