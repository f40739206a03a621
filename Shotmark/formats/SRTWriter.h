#pragma once

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/document/SubtitleHAlignment.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// SRT text: numbered blocks separated by an empty line, LF line ends, no final line break.
class SRTWriter {
public:
    static std::string make(const std::vector<SubtitleEntry>& entries);
    // One block without a trailing line break.
    static std::string block(const SubtitleEntry& entry);
    // "{\an7}" and the like; nothing for a bottom-centred subtitle.
    static std::optional<std::string_view> positionTag(bool topPlaced, SubtitleHAlignment alignment);
};

} // namespace Shotmark
