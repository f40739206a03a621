#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Shotmark {

class SharedEntriesPublisher;

// An immutable subtitle list that copies share instead of duplicating: the project makes one per
// change and every view of its window holds that one, however many subtitles it has. A list the
// project published also knows the list published before it and the places changed since, so that
// a view updates what it derived from the list by what changed instead of starting again.
class SharedEntries {
public:
    using List = std::vector<SubtitleEntry>;

    SharedEntries();
    // Takes the list as its own; for lists that are not the project's.
    SharedEntries(List entries);
    SharedEntries(std::initializer_list<SubtitleEntry> entries) : SharedEntries(List(entries)) {}

    const List& list() const { return version_->list; }
    std::size_t size() const { return list().size(); }
    bool empty() const { return list().empty(); }
    const SubtitleEntry& operator[](std::size_t index) const { return list()[index]; }
    const SubtitleEntry& back() const { return list().back(); }
    List::const_iterator begin() const { return list().begin(); }
    List::const_iterator end() const { return list().end(); }

    // True when both hold the very same list, which therefore has not changed in between.
    bool isSameListAs(const SharedEntries& other) const { return version_ == other.version_; }
    // True when both hold the same ids in the same order; known at once for lists of one project.
    bool hasSameIdsAs(const SharedEntries& other) const;
    // The places, in increasing order, whose subtitles may differ from `earlier`, when this list was
    // published right after it with the same ids in the same order; nothing when that is not known.
    std::optional<std::span<const std::size_t>> changedSince(const SharedEntries& earlier) const;

private:
    friend class SharedEntriesPublisher;

    struct Version {
        List list;
        // Unique over the process; the ids revision changes whenever the ids or their order do.
        std::uint64_t revision = 0;
        std::uint64_t idsRevision = 0;
        // The list published just before this one, when only the places `changed` differ from it.
        std::optional<std::uint64_t> previousRevision;
        std::vector<std::size_t> changed;
    };

    explicit SharedEntries(std::shared_ptr<const Version> version) : version_(std::move(version)) {}
    static std::uint64_t nextRevision();

    std::shared_ptr<const Version> version_;
};

} // namespace Shotmark
