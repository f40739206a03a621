#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

// The frame rates a norms profile offers, with their literal labels.
struct FrameRateChoice {
    std::string label;
    double value;
};

const std::vector<FrameRateChoice>& frameRateChoices();

// The choice a profile's rate shows: the exact one, else the nearest within 0.1 (the earlier of two
// at the same distance), else none. The rate itself is never changed by showing it.
std::optional<std::size_t> frameRateChoiceIndex(double fps);

// The unit of a frame count: "frames (667 ms)" at the profile's rate; "frames" alone when the rate
// gives no finite duration.
std::string framesUnitText(long long frames, double fps);

} // namespace Shotmark
