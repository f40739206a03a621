#pragma once

#include "Shotmark/windowmodel/CountedLevels.h"

#include <cstdint>

namespace Shotmark {

// How many subtitles carry issues, by level, as the toolbar's chips show them.
struct IssueCounts {
    std::int64_t warnings = 0;
    std::int64_t errors = 0;
    // Subtitles with at least one issue of any level.
    std::int64_t total = 0;
    std::int64_t text = 0;
    std::int64_t textErrors = 0;

    // From the overall level of each subtitle with issues and the level of its text issues, read
    // from their running counts.
    static IssueCounts of(const CountedLevels& validationLevels, const CountedLevels& textLevels);

    bool operator==(const IssueCounts&) const = default;
};

} // namespace Shotmark
