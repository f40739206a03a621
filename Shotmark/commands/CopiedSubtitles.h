#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// Subtitles on the clipboard: a bare JSON array of whole subtitles under the program's own type,
// with the plain text of their first two lines beside it for other programs.
namespace CopiedSubtitles {

inline constexpr const char* mimeType = "com.orvane.shotmark.subtitles";

// None when a number has no JSON form.
std::optional<std::string> encode(const std::vector<SubtitleEntry>& entries);
// The subtitles, or none unless the whole text is a JSON array of subtitles: data from another
// program is refused whole.
std::optional<std::vector<SubtitleEntry>> decode(std::string_view json);
// Lines 1 and 2 of each subtitle, the empty ones left out, one per line; subtitles apart by an
// empty line.
std::string text(const std::vector<SubtitleEntry>& entries);

} // namespace CopiedSubtitles

} // namespace Shotmark
