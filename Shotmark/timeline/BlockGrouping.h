#pragma once

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/norms/ATAAIssue.h"
#include "Shotmark/timeline/LaneSelection.h"
#include "Shotmark/timeline/TimelineEntries.h"

#include <cstddef>
#include <optional>

namespace Shotmark {

// How the blocks of one frame relate while subtitles are dragged: which unselected blocks stay
// fully drawn next to the selection, and what level a dragged block shows before validation runs.
namespace BlockGrouping {

// Whether the subtitle at `index` of `entries` is the nearest of its vertical group before or after
// a selected one: a look at its two neighbours, however many are selected.
bool neighboursSelection(const TimelineEntries& entries, std::size_t index, const LaneSelection& selection);

// The level of `entry` (at `index` of `liveEntries`, the subtitles as the drag has moved them):
// error for a duration out of the norm or a same-group neighbour closer than the minimum gap,
// warning for a reading speed out of the norm or an edge in a cut danger zone. `liveEntries` is
// empty outside a drag, and then no neighbour is tested.
std::optional<ATAAIssue::Level> liveValidationLevel(const SubtitleEntry& entry, std::size_t index,
                                                    bool edgeInDanger, const TimelineEntries& liveEntries,
                                                    const ATAAProfile& profile);

} // namespace BlockGrouping

} // namespace Shotmark
