/*
 * Formats raw media numbers as short display strings. The functions share no state. Most go
 * through formatted(), and the channel texts without a fixed form come from the localizer.
 */
#include "Shotmark/window/MediaInfoValues.h"

#include "Platform/Localizer.h"

#include <cmath>
#include <cstdio>

namespace Shotmark::MediaInfoValues {

namespace {
// The pattern's specifiers must match the argument types, as nothing converts them. Text beyond 63
// characters is cut.
template <class... Values> std::string formatted(const char* pattern, Values... values) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}
} // namespace

std::optional<std::string> shortDuration(double seconds) {
    // Beyond this the hours no longer fit the form's integer.
    constexpr double longest = 2147483647.0 * 3600;
    // Checked before the cast, because converting a non-finite or too large double to an integer
    // is undefined.
    if (!std::isfinite(seconds) || seconds < 0 || seconds >= longest) return std::nullopt;
    // The cast drops the fraction: 754.9 becomes 754, so 754 / 60 gives 12, the rest is 34 and the
    // text "12:34". 3725 gives 1, 2 and 5, so "1:02:05".
    const auto whole = static_cast<std::int64_t>(seconds);
    const auto hours = whole / 3600;
    const auto minutes = static_cast<int>(whole % 3600 / 60);
    const auto rest = static_cast<int>(whole % 60);
    if (whole < 3600) return formatted("%d:%02d", minutes, rest);
    return formatted("%lld:%02d:%02d", static_cast<long long>(hours), minutes, rest);
}

std::string size(std::int64_t bytes) {
    const double value = static_cast<double>(bytes);
    // The largest unit that reaches one wins: 1500000 bytes fail the GB test and give "1.5 MB".
    if (value / 1e9 >= 1) return formatted("%.2f GB", value / 1e9);
    if (value / 1e6 >= 1) return formatted("%.1f MB", value / 1e6);
    return std::to_string(bytes / 1000) + " Ko";
}

std::string rate(double hertz) {
    const double kilohertz = hertz / 1000;
    // A whole number of kilohertz drops the decimal: 48000 gives "48 kHz", 44100 gives "44.1 kHz".
    if (std::isfinite(kilohertz) && kilohertz == std::trunc(kilohertz))
        return formatted("%.0f kHz", kilohertz);
    return formatted("%.1f kHz", kilohertz);
}

std::string channels(int count) {
    switch (count) {
    case 1:
        return "Mono";
    case 2:
        return Platform::Localizer::text("media.stereo");
    case 6:
        return "5.1";
    case 8:
        return "7.1";
    default:
        return Platform::Localizer::text("media.channels %lld", {std::to_string(count)});
    }
}

std::string frameRate(double fps) {
    return formatted("%.3g fps", fps);
}

std::string resolution(int width, int height) {
    return std::to_string(width) + " × " + std::to_string(height);
}

} // namespace Shotmark::MediaInfoValues
