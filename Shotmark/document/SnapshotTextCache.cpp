#include "Shotmark/document/SnapshotTextCache.h"

#include "Shotmark/document/ProjectFileWriter.h"

#include <algorithm>

namespace Shotmark {

std::string_view SnapshotTextCache::text(const Snapshot& snapshot) {
    const auto found =
        std::find_if(kept_.begin(), kept_.end(), [&](const Kept& kept) { return kept.snapshot == snapshot; });
    if (found != kept_.end()) {
        found->recent = true;
        return found->text;
    }
    kept_.push_back({snapshot, ProjectFileWriter::snapshotText(*snapshot)});
    return kept_.back().text;
}

void SnapshotTextCache::keepOnlyRecent() {
    std::erase_if(kept_, [](const Kept& kept) { return !kept.recent; });
    for (auto& kept : kept_)
        kept.recent = false;
}

} // namespace Shotmark
