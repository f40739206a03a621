/*
 * Maps presets to grey levels and colours back to presets; detection compares against greyLevel's
 * own values, so the two directions stay in step.
 */
#include "Shotmark/document/WhiteLevelPreset.h"

#include <cmath>

namespace Shotmark {

namespace {
constexpr double tolerance = 0.005;
}

std::optional<double> greyLevel(WhiteLevelPreset preset) {
    switch (preset) {
    case WhiteLevelPreset::graphic:
        return 1.0;
    case WhiteLevelPreset::broadcast:
        return 220.0 / 255.0;
    case WhiteLevelPreset::cinema:
        return 210.0 / 255.0;
    case WhiteLevelPreset::custom:
        return std::nullopt;
    }
    return std::nullopt;
}

WhiteLevelPreset detectWhiteLevel(double red, double green, double blue) {
    // Negated less-than, so a NaN component also ends up as custom.
    if (!(std::fabs(red - green) < tolerance) || !(std::fabs(green - blue) < tolerance))
        return WhiteLevelPreset::custom;
    // custom is left out because greyLevel gives it no value to dereference. A grey of 0.86 is
    // broadcast: 220/255 is about 0.8627, 0.0027 away.
    for (const auto preset :
         {WhiteLevelPreset::graphic, WhiteLevelPreset::broadcast, WhiteLevelPreset::cinema})
        if (std::fabs(red - *greyLevel(preset)) < tolerance) return preset;
    return WhiteLevelPreset::custom;
}

} // namespace Shotmark
