#pragma once

#include "Shotmark/timeline/TimelineEntries.h"
#include "Shotmark/windowmodel/SubtitleSelection.h"

#include "Platform/Uuid.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Shotmark {

// The selected subtitles by id and by place in the lane's list, found once per change of either, so
// that a frame looks up only the selected subtitles it shows, however many are selected.
class LaneSelection {
public:
    using IdSet = SubtitleSelection;

    LaneSelection() = default;
    // Ids missing from `entries` are kept but have no place.
    LaneSelection(IdSet ids, const TimelineEntries& entries);

    const IdSet& ids() const { return ids_; }
    bool empty() const { return ids_.empty(); }
    bool contains(Platform::Uuid id) const { return ids_.contains(id); }
    // The places of the selected subtitles in the list, ascending.
    std::span<const std::size_t> places() const { return places_; }
    bool containsPlace(std::size_t place) const;

private:
    IdSet ids_;
    std::vector<std::size_t> places_;
};

} // namespace Shotmark
