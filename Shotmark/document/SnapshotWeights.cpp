/*
 * Reckons a snapshot's weight on first request and answers later ones from the cache, until
 * keepOnly() drops that snapshot.
 */
#include "Shotmark/document/SnapshotWeights.h"

#include <unordered_set>

namespace Shotmark {

ProjectFileWeight SnapshotWeights::of(const Snapshot& snapshot) {
    const auto found = kept_.find(snapshot.get());
    if (found != kept_.end()) return found->second.weight;
    const ProjectFileWeight weight = ProjectFileWeight::ofSnapshot(*snapshot);
    kept_.emplace(snapshot.get(), Kept{snapshot, weight});
    return weight;
}

// Dropping an entry also releases the cache's hold on its snapshot; an empty list clears the
// cache. Weights not yet reckoned stay so.
void SnapshotWeights::keepOnly(const std::vector<Snapshot>& snapshots) {
    std::unordered_set<const ProjectSnapshot*> current;
    for (const Snapshot& snapshot : snapshots)
        current.insert(snapshot.get());
    std::erase_if(kept_, [&current](const auto& kept) { return !current.contains(kept.first); });
}

} // namespace Shotmark
