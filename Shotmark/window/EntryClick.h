#pragma once

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/windowmodel/SubtitleSelection.h"

#include "Platform/Uuid.h"

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace Shotmark {

// A click on the list row at `index`: shift with an anchor adds the range from the anchor, command
// (Ctrl) toggles the row, a plain click selects the row alone. Shift-clicks keep the anchor; the
// others move it. Only a plain click may move the playhead.
struct EntryClick {
    std::set<Platform::Uuid> selectedIDs;
    std::optional<std::int64_t> lastClickedIndex;
    bool isPlainClick = false;

    // An anchor that no longer lies in the list counts as no anchor. Only a click that adds to or
    // takes from the selection copies it.
    static EntryClick apply(const std::vector<SubtitleEntry>& entries, const SubtitleSelection& selected,
                            std::optional<std::int64_t> anchor, std::int64_t index, bool shift, bool command);
};

} // namespace Shotmark
