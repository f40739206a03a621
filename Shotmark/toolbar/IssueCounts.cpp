/*
 * Reads the toolbar's counts from two tallies by level: the first gives warnings, errors and the
 * total, the second the text issues and their errors.
 */
#include "Shotmark/toolbar/IssueCounts.h"

namespace Shotmark {

IssueCounts IssueCounts::of(const CountedLevels& validationLevels, const CountedLevels& textLevels) {
    using Level = ATAAIssue::Level;
    return IssueCounts{.warnings = validationLevels.count(Level::warning),
                       .errors = validationLevels.count(Level::error),
                       .total = validationLevels.size(),
                       .text = textLevels.size(),
                       .textErrors = textLevels.count(Level::error)};
}

} // namespace Shotmark
