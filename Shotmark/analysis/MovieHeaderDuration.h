#pragma once

#include <filesystem>
#include <optional>

namespace Shotmark {

// The duration that an MP4 or QuickTime file states in its movie header ("moov" > "mvhd"), found
// by hopping over the top-level boxes: a few small reads, however long the file, where opening it
// with the media library would index every sample first. None for other files, or when the header
// states no duration.
class MovieHeaderDuration {
public:
    static std::optional<double> read(const std::filesystem::path& media);
};

} // namespace Shotmark
