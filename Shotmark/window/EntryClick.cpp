#include "Shotmark/window/EntryClick.h"

#include <algorithm>

namespace Shotmark {

EntryClick EntryClick::apply(const std::vector<SubtitleEntry>& entries, std::set<Platform::Uuid> selected,
                             std::optional<std::int64_t> anchor, std::int64_t index, bool shift,
                             bool command) {
    const auto count = static_cast<std::int64_t>(entries.size());
    if (index < 0 || index >= count) return {std::move(selected), anchor, false};
    if (anchor && (*anchor < 0 || *anchor >= count)) anchor.reset();
    Platform::Uuid id = entries[static_cast<std::size_t>(index)].id;
    if (shift && anchor) {
        for (std::int64_t i = std::min(index, *anchor); i <= std::max(index, *anchor); ++i)
            selected.insert(entries[static_cast<std::size_t>(i)].id);
        return {std::move(selected), anchor, false};
    }
    if (command) {
        if (!selected.erase(id)) selected.insert(id);
        return {std::move(selected), index, false};
    }
    return {{id}, index, true};
}

} // namespace Shotmark
