#include "Shotmark/toolbar/IssueCounts.h"

#include <algorithm>

namespace Shotmark {

namespace {

std::int64_t countOf(const IssueCounts::Levels& levels, ATAAIssue::Level level) {
    return std::ranges::count_if(levels, [level](const auto& pair) { return pair.second == level; });
}

} // namespace

IssueCounts IssueCounts::of(const Levels& validationLevels, const Levels& textLevels) {
    using Level = ATAAIssue::Level;
    return IssueCounts{.warnings = countOf(validationLevels, Level::warning),
                       .errors = countOf(validationLevels, Level::error),
                       .total = static_cast<std::int64_t>(validationLevels.size()),
                       .text = static_cast<std::int64_t>(textLevels.size()),
                       .textErrors = countOf(textLevels, Level::error)};
}

} // namespace Shotmark
