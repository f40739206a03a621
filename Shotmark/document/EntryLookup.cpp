/*
 * Finds subtitles by time with a binary search over start times; the other two lookups begin at
 * the index it gives and then test whether an entry really shows. An unsorted list would give
 * wrong answers without any error.
 */
#include "Shotmark/document/EntryLookup.h"

#include <algorithm>

namespace Shotmark {

namespace {

constexpr std::size_t neighbourhood = 2;

bool showsAt(const SubtitleEntry& entry, double time) {
    return entry.timeStart <= time && time < entry.timeEnd;
}

} // namespace

std::size_t entryIndexAtTime(const std::vector<SubtitleEntry>& entries, double time) {
    std::ptrdiff_t low = 0;
    // Signed, because high becomes -1 for an empty list or when every start is later.
    std::ptrdiff_t high = static_cast<std::ptrdiff_t>(entries.size()) - 1;
    // Entries before low start at or before the time, those after high start later. With starts 1,
    // 3, 5 and time 4: middle 1 makes low 2, middle 2 makes high 1, and 1 is returned.
    while (low <= high) {
        const std::ptrdiff_t middle = low + (high - low) / 2;
        if (entries[static_cast<std::size_t>(middle)].timeStart > time)
            high = middle - 1;
        else
            low = middle + 1;
    }
    return high >= 0 ? static_cast<std::size_t>(high) : 0;
}

std::optional<SubtitleEntry> entryAtTime(const std::vector<SubtitleEntry>& entries, double time) {
    if (entries.empty()) return std::nullopt;
    const auto& entry = entries[entryIndexAtTime(entries, time)];
    if (showsAt(entry, time)) return entry;
    return std::nullopt;
}

ActiveEntries activeEntriesAtTime(const std::vector<SubtitleEntry>& entries, double time) {
    ActiveEntries active;
    if (entries.empty()) return active;
    const std::size_t index = entryIndexAtTime(entries, time);
    const std::size_t first = index >= neighbourhood ? index - neighbourhood : 0;
    const std::size_t last = std::min(index + neighbourhood, entries.size() - 1);
    for (std::size_t i = first; i <= last && !(active.bottom && active.top); ++i) {
        const auto& entry = entries[i];
        if (!showsAt(entry, time)) continue;
        auto& slot = entry.isTopPlaced() ? active.top : active.bottom;
        if (!slot) slot = entry;
    }
    return active;
}

} // namespace Shotmark
