/*
 * Stamps each list version with process-wide revisions and settles how two lists relate from those
 * stamps, comparing subtitle ids one by one only when the stamps leave the question open.
 */
#include "Shotmark/document/SharedEntries.h"

#include <algorithm>
#include <atomic>

namespace Shotmark {

std::uint64_t SharedEntries::nextRevision() {
    // Relaxed order is enough because only uniqueness matters; the first revision is 1.
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

SharedEntries::SharedEntries() {
    // Default-constructed lists share one version, so isSameListAs holds between them.
    static const auto empty = [] {
        auto version = std::make_shared<Version>();
        version->revision = nextRevision();
        version->idsRevision = version->revision;
        return std::shared_ptr<const Version>(std::move(version));
    }();
    version_ = empty;
}

SharedEntries::SharedEntries(List entries) {
    auto version = std::make_shared<Version>();
    version->list = std::move(entries);
    version->revision = nextRevision();
    version->idsRevision = version->revision;
    version_ = std::move(version);
}

bool SharedEntries::hasSameIdsAs(const SharedEntries& other) const {
    // Different stamps prove nothing: separately built lists may still hold equal ids.
    if (version_->idsRevision == other.version_->idsRevision) return true;
    return std::equal(begin(), end(), other.begin(), other.end(),
                      [](const SubtitleEntry& a, const SubtitleEntry& b) { return a.id == b.id; });
}

std::optional<std::span<const std::size_t>> SharedEntries::changedSince(const SharedEntries& earlier) const {
    if (isSameListAs(earlier)) return std::span<const std::size_t>();
    // Reaches back one publication only; an older `earlier` gives nullopt.
    if (version_->previousRevision != earlier.version_->revision ||
        version_->idsRevision != earlier.version_->idsRevision)
        return std::nullopt;
    return std::span<const std::size_t>(version_->changed);
}

} // namespace Shotmark
