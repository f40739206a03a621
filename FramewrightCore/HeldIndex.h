#pragma once

#include <cstdint>

extern "C" {
#include <libavformat/avformat.h>
}

namespace FramewrightCore {

// A stream's index against the file's bytes: the entries whose bytes the file holds, and those past them
// that a download cut off still lists. An AVI index counts a sound of fixed-size samples in those samples'
// units, which may time it later than it is: its times only pick where reading starts.
class HeldIndex {
public:
    // `fileSize` below zero (not known) holds every entry.
    HeldIndex(AVStream& stream, std::int64_t fileSize);

    bool holdsAny() const { return held_ >= 0; }
    // Whether the index lists packets past the file's bytes.
    bool cut() const { return held_ < count_ - 1; }
    // Where the last packet held starts, and where the first one past the bytes would, on the file's clock.
    double heldEnd() const { return timeOf(held_); }
    double cutAt() const { return timeOf(held_ + 1); }

    // Sends the demuxer to the entry before the last one held, by this stream, so that a last packet of no
    // stated length follows a gap; the other streams go back to their key frame at or before it.
    void seekBeforeTheLastHeld(AVFormatContext& context) const;

private:
    bool holds(int entry, std::int64_t fileSize) const;
    double timeOf(int entry) const;

    AVStream* stream_;
    int count_;
    int held_;
};

} // namespace FramewrightCore
