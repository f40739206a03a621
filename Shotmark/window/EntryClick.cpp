/*
 * Turns one click into a new selection and anchor, plus a flag that is true only for a plain click
 * on a valid index.
 */
#include "Shotmark/window/EntryClick.h"

#include <algorithm>

namespace Shotmark {

EntryClick EntryClick::apply(const std::vector<SubtitleEntry>& entries, const SubtitleSelection& selected,
                             std::optional<std::int64_t> anchor, std::int64_t index, bool shift,
                             bool command) {
    const auto count = static_cast<std::int64_t>(entries.size());
    if (index < 0 || index >= count) return {selected, anchor, false};
    // An anchor past the end, say 7 with 5 entries, is dropped, so shift alone then selects like a
    // plain click.
    if (anchor && (*anchor < 0 || *anchor >= count)) anchor.reset();
    Platform::Uuid id = entries[static_cast<std::size_t>(index)].id;
    if (shift && anchor) {
        std::set<Platform::Uuid> widened = selected;
        // Works in either direction and keeps the anchor: anchor 5, index 2 adds 2 to 5.
        for (std::int64_t i = std::min(index, *anchor); i <= std::max(index, *anchor); ++i)
            widened.insert(entries[static_cast<std::size_t>(i)].id);
        return {std::move(widened), anchor, false};
    }
    if (command) {
        std::set<Platform::Uuid> toggled = selected;
        if (!toggled.erase(id)) toggled.insert(id);
        return {std::move(toggled), index, false};
    }
    return {{id}, index, true};
}

} // namespace Shotmark
