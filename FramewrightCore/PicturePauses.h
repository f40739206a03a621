#pragma once

#include <optional>
#include <vector>

namespace FramewrightCore {

// Where a file's pictures pause between moving stretches (a screen recorder writes pictures only while
// something moves, slides fade, a title stands before the video, video stops before its sound): a picture
// shown as long as a still is (TimingRate) is a pause, from its own time to the next picture's, or to the
// media's end after the last. Inside a pause there is no grid of pictures to stand on: every reader treats
// the picture shown there as a still.
class PicturePauses {
public:
    struct Pause {
        double from = 0;  // the paused picture's time
        double until = 0; // the next picture's time, or the media's end
        bool operator==(const Pause&) const = default;
    };

    PicturePauses() = default;
    // `pictureTimes` rising, the last picture shown until `end` (both on one clock).
    PicturePauses(const std::vector<double>& pictureTimes, double end);

    // The pause `seconds` lies in (from its picture's time, up to the next's), if any.
    std::optional<Pause> around(double seconds) const;
    const std::vector<Pause>& all() const { return pauses_; }
    bool empty() const { return pauses_.empty(); }

private:
    std::vector<Pause> pauses_;
};

} // namespace FramewrightCore
