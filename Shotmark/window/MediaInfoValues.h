#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Shotmark {

// The forms in which the media information shows its values.
namespace MediaInfoValues {

// "12:34" under an hour, "1:02:05" from an hour on, from the duration cut to whole seconds; none for a
// duration that is negative, not finite or beyond whole seconds' range.
std::optional<std::string> shortDuration(double seconds);
// Decimal units: "1.00 GB", "1.5 MB", under a megabyte the whole kilobytes ("999 Ko").
std::string size(std::int64_t bytes);
// "48 kHz", "44.1 kHz".
std::string rate(double hertz);
// "Mono", the stereo text, "5.1", "7.1", else the localised count.
std::string channels(int count);
// Three significant digits: "25 fps", "24 fps" for 23.976.
std::string frameRate(double fps);
// "1920 × 1080".
std::string resolution(int width, int height);

} // namespace MediaInfoValues

} // namespace Shotmark
