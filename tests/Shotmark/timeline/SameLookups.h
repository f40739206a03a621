#pragma once

#include "Shotmark/timeline/BlockSpanIndex.h"
#include "Shotmark/timeline/TimelineEntries.h"

#include <vector>

namespace TimelineTesting {

// The places drawn in half rows, ascending.
std::vector<std::size_t> splitPlaces(const Shotmark::TimelineEntries& entries);

// Expects `entries` and `spans` to find, draw and sum up as those made from scratch for `list` with
// the levels `levels`: half rows, running maximum of the ends, starts and every subtitle's sums.
void expectSameLookups(const Shotmark::TimelineEntries& entries, const Shotmark::BlockSpanIndex& spans,
                       const std::vector<Shotmark::SubtitleEntry>& list,
                       const Shotmark::BlockSpanIndex::Levels& levels = {});

} // namespace TimelineTesting
