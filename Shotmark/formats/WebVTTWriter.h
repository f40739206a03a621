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
    // The cue settings ("line:50% align:center"), empty when there are none.
    static std::string cueSettings(const SubtitleEntry& entry);
    // "&", "<" and ">" as character references, so that no reader takes text for a tag.
    static std::string escapeText(std::string_view text);
};

} // namespace Shotmark
