#pragma once

#include "Shotmark/document/SharedEntries.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Shotmark {

// Publishes the project's subtitle list as one SharedEntries per change. The lists that no one holds
// any more are kept and brought up to date by the places changed since they were published, so that
// an edit of one subtitle copies that subtitle, not the whole list. Main thread only; the published
// lists may be read on any thread.
class SharedEntriesPublisher {
public:
    // What changed since the last publication: the subtitle at one place, or anything.
    void entryChanged(std::size_t index);
    void listChanged(bool idsChanged);

    // The list as it stands: published at the first call after a change, then the same.
    const SharedEntries& current(const std::vector<SubtitleEntry>& entries);
    // The list published for the list as it stands, if any, without publishing one.
    const std::optional<SharedEntries>& published() const { return current_; }
    // A whole new list that comes with a copy published elsewhere: that copy becomes the current
    // one, where publishing the list again would copy it on this thread.
    void adopt(SharedEntries published);

private:
    using Version = SharedEntries::Version;
    using Places = std::vector<std::size_t>;

    std::shared_ptr<Version> reusedVersion(const std::vector<SubtitleEntry>& entries);
    std::optional<Places> changesSince(std::uint64_t revision) const;
    std::optional<Places> pendingChanges() const;

    // The current list and the two before it, oldest first.
    static constexpr std::size_t keptVersions = 3;
    static constexpr std::size_t maxTrackedPlaces = 4096;

    std::vector<std::shared_ptr<Version>> versions_;
    std::optional<SharedEntries> current_;
    bool wholeListChanged_ = true;
    bool idsChanged_ = true;
    Places changed_;
};

} // namespace Shotmark
