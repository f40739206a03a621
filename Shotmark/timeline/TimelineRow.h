#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace Shotmark {

// The two rows of the timeline lane. Subtitles placed 1 to 11 on the picture lie in the upper row,
// all others in the lower row; neighbours, walls and gaps of a drag are sought only within a row.
enum class TimelineRow { upper, lower };

TimelineRow timelineRow(const SubtitleEntry& entry);

// The nearest subtitle of `row` before or after `position` in a list sorted by start time; any list
// with `size()` and `operator[]`.
template <class List>
std::optional<std::size_t> previousInRow(const List& entries, std::size_t position, TimelineRow row) {
    for (std::size_t i = std::min(position, entries.size()); i-- > 0;) {
        if (timelineRow(entries[i]) == row) return i;
    }
    return std::nullopt;
}

template <class List>
std::optional<std::size_t> nextInRow(const List& entries, std::size_t position, TimelineRow row) {
    for (std::size_t i = position + 1; i < entries.size(); ++i) {
        if (timelineRow(entries[i]) == row) return i;
    }
    return std::nullopt;
}

// The same, in the row of the subtitle at `position`.
template <class List>
std::optional<std::size_t> previousNeighbour(const List& entries, std::size_t position) {
    return previousInRow(entries, position, timelineRow(entries[position]));
}

template <class List> std::optional<std::size_t> nextNeighbour(const List& entries, std::size_t position) {
    return nextInRow(entries, position, timelineRow(entries[position]));
}

} // namespace Shotmark
