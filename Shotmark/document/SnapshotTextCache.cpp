/*
 * Finds a snapshot's text by its recorded place, while places for the next text gather separately
 * until keep() swaps both in.
 */
#include "Shotmark/document/SnapshotTextCache.h"

#include <algorithm>

namespace Shotmark {

std::optional<std::string_view> SnapshotTextCache::find(const Snapshot& snapshot) const {
    const auto found =
        std::find_if(places_.begin(), places_.end(), [&](const Place& place) { return place.snapshot == snapshot; });
    if (found == places_.end()) return std::nullopt;
    // The view points into `text_`, so it must not be used after the next keep().
    return std::string_view(text_).substr(found->offset, found->length);
}

void SnapshotTextCache::noteWritten(const Snapshot& snapshot, std::size_t offset, std::size_t length) {
    written_.push_back({snapshot, offset, length});
}

void SnapshotTextCache::keep(std::string text) {
    text_ = std::move(text);
    places_ = std::move(written_);
    written_.clear();
}

} // namespace Shotmark
