#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Shotmark {

// Lookups on a list sorted by start time, made for every playhead update and every drawn frame.

// The index of the last subtitle starting at or before `time`; 0 when none does or the list is empty.
std::size_t entryIndexAtTime(const std::vector<SubtitleEntry>& entries, double time);

// The subtitle at entryIndexAtTime when `time` lies inside it (start inclusive, end exclusive).
std::optional<SubtitleEntry> entryAtTime(const std::vector<SubtitleEntry>& entries, double time);

// The subtitles showing at the bottom and at the top of the picture.
struct ActiveEntries {
    std::optional<SubtitleEntry> bottom;
    std::optional<SubtitleEntry> top;
};

// Looks at the two subtitles on either side of entryIndexAtTime; for each placement the first one
// showing, in list order, wins.
ActiveEntries activeEntriesAtTime(const std::vector<SubtitleEntry>& entries, double time);

} // namespace Shotmark
