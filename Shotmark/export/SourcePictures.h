#pragma once

#include "Shotmark/export/ExportProgress.h"

#include "FramewrightCore/MediaFile.h"

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <cstdint>
#include <vector>

namespace Shotmark {

// The pictures of a file's first video stream: when each one shows, in seconds from the player's zero, in
// order. Read from the packets where each carries its presentation time, else decoded (PictureClock).
struct SourcePictures {
    std::vector<double> times;
    // When the last picture stops showing.
    double end = 0;
    // One tick of the stream's clock, in seconds: how finely the file can place a picture.
    double tick = 0;
    // Pictures the file says it holds beyond those it gives: the stream ends before its stated length.
    std::int64_t missing = 0;

    // "export.cancelled" when `progress` is cancelled while reading.
    static Platform::Result<SourcePictures, Platform::Error> read(const std::filesystem::path& source,
                                                                  const ExportProgress& progress);
};

} // namespace Shotmark
