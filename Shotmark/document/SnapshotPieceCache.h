#pragma once

#include "Shotmark/document/ProjectSnapshot.h"
#include "Shotmark/document/SnapshotPiece.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Shotmark {

// The compressed pieces of the snapshots in the project file last written, so that the next save
// copies the pieces of the snapshots it still has instead of writing and compressing them again. A
// snapshot never changes once made (a renamed one is a new snapshot), so the snapshot itself is the
// key; the cache holds it, so that a new snapshot can never take the place of a gone one. One writer
// at a time.
class SnapshotPieceCache {
public:
    using Snapshot = std::shared_ptr<const ProjectSnapshot>;
    using Piece = std::shared_ptr<const SnapshotPiece>;

    // The snapshot's piece in the file last written; null if it was not there.
    Piece find(const Snapshot& snapshot) const;
    // Once a file is written: its snapshots, with their pieces in the same order, replace those kept.
    void keep(const std::vector<Snapshot>& snapshots, const std::vector<Piece>& pieces);

private:
    struct Kept {
        Snapshot snapshot;
        Piece piece;
    };

    std::unordered_map<const ProjectSnapshot*, Kept> kept_;
};

} // namespace Shotmark
