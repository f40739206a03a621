#pragma once

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/document/SubtitleHAlignment.h"

#include "Platform/Regex.h"

#include <string_view>
#include <utility>
#include <vector>

namespace Shotmark {

// Reads SRT text. Never fails: blocks without a readable time line are skipped.
class SRTParser {
public:
    static std::vector<SubtitleEntry> parse(std::string_view text);
    // Top placement and alignment from the first "{\anN}" tag; bottom centre without one.
    static std::pair<bool, SubtitleHAlignment> positionFromTag(std::string_view text);
    // "\{\\[^}]*\}": any brace group that starts with a backslash.
    static const Platform::Regex& overrideTagRegex();
};

} // namespace Shotmark
