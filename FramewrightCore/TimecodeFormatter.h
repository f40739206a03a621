#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace FramewrightCore {

// Conversions between times in seconds and the timecode texts of the subtitle formats and the UI.
// Negative and not-a-number times print as zero. Every field derives from one rounded integer count
// (halves away from zero), so a rounding carry runs through all fields. Hours are never capped.
namespace TimecodeFormatter {

// "HH:MM:SS,mmm"
std::string srtTimestamp(double seconds);
// "HH:MM:SS.mmm"
std::string vttTimestamp(double seconds);
// "HH:MM:SS:FF", non-drop-frame: each labelled second counts round(rate) frames.
// A rate below 1 or not a number counts as 1.
std::string frameTimecode(double seconds, double frameRate);
// "HH:MM:SS:FF" on a media time line: HH:MM:SS are the whole seconds of real time and FF the frames
// of the rest, counted at `frameRate` (fractional rates too); a count that rounds up to a whole
// second carries into the seconds. A rate below 1 or not a number counts as 1.
std::string mediaFrameTimecode(double seconds, double frameRate);
// "HH:MM:SS:TTT" in 4 ms ticks (0 to 249); a fraction never carries into the seconds.
std::string dcpTimestamp(double seconds);
// "MM:SS" under one hour, else "HH:MM:SS"; the fraction is cut off, not rounded.
std::string shortTime(double seconds);
// "HHhMMmSSsmmm", safe in file names.
std::string fileNameTimestamp(double seconds);

// Reads "H:M:S" where each piece is a C-locale floating-point number and "," may stand for ".".
// Empty pieces (doubled, leading or trailing colons) are dropped; anything but three pieces, a piece
// with white space or trailing characters, or a result that is not finite gives no value.
std::optional<double> parse(std::string_view text);

} // namespace TimecodeFormatter

} // namespace FramewrightCore
