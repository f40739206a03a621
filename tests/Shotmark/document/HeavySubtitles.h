#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Shotmark::Testing {

// Subtitles whose weight in a project file is mostly their text: each one line of about
// `textBytes` bytes, with quotes and accents the file escapes or keeps as they are, then `fill`
// over and over (cheap to compress). Three seconds apart.
inline std::vector<SubtitleEntry> heavySubtitles(std::size_t count, std::size_t textBytes, char fill = 'a') {
    std::vector<SubtitleEntry> entries;
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double start = static_cast<double>(i) * 3.0;
        auto entry = SubtitleEntry::blank(static_cast<std::int64_t>(i + 1), start, start + 2.5);
        std::string line = "\u00ab \"R\u00e9plique\" " + std::to_string(i) + " \u00bb ";
        line.append(textBytes > line.size() ? textBytes - line.size() : 0, fill);
        entry.lines.front() = std::move(line); // a list in braces would copy it
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace Shotmark::Testing
