#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// WebVTT text: the "WEBVTT" header and one cue per subtitle with placement and alignment settings.
class WebVTTWriter {
public:
    static std::string make(const std::vector<SubtitleEntry>& entries);
    // The same, adding to `leftOutCharacters` the NULs of the texts: a reader returns U+FFFD for one.
    static std::string make(const std::vector<SubtitleEntry>& entries, std::size_t& leftOutCharacters);
    // The cue settings ("line:50% align:center"), empty when there are none.
    static std::string cueSettings(const SubtitleEntry& entry);
    // "&", "<" and ">" as character references, so that no reader takes text for a tag.
    static std::string escapeText(std::string_view text);
};

} // namespace Shotmark
