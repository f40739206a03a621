/*
 * Resolves the selected ids to places once, at construction, so that asking about a place later is
 * a binary search.
 */
#include "Shotmark/timeline/LaneSelection.h"

#include <algorithm>

namespace Shotmark {

LaneSelection::LaneSelection(IdSet ids, const TimelineEntries& entries) : ids_(std::move(ids)) {
    places_.reserve(ids_.size());
    const auto indexOf = [&entries](Platform::Uuid id) { return entries.indexOf(id); };
    ids_.forEachPlaceIn(entries, indexOf, [this](std::size_t place) { places_.push_back(place); });
    // `containsPlace` needs ascending order, whatever order the places were found in.
    std::sort(places_.begin(), places_.end());
}

bool LaneSelection::containsPlace(std::size_t place) const {
    return std::binary_search(places_.begin(), places_.end(), place);
}

} // namespace Shotmark
