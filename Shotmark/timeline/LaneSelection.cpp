#include "Shotmark/timeline/LaneSelection.h"

#include <algorithm>

namespace Shotmark {

LaneSelection::LaneSelection(IdSet ids, const TimelineEntries& entries) : ids_(std::move(ids)) {
    places_.reserve(ids_.size());
    for (const auto& id : ids_)
        if (const auto place = entries.indexOf(id)) places_.push_back(*place);
    std::sort(places_.begin(), places_.end());
}

bool LaneSelection::containsPlace(std::size_t place) const {
    return std::binary_search(places_.begin(), places_.end(), place);
}

} // namespace Shotmark
