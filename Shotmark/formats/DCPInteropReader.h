#pragma once

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/document/SubtitleHAlignment.h"

#include <pugixml.hpp>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Shotmark {

// Reads DCP Interop subtitle documents. Never fails: what it cannot use it skips.
class DCPInteropReader {
public:
    static std::vector<SubtitleEntry> parse(std::string_view text);
    // "hh:mm:ss:ttt" in 4 ms ticks, or "hh:mm:ss.sss".
    static std::optional<double> parseTime(std::string_view text);
    // The row of a top subtitle (1 to 23); 0 for a bottom one, the default placement.
    static std::uint8_t readVerticalPosition(const std::vector<pugi::xml_node>& texts);
    static SubtitleHAlignment readHAlign(const std::vector<pugi::xml_node>& texts);
};

} // namespace Shotmark
