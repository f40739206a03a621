#pragma once

#include <vector>

namespace FramewrightCore {

// The pictures of a file's video where they stand still while the sound goes on (a cover under a song,
// slides, a still encoded at one picture a second): no two come closer than a rate to time on allows
// (TimingRate), and a single picture is shown as long. The stream's stated rate cannot tell: a
// one-picture MP4 states 25 a second.
class StillPictures {
public:
    // Whether pictures at these times (rising, on the clock of `mediaEnd`) stand still.
    static bool standStill(const std::vector<double>& times, double mediaEnd);
};

} // namespace FramewrightCore
