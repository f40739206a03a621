/*
 * Cuts a length to whole seconds and words it in seconds, minutes or hours by its size.
 */
#include "Shotmark/project/DurationText.h"

#include <cmath>
#include <cstdint>

namespace Shotmark {

namespace {

// 2^63: the first value past the signed 64-bit range.
constexpr double secondsLimit = 9223372036854775808.0;

} // namespace

std::string DurationText::format(double seconds) {
    // Must come before the cast, which is undefined for values outside the integer's range.
    if (!std::isfinite(seconds) || seconds <= 0 || seconds >= secondsLimit) return "";
    const auto whole = static_cast<std::int64_t>(seconds);
    // For 3907 this gives 3907 / 3600 = 1, 307 / 60 = 5 and 3907 % 60 = 7.
    const std::int64_t hours = whole / 3600;
    const std::int64_t minutes = whole % 3600 / 60;
    const std::int64_t rest = whole % 60;
    if (whole < 60) return std::to_string(rest) + "s";
    if (whole < 3600) return std::to_string(minutes) + "mn " + std::to_string(rest) + "s";
    return std::to_string(hours) + "h " + std::to_string(minutes) + "mn " + (rest < 10 ? "0" : "") +
           std::to_string(rest) + "s";
}

} // namespace Shotmark
