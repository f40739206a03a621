#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <string>
#include <vector>

namespace TestSupport {

// `count` subtitles of `seconds` each, one after the other from 0, each with a line of text: the
// densest list a timeline or a window is asked to carry.
inline std::vector<Shotmark::SubtitleEntry> backToBackEntries(int count, double seconds) {
    std::vector<Shotmark::SubtitleEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto entry = Shotmark::SubtitleEntry::blank(i + 1, i * seconds, (i + 1) * seconds);
        entry.lines = {"Ligne " + std::to_string(i)};
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace TestSupport
