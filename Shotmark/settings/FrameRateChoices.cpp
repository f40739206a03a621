/*
 * Holds the fixed list of frame rates, matches a profile's rate to one of them and words the
 * length of a frame count.
 */
#include "Shotmark/settings/FrameRateChoices.h"

#include "Shotmark/norms/ATAAValidation.h"

#include <cmath>

namespace Shotmark {

const std::vector<FrameRateChoice>& frameRateChoices() {
    static const std::vector<FrameRateChoice> choices{
        {"23.976 (NTSC Film)", 24000.0 / 1001.0}, {"24 (Cinema)", 24.0},   {"25 (PAL / SECAM)", 25.0},
        {"29.97 (NTSC Video)", 30000.0 / 1001.0}, {"30 (Web / HD)", 30.0}, {"50 (PAL HFR)", 50.0},
        {"59.94 (NTSC HFR)", 60000.0 / 1001.0},   {"60 (Web HFR)", 60.0},
    };
    return choices;
}

std::optional<std::size_t> frameRateChoiceIndex(double fps) {
    const auto& choices = frameRateChoices();
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].value == fps) return i;
    std::optional<std::size_t> nearest;
    // Starting at 0.1 with a strict comparison shuts out anything that far away or farther. A rate
    // of 23.98 is about 0.004 from 24000/1001 and 0.02 from 24, so it takes the first entry; 48
    // finds none.
    double nearestDistance = 0.1;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const double distance = std::abs(choices[i].value - fps);
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::string framesUnitText(long long frames, double fps) {
    const double seconds = static_cast<double>(frames) / fps;
    if (!std::isfinite(fps) || fps <= 0 || !std::isfinite(seconds)) return "frames";
    return "frames (" + ATAAValidation::millisecondsText(seconds) + ")";
}

} // namespace Shotmark
