/*
 * Keeps the count of each level in step with the map on every change.
 */
#include "Shotmark/windowmodel/CountedLevels.h"

namespace Shotmark {

void CountedLevels::set(Platform::Uuid id, std::optional<ATAAIssue::Level> level) {
    const auto found = levels_.find(id);
    if (found != levels_.end()) {
        // The old level leaves its count first: replacing a level in slot 0 by one in slot 2 turns
        // counts 3, 0, 1 into 2, 0, 2.
        --counts_[slot(found->second)];
        if (!level) {
            levels_.erase(found);
            return;
        }
        found->second = *level;
    } else {
        if (!level) return;
        levels_.emplace(id, *level);
    }
    ++counts_[slot(*level)];
}

void CountedLevels::clear() {
    levels_.clear();
    counts_ = {};
}

} // namespace Shotmark
