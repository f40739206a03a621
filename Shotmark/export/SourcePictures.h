#pragma once

#include "Shotmark/export/ExportProgress.h"
#include "Shotmark/export/KeptPictures.h"

#include "FramewrightCore/LoopRegion.h"
#include "FramewrightCore/MediaFile.h"

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Shotmark {

// The pictures of a file's first video stream: when each one shows, in seconds from the player's zero, in
// order. Read from the packets where each carries its presentation time, else decoded (PictureClock);
// the first sound track's packets are read on the way, for where it ends.
struct SourcePictures {
    std::vector<double> times;
    // When the last picture stops showing.
    double end = 0;
    // One tick of the stream's clock, in seconds: how finely the file can place a picture.
    double tick = 0;
    // Pictures the file says it holds beyond those it gives: the stream ends before its stated length (not
    // a download cut off, whose index lists what it never got).
    std::int64_t missing = 0;
    // Where the first sound track's last packet ends, in seconds from the player's zero; none without sound.
    std::optional<double> soundEnd;
    // Whether the times are those of the decoder run from the stream's start: some packets carry none of
    // their own, and the demuxer counts theirs on from the last packet with one, otherwise after a seek
    // (a program stream's: half a frame off until a packet with its own time). A reader that matches
    // pictures to these times takes them from `kept`, else decodes them from the start too.
    bool timedFromTheStart = false;
    // Where the times were decoded, the pictures of the loop read for, as the decoder gave them.
    KeptPictures kept;

    // When the last picture stops being shown as the player plays media of `playedLength` (none where the
    // probe learnt none): held until the sound ends, where it runs on past this picture's own end by more
    // than half of it.
    double heldUntil(std::optional<double> playedLength) const;

    // Advances `progress` through the stages CopyStage::readingPackets and, where the pictures are
    // decoded, CopyStage::decodingFromTheStart. "export.cancelled" when it is cancelled while reading.
    static Platform::Result<SourcePictures, Platform::Error>
    read(const std::filesystem::path& source, ExportProgress& progress,
         const std::optional<FramewrightCore::LoopRegion>& loop = std::nullopt);
};

} // namespace Shotmark
