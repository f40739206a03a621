#pragma once

#include "Shotmark/document/ProjectSnapshot.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// The JSON text of each snapshot of the project file last written, so that the next save of the
// project writes only the snapshots made since. A snapshot never changes once made (a renamed one is
// a new snapshot), so the snapshot itself is the key; the cache holds it, so that a new snapshot can
// never take the place of a gone one. One writer at a time.
class SnapshotTextCache {
public:
    using Snapshot = std::shared_ptr<const ProjectSnapshot>;

    // The snapshot's text, written the first time it is asked for; valid until the next call.
    std::string_view text(const Snapshot& snapshot);
    // Forgets the snapshots not asked for since the last call: those no longer in the project.
    void keepOnlyRecent();

private:
    struct Kept {
        Snapshot snapshot;
        std::string text;
        bool recent = true;
    };

    std::vector<Kept> kept_;
};

} // namespace Shotmark
