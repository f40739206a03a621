/*
 * Gathers the figures of a selection in a single walk over the selected places, copying a subtitle
 * only when it is the sole one.
 */
#include "Shotmark/toolbar/SelectionSummary.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/windowmodel/SubtitleSelection.h"

#include "Platform/Text.h"

#include <algorithm>

namespace Shotmark {

namespace {

// Lines after the second are not counted.
std::int64_t charactersOfFirstTwoLines(const SubtitleEntry& entry) {
    std::size_t count = 0;
    for (std::size_t line = 0; line < std::min<std::size_t>(entry.lines.size(), 2); ++line)
        count += Platform::Text::graphemeCount(entry.lines[line]);
    return static_cast<std::int64_t>(count);
}

} // namespace

SelectionSummary SelectionSummary::of(const SubtitleProject& project, const SubtitleSelection& selection) {
    SelectionSummary summary;
    const auto& entries = project.entries();
    // Starting points that any visited index replaces, so the visiting order does not matter:
    // places 4, 2 and 7 end as first 2 and last 7.
    std::size_t first = entries.size();
    std::size_t last = 0;
    const auto indexOf = [&project](Platform::Uuid id) { return project.indexOf(id); };
    selection.forEachPlaceIn(entries, indexOf, [&](std::size_t index) {
        ++summary.count;
        first = std::min(first, index);
        last = std::max(last, index);
        summary.characters += charactersOfFirstTwoLines(entries[index]);
    });
    // Must come before the lookups below: with nothing found, `first` is still entries.size(), one
    // past the end.
    if (summary.count == 0) return summary;
    summary.firstPosition = entries[first].position;
    summary.lastPosition = entries[last].position;
    if (summary.count == 1) summary.single = entries[first];
    return summary;
}

} // namespace Shotmark
