#include "Shotmark/timeline/TimelineRow.h"

namespace Shotmark {

TimelineRow timelineRow(const SubtitleEntry& entry) {
    return entry.isTopPlaced() ? TimelineRow::upper : TimelineRow::lower;
}

std::optional<std::size_t> previousInRow(const std::vector<SubtitleEntry>& entries, std::size_t position,
                                         TimelineRow row) {
    for (std::size_t i = std::min(position, entries.size()); i-- > 0;) {
        if (timelineRow(entries[i]) == row) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> nextInRow(const std::vector<SubtitleEntry>& entries, std::size_t position,
                                     TimelineRow row) {
    for (std::size_t i = position + 1; i < entries.size(); ++i) {
        if (timelineRow(entries[i]) == row) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> previousNeighbour(const std::vector<SubtitleEntry>& entries,
                                             std::size_t position) {
    return previousInRow(entries, position, timelineRow(entries[position]));
}

std::optional<std::size_t> nextNeighbour(const std::vector<SubtitleEntry>& entries, std::size_t position) {
    return nextInRow(entries, position, timelineRow(entries[position]));
}

} // namespace Shotmark
