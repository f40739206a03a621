#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Shotmark {

// The two rows of the timeline lane. Subtitles placed 1 to 11 on the picture lie in the upper row,
// all others in the lower row; neighbours, walls and gaps of a drag are sought only within a row.
enum class TimelineRow { upper, lower };

TimelineRow timelineRow(const SubtitleEntry& entry);

// The nearest subtitle of `row` before or after `position` in a list sorted by start time.
std::optional<std::size_t> previousInRow(const std::vector<SubtitleEntry>& entries, std::size_t position,
                                         TimelineRow row);
std::optional<std::size_t> nextInRow(const std::vector<SubtitleEntry>& entries, std::size_t position,
                                     TimelineRow row);

// The same, in the row of the subtitle at `position`.
std::optional<std::size_t> previousNeighbour(const std::vector<SubtitleEntry>& entries, std::size_t position);
std::optional<std::size_t> nextNeighbour(const std::vector<SubtitleEntry>& entries, std::size_t position);

} // namespace Shotmark
