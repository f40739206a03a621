#pragma once

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/document/SubtitleHAlignment.h"
#include "Shotmark/formats/TextReadEffort.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Shotmark {

// Reads WebVTT text. Never fails: a text without the "WEBVTT" header gives no subtitles, and
// unreadable cues are skipped.
class WebVTTParser {
public:
    static std::vector<SubtitleEntry> parse(std::string_view text);
    static std::vector<SubtitleEntry> parse(std::string_view text, TextReadEffort& effort);
    // The row (1 to 23) of a "line:N%" setting, 0 without a usable one.
    static std::uint8_t lineSetting(std::string_view settings);
    static SubtitleHAlignment alignSetting(std::string_view settings);
};

} // namespace Shotmark
