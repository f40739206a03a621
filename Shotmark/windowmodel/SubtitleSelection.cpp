#include "Shotmark/windowmodel/SubtitleSelection.h"

#include <algorithm>

namespace Shotmark {

SubtitleSelection::SubtitleSelection(std::initializer_list<Platform::Uuid> ids)
    : SubtitleSelection(std::vector<Platform::Uuid>(ids)) {}

SubtitleSelection::SubtitleSelection(std::vector<Platform::Uuid> ids) {
    if (ids.empty()) return;
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    ids_ = std::make_shared<const std::vector<Platform::Uuid>>(std::move(ids));
}

bool SubtitleSelection::contains(Platform::Uuid id) const {
    return std::binary_search(begin(), end(), id);
}

bool SubtitleSelection::operator==(const SubtitleSelection& other) const {
    return ids_ == other.ids_ || std::equal(begin(), end(), other.begin(), other.end());
}

} // namespace Shotmark
