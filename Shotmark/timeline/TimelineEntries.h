#pragma once

#include "Shotmark/document/SharedEntries.h"
#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/timeline/DragEntries.h"

#include "Platform/Uuid.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Shotmark {

// Subtitles as the timeline draws them, in start-time order, with what drawing looks up: the
// position of each id, the running maximum of the end times (so that a subtitle hidden under a long
// one before it is still found by the visible-range search) and the subtitles that overlap one of
// the other vertical group and are drawn in half rows. Immutable; shared with the drag engine. During a
// drag the lane draws a form of it over the drag engine's live list whose lookups `DragLookups` patches
// at each move; that form has no list of its own to hand out.
class TimelineEntries {
public:
    using IdSet = std::unordered_set<Platform::Uuid>;

    TimelineEntries() : TimelineEntries(SharedEntries()) {}
    explicit TimelineEntries(SharedEntries entries);
    // Shares the lookups of `earlier` when no subtitle changed its times or its group since, as
    // after typing in a card.
    TimelineEntries(SharedEntries entries, const TimelineEntries& earlier);

    // The shared list; not for the form over a drag's live list.
    const std::vector<SubtitleEntry>& list() const { return entries_.list(); }
    const SharedEntries& shared() const { return entries_; }
    std::size_t size() const { return live_ != nullptr ? live_->size() : entries_.size(); }
    bool empty() const { return size() == 0; }
    const SubtitleEntry& operator[](std::size_t index) const {
        return live_ != nullptr ? (*live_)[index] : entries_[index];
    }

    std::optional<std::size_t> indexOf(Platform::Uuid id) const;
    // The first index from which a subtitle may still end at or after `seconds`: every subtitle
    // before it has ended earlier.
    std::size_t firstEndingAtOrAfter(double seconds) const;
    const IdSet& splitIDs() const { return lookups_->splitIDs; }
    // Whether the two share their lookups: the same ids in the same places with the same times and
    // groups.
    bool sharesLookupsWith(const TimelineEntries& other) const { return lookups_ == other.lookups_; }
    // The last end time of all subtitles; 0 without any.
    double lastEnd() const { return lookups_->runningMaxEnd.empty() ? 0.0 : lookups_->runningMaxEnd.back(); }

    // Ids of the subtitles that overlap, strictly, a subtitle of the other vertical group; of a
    // `std::vector<SubtitleEntry>` or a `DragEntries`.
    template <class List> static IdSet overlappingAcrossGroups(const List& entries);

private:
    friend class DragLookups;
    using IndexById = std::unordered_map<Platform::Uuid, std::size_t>;
    struct Lookups {
        std::vector<double> runningMaxEnd;
        std::shared_ptr<const IndexById> indexById;
        IdSet splitIDs;
    };
    // A drag's live list with these lookups, which their owner keeps in step with it.
    TimelineEntries(const DragEntries& live, std::shared_ptr<const Lookups> lookups)
        : live_(&live), lookups_(std::move(lookups)) {}
    static std::shared_ptr<const Lookups> lookUp(const SharedEntries& entries);
    template <class List> static void lookUpTimes(const List& list, Lookups& lookups);
    bool placesSameAs(const TimelineEntries& earlier) const;

    SharedEntries entries_;
    // The list drawn instead of `entries_` during a drag.
    const DragEntries* live_ = nullptr;
    std::shared_ptr<const Lookups> lookups_;
};

} // namespace Shotmark
