#include "Shotmark/toolbar/SelectionSummary.h"

#include "Platform/Text.h"

namespace Shotmark {

SelectionSummary SelectionSummary::of(const std::vector<SubtitleEntry>& selected) {
    SelectionSummary summary;
    summary.count = static_cast<std::int64_t>(selected.size());
    if (selected.empty()) return summary;
    summary.firstPosition = selected.front().position;
    summary.lastPosition = selected.back().position;
    for (const SubtitleEntry& entry : selected) {
        // Lines after the second are not counted.
        summary.characters += static_cast<std::int64_t>(Platform::Text::graphemeCount(entry.line1()) +
                                                        Platform::Text::graphemeCount(entry.line2()));
    }
    return summary;
}

} // namespace Shotmark
