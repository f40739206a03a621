#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace FramewrightCore {

// The pictures of a file's video where they stand still while the sound goes on (a cover under a song,
// slides, a still encoded at one picture a second): no two come closer than a rate to time on allows
// (TimingRate), and a single picture is shown as long. The stream's stated rate cannot tell: a
// one-picture MP4 states 25 a second.
class StillPictures {
public:
    // Each picture's time on the file's own clock, rising, where the first video stream's pictures stand
    // still until `mediaEnd` (on the file's own clock); none where they move, or where a picture has no
    // time. Reads the stream's packets only until two come close: where pictures move, a few.
    static std::optional<std::vector<double>> of(const std::filesystem::path& file, double mediaEnd);
    // Whether pictures at these times (rising, on the clock of `mediaEnd`) stand still.
    static bool standStill(const std::vector<double>& times, double mediaEnd);
};

} // namespace FramewrightCore
