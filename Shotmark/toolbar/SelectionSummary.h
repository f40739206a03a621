#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <cstdint>
#include <optional>

namespace Shotmark {

class SubtitleProject;
class SubtitleSelection;

// The toolbar's read-out of the selection: how many, the numbers of the first and the last in list
// order, the characters of their first two lines, and the subtitle itself when it is the only one.
// Made by looking up each selected subtitle once, without copying any of them, so that a selection
// of the whole list costs one pass over it.
struct SelectionSummary {
    std::int64_t count = 0;
    std::int64_t firstPosition = 0;
    std::int64_t lastPosition = 0;
    std::int64_t characters = 0;
    std::optional<SubtitleEntry> single;

    // Ids missing from the project are left out.
    static SelectionSummary of(const SubtitleProject& project, const SubtitleSelection& selection);

    bool operator==(const SelectionSummary&) const = default;
};

} // namespace Shotmark
