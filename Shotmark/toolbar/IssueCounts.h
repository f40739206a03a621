#pragma once

#include "Shotmark/norms/ATAAIssue.h"

#include "Platform/Uuid.h"

#include <cstdint>
#include <unordered_map>

namespace Shotmark {

// How many subtitles carry issues, by level, as the toolbar's chips show them.
struct IssueCounts {
    using Levels = std::unordered_map<Platform::Uuid, ATAAIssue::Level>;

    std::int64_t warnings = 0;
    std::int64_t errors = 0;
    // Subtitles with at least one issue of any level.
    std::int64_t total = 0;
    std::int64_t text = 0;
    std::int64_t textErrors = 0;

    // From the overall level of each subtitle with issues and the level of its text issues.
    static IssueCounts of(const Levels& validationLevels, const Levels& textLevels);

    bool operator==(const IssueCounts&) const = default;
};

} // namespace Shotmark
