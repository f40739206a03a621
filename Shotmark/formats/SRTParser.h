#pragma once

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/document/SubtitleHAlignment.h"
#include "Shotmark/formats/TextReadEffort.h"

#include <string_view>
#include <utility>
#include <vector>

namespace Shotmark {

// Reads SRT text. Never fails: blocks without a readable time line are skipped.
class SRTParser {
public:
    static std::vector<SubtitleEntry> parse(std::string_view text);
    static std::vector<SubtitleEntry> parse(std::string_view text, TextReadEffort& effort);
    // Top placement and alignment from the first "{\anN}" tag; bottom centre without one.
    static std::pair<bool, SubtitleHAlignment> positionFromTag(std::string_view text);
    // The text without its override tags: each "{\", what follows and the first "}" after them.
    static std::string removingOverrideTags(std::string_view text, TextReadEffort& effort);
};

} // namespace Shotmark
