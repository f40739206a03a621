#include "Shotmark/document/SharedEntriesPublisher.h"

#include <algorithm>
#include <atomic>
#include <iterator>

namespace Shotmark {

void SharedEntriesPublisher::entryChanged(std::size_t index) {
    current_.reset();
    if (wholeListChanged_) return;
    changed_.push_back(index);
    // Many edits before anyone asks for the list: copying it whole is as cheap.
    if (changed_.size() > maxTrackedPlaces) listChanged(false);
}

void SharedEntriesPublisher::listChanged(bool idsChanged) {
    current_.reset();
    wholeListChanged_ = true;
    idsChanged_ = idsChanged_ || idsChanged;
    changed_.clear();
}

std::optional<SharedEntriesPublisher::Places> SharedEntriesPublisher::pendingChanges() const {
    if (wholeListChanged_) return std::nullopt;
    return changed_;
}

// Through every version published after the kept one of `revision`, then what changed since.
std::optional<SharedEntriesPublisher::Places>
SharedEntriesPublisher::changesSince(std::uint64_t revision) const {
    auto places = pendingChanges();
    if (!places) return std::nullopt;
    auto previous = revision;
    for (const auto& version : versions_) {
        if (version->revision <= revision) continue;
        if (version->previousRevision != previous) return std::nullopt;
        places->insert(places->end(), version->changed.begin(), version->changed.end());
        previous = version->revision;
    }
    return places;
}

// The newest kept version that only this publisher still holds, brought up to date.
std::shared_ptr<SharedEntries::Version>
SharedEntriesPublisher::reusedVersion(const std::vector<SubtitleEntry>& entries) {
    const auto unheld = std::find_if(versions_.rbegin(), versions_.rend(),
                                     [](const auto& version) { return version.use_count() == 1; });
    if (unheld == versions_.rend()) return nullptr;
    // The last holder, maybe on another thread, let go before the count dropped: read its release
    // before writing into the list.
    std::atomic_thread_fence(std::memory_order_acquire);
    auto version = *unheld;
    const auto places = changesSince(version->revision);
    versions_.erase(std::next(unheld).base());
    if (places && version->list.size() == entries.size())
        for (const auto place : *places)
            version->list[place] = entries[place];
    else
        version->list = entries;
    return version;
}

// The versions published before it are let go: the changes since them are not known. The adopted
// version was made writable and is written again only once no one else holds it (reusedVersion).
void SharedEntriesPublisher::adopt(SharedEntries published) {
    versions_.assign(1, std::const_pointer_cast<Version>(published.version_));
    wholeListChanged_ = false;
    idsChanged_ = false;
    changed_.clear();
    current_ = std::move(published);
}

const SharedEntries& SharedEntriesPublisher::current(const std::vector<SubtitleEntry>& entries) {
    if (current_) return *current_;
    std::optional<std::uint64_t> lastRevision;
    std::uint64_t lastIdsRevision = 0;
    if (!versions_.empty()) {
        lastRevision = versions_.back()->revision;
        lastIdsRevision = versions_.back()->idsRevision;
    }
    auto version = reusedVersion(entries);
    if (!version) {
        version = std::make_shared<Version>();
        version->list = entries;
    }
    version->revision = SharedEntries::nextRevision();
    version->idsRevision = idsChanged_ || !lastRevision ? version->revision : lastIdsRevision;
    auto pending = pendingChanges();
    version->previousRevision = pending ? lastRevision : std::nullopt;
    version->changed.clear();
    if (pending) {
        std::sort(pending->begin(), pending->end());
        pending->erase(std::unique(pending->begin(), pending->end()), pending->end());
        version->changed = std::move(*pending);
    }
    versions_.push_back(version);
    if (versions_.size() > keptVersions) versions_.erase(versions_.begin());
    wholeListChanged_ = false;
    idsChanged_ = false;
    changed_.clear();
    current_ = SharedEntries(std::shared_ptr<const Version>(std::move(version)));
    return *current_;
}

} // namespace Shotmark
