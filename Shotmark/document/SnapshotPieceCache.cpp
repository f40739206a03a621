/*
 * Looks pieces up by snapshot address and replaces the whole set after each save.
 */
#include "Shotmark/document/SnapshotPieceCache.h"

namespace Shotmark {

SnapshotPieceCache::Piece SnapshotPieceCache::find(const Snapshot& snapshot) const {
    const auto found = kept_.find(snapshot.get());
    return found == kept_.end() ? nullptr : found->second.piece;
}

void SnapshotPieceCache::keep(const std::vector<Snapshot>& snapshots, const std::vector<Piece>& pieces) {
    kept_.clear();
    // `pieces` must be at least as long as `snapshots`; a repeated snapshot keeps its first piece.
    for (std::size_t i = 0; i < snapshots.size(); ++i)
        kept_.try_emplace(snapshots[i].get(), Kept{snapshots[i], pieces[i]});
}

} // namespace Shotmark
