#pragma once

#include "Shotmark/document/ProjectFileWeight.h"
#include "Shotmark/document/ProjectSnapshot.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Shotmark {

// The weights of a project's snapshots in its file, each reckoned once: a snapshot never changes
// once made (a renamed one is a new snapshot). The cache holds the snapshots it knows, so that a new
// snapshot can never take the place of a gone one.
class SnapshotWeights {
public:
    using Snapshot = std::shared_ptr<const ProjectSnapshot>;

    ProjectFileWeight of(const Snapshot& snapshot);
    // Forgets the snapshots that are not among these.
    void keepOnly(const std::vector<Snapshot>& snapshots);

private:
    struct Kept {
        Snapshot snapshot;
        ProjectFileWeight weight;
    };

    std::unordered_map<const ProjectSnapshot*, Kept> kept_;
};

} // namespace Shotmark
