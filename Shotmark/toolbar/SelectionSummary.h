#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <cstdint>
#include <vector>

namespace Shotmark {

// The toolbar's read-out of a selection of several subtitles: how many, the numbers of the first
// and the last in list order, and the characters of their first two lines.
struct SelectionSummary {
    std::int64_t count = 0;
    std::int64_t firstPosition = 0;
    std::int64_t lastPosition = 0;
    std::int64_t characters = 0;

    // `selected` in list order.
    static SelectionSummary of(const std::vector<SubtitleEntry>& selected);

    bool operator==(const SelectionSummary&) const = default;
};

} // namespace Shotmark
