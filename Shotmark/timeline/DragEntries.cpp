/*
 * Layers a drag's edits over an untouched list by keeping edited copies in a map keyed by place.
 * Reads fall through to the press's list where no copy exists, and changed times are found by
 * comparing the copies with that list.
 */
#include "Shotmark/timeline/DragEntries.h"

namespace Shotmark {

const SubtitleEntry& DragEntries::operator[](std::size_t place) const {
    if (!copies_.empty()) {
        const auto found = copies_.find(place);
        if (found != copies_.end()) return found->second;
    }
    return (*press_)[place];
}

// One search finds either the existing copy or the hint for inserting it. A reference read through
// operator[] before the first edit still points at the press's subtitle and does not show the
// change.
SubtitleEntry& DragEntries::edit(std::size_t place) {
    const auto found = copies_.lower_bound(place);
    if (found != copies_.end() && found->first == place) return found->second;
    return copies_.emplace_hint(found, place, (*press_)[place])->second;
}

// The copy stays, along with any other edited fields; changedPlaces compares times only.
void DragEntries::restoreTimes(std::size_t place) {
    const auto found = copies_.find(place);
    if (found == copies_.end()) return;
    found->second.timeStart = (*press_)[place].timeStart;
    found->second.timeEnd = (*press_)[place].timeEnd;
}

std::vector<std::size_t> DragEntries::changedPlaces() const {
    std::vector<std::size_t> places;
    for (const auto& [place, entry] : copies_) {
        const SubtitleEntry& pressed = (*press_)[place];
        if (entry.timeStart != pressed.timeStart || entry.timeEnd != pressed.timeEnd) places.push_back(place);
    }
    return places;
}

void DragEntries::applyTimesTo(std::vector<SubtitleEntry>& list) const {
    for (const std::size_t place : changedPlaces()) {
        list[place].timeStart = copies_.at(place).timeStart;
        list[place].timeEnd = copies_.at(place).timeEnd;
    }
}

} // namespace Shotmark
