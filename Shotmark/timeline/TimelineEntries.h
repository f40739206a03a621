#pragma once

#include "Shotmark/document/SharedEntries.h"
#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/timeline/DragEntries.h"
#include "Shotmark/timeline/SharedBlocks.h"

#include "Platform/Uuid.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Shotmark {

class BlockSpanIndex;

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
    // Follows `earlier`, with its sums `earlierSpans`, to `entries`: shares its lookups when no
    // subtitle changed its times or its group since, as after typing in a card, and patches them
    // where a few did, when `entries` was published right after `earlier`'s list with the same ids.
    // `touched` then holds the places whose sums changed, ascending; it is none when the lookups
    // were made again for the whole list.
    TimelineEntries(SharedEntries entries, const TimelineEntries& earlier, const BlockSpanIndex& earlierSpans,
                    std::optional<std::vector<std::size_t>>& touched);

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
    // Whether the subtitle at `place` overlaps one of the other vertical group and is drawn in a half row.
    bool isSplit(std::size_t place) const { return lookups_->split[place] != 0; }
    // Whether the two share their lookups: the same ids in the same places with the same times and
    // groups.
    bool sharesLookupsWith(const TimelineEntries& other) const { return lookups_ == other.lookups_; }
    // The last end time of all subtitles; 0 without any.
    double lastEnd() const { return lookups_->runningMaxEnd.empty() ? 0.0 : lookups_->runningMaxEnd.back(); }

    // Following this many changed places one by one costs about what making the lookups again does:
    // each costs about what it overlaps and what else changed.
    static bool isWholeList(std::size_t places, std::size_t size) { return places * places > size; }

    // The places, ascending, of the subtitles that overlap, strictly, a subtitle of the other vertical
    // group; of a `std::vector<SubtitleEntry>` or a `DragEntries`.
    template <class List> static std::vector<std::size_t> overlappingAcrossGroups(const List& entries);

private:
    friend class DragLookups;
    using IndexById = std::unordered_map<Platform::Uuid, std::size_t>;
    // Copies share all three until one of them is written.
    struct Lookups {
        SharedBlocks<double> runningMaxEnd;
        std::shared_ptr<const IndexById> indexById;
        // 1 at the places drawn in half rows.
        SharedBlocks<std::uint8_t> split;
    };
    // A drag's live list with these lookups, which their owner keeps in step with it.
    TimelineEntries(const DragEntries& live, std::shared_ptr<const Lookups> lookups)
        : live_(&live), lookups_(std::move(lookups)) {}
    static std::shared_ptr<const Lookups> lookUp(const SharedEntries& entries);
    template <class List> static void lookUpTimes(const List& list, Lookups& lookups);
    // The places of `changed` whose times or group differ from `earlier`'s.
    std::vector<std::size_t> placesMoved(std::span<const std::size_t> changed,
                                         const TimelineEntries& earlier) const;
    std::vector<std::size_t> follow(const TimelineEntries& earlier, const BlockSpanIndex& earlierSpans,
                                    const std::vector<std::size_t>& moved);

    SharedEntries entries_;
    // The list drawn instead of `entries_` during a drag.
    const DragEntries* live_ = nullptr;
    std::shared_ptr<const Lookups> lookups_;
};

} // namespace Shotmark
