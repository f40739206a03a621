#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Shotmark::Testing {

// Subtitles numbered from 1, one for each text: the n-th starts n × `spacing` seconds in and lasts
// `length` seconds.
inline std::vector<SubtitleEntry> spacedSubtitles(const std::vector<std::vector<std::string>>& texts,
                                                  double spacing, double length) {
    std::vector<SubtitleEntry> entries;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto entry =
            SubtitleEntry::blank(static_cast<std::int64_t>(i + 1), i * spacing, i * spacing + length);
        entry.lines = texts[i];
        entries.push_back(std::move(entry));
    }
    return entries;
}

// One line each, two seconds apart, a second and a half long.
inline std::vector<SubtitleEntry> spacedSubtitles(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> texts;
    for (const auto& line : lines)
        texts.push_back({line});
    return spacedSubtitles(texts, 2.0, 1.5);
}

} // namespace Shotmark::Testing
