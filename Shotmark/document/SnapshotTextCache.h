#pragma once

#include "Shotmark/document/ProjectSnapshot.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// The JSON text of the project file last written and where each of its snapshots lies in it, so that
// the next save of the project copies the snapshots it still has instead of writing them again. A
// snapshot never changes once made (a renamed one is a new snapshot), so the snapshot itself is the
// key; the cache holds it, so that a new snapshot can never take the place of a gone one. Keeping the
// written text costs no copy. One writer at a time.
class SnapshotTextCache {
public:
    using Snapshot = std::shared_ptr<const ProjectSnapshot>;

    // The text of the snapshot in the file last written, if it was there.
    std::optional<std::string_view> find(const Snapshot& snapshot) const;

    // While a file is written: where each snapshot's text lies in it.
    void beginWrite() { written_.clear(); }
    void noteWritten(const Snapshot& snapshot, std::size_t offset, std::size_t length);
    // Once the file's text is complete: it becomes the text the next write copies from.
    void keep(std::string text);

private:
    struct Place {
        Snapshot snapshot;
        std::size_t offset;
        std::size_t length;
    };

    std::string text_;
    std::vector<Place> places_;
    std::vector<Place> written_;
};

} // namespace Shotmark
