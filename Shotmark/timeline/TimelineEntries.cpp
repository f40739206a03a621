/*
 * Keeps a list of subtitles together with lookups derived from it: index by id, running maximum of
 * end times, and a mark on subtitles that overlap one of the other placement group. A list can be
 * looked up from scratch or built from an earlier one, in which case only places whose times or
 * group changed are followed. The lookups are shared through pointers, so an update works on a
 * copy and leaves the earlier object's untouched.
 */
#include "Shotmark/timeline/TimelineEntries.h"

#include "Shotmark/timeline/BlockSpanIndex.h"
#include "Shotmark/timeline/LookupsFollower.h"

#include <algorithm>
#include <limits>

namespace Shotmark {

namespace {

// index is the place in the original list, kept because the spans are sorted by start.
struct Span {
    double start;
    double end;
    std::size_t index;
};

// Marks every span of `marked` that strictly overlaps some span of `others` (sorted by start,
// with their running maximum end).
void markOverlapping(const std::vector<Span>& marked, const std::vector<Span>& others,
                     const std::vector<double>& othersMaxEnd, std::vector<std::size_t>& out) {
    for (const Span& span : marked) {
        // Others starting before this span ends; does any of them end after it starts?
        const auto startsBefore =
            std::lower_bound(others.begin(), others.end(), span.end,
                             [](const Span& other, double end) { return other.start < end; });
        const auto count = static_cast<std::size_t>(startsBefore - others.begin());
        // The running maximum answers for all earlier starters at once. For a span from 5 to 8 and
        // others 1 to 6 and 4 to 5, the maximum is 6, which is past 5, so it is marked. Spans that
        // merely touch are not.
        if (count > 0 && othersMaxEnd[count - 1] > span.start) out.push_back(span.index);
    }
}

// Ends of 4, 9 and 6 give 4, 9 and 9.
std::vector<double> runningMaxEnds(const std::vector<Span>& spans) {
    std::vector<double> ends;
    ends.reserve(spans.size());
    double maximum = -std::numeric_limits<double>::infinity();
    for (const Span& span : spans)
        ends.push_back(maximum = std::max(maximum, span.end));
    return ends;
}

} // namespace

// lookUp reads the member entries_ after the move, so entries_ has to be declared before lookups_.
TimelineEntries::TimelineEntries(SharedEntries entries)
    : entries_(std::move(entries)), lookups_(lookUp(entries_)) {}

// On return, touched without a value means that everything was looked up anew, an empty list that
// nothing relevant changed, and otherwise it holds the places to refresh.
TimelineEntries::TimelineEntries(SharedEntries entries, const TimelineEntries& earlier,
                                 const BlockSpanIndex& earlierSpans,
                                 std::optional<std::vector<std::size_t>>& touched)
    : entries_(std::move(entries)) {
    touched.reset();
    // An earlier object with live_ set is not compared with, and the lookups are made from
    // scratch.
    const auto changed = earlier.live_ == nullptr ? entries_.changedSince(earlier.entries_) : std::nullopt;
    if (!changed || isWholeList(changed->size(), size())) {
        lookups_ = lookUp(entries_);
        return;
    }
    const auto moved = placesMoved(*changed, earlier);
    if (moved.empty()) {
        // Changes that leave times and groups alone, such as to the text, let both objects share
        // the same lookups.
        lookups_ = earlier.lookups_;
        touched.emplace();
        return;
    }
    touched = follow(earlier, earlierSpans, moved);
}

// The lookups read only the ids, their order, the times and the group of each subtitle.
std::vector<std::size_t> TimelineEntries::placesMoved(std::span<const std::size_t> changed,
                                                      const TimelineEntries& earlier) const {
    std::vector<std::size_t> moved;
    for (const std::size_t place : changed) {
        const auto& now = entries_[place];
        const auto& before = earlier.entries_[place];
        if (now.timeStart != before.timeStart || now.timeEnd != before.timeEnd ||
            now.isTopPlaced() != before.isTopPlaced())
            moved.push_back(place);
    }
    return moved;
}

// The places whose half rows changed and the moved ones, whose sums are to be made anew.
std::vector<std::size_t> TimelineEntries::follow(const TimelineEntries& earlier,
                                                 const BlockSpanIndex& earlierSpans,
                                                 const std::vector<std::size_t>& moved) {
    // The copy still shares the index by id, which is held by pointer; split and runningMaxEnd are
    // then updated in place.
    auto lookups = std::make_shared<Lookups>(*earlier.lookups_);
    LookupsFollower follower(earlier, earlierSpans);
    const auto earlierOf = [&earlier](std::size_t place) {
        const auto& before = earlier[place];
        return LookupsFollower::Earlier{{before.timeStart, before.timeEnd}, before.isTopPlaced()};
    };
    auto touched = follower.followSplits(entries_, moved, earlierOf, lookups->split);
    follower.followRunningMaximum(entries_, moved, lookups->runningMaxEnd);
    lookups_ = std::move(lookups);
    touched.insert(touched.end(), moved.begin(), moved.end());
    // A moved place may also have changed its split, so sorting and removing repeats leaves each
    // place once, in ascending order.
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    return touched;
}

std::shared_ptr<const TimelineEntries::Lookups> TimelineEntries::lookUp(const SharedEntries& entries) {
    auto lookups = std::make_shared<Lookups>();
    auto index = std::make_shared<IndexById>();
    index->reserve(entries.size());
    // If an id occurs twice, the later place wins.
    for (std::size_t i = 0; i < entries.size(); ++i)
        (*index)[entries[i].id] = i;
    lookups->indexById = std::move(index);
    lookUpTimes(entries.list(), *lookups);
    return lookups;
}

template <class List> void TimelineEntries::lookUpTimes(const List& list, Lookups& lookups) {
    lookups.runningMaxEnd = SharedBlocks<double>(list.size(), 0.0);
    double maximum = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < list.size(); ++i)
        lookups.runningMaxEnd.writable(i) = maximum = std::max(maximum, list[i].timeEnd);
    lookups.split = SharedBlocks<std::uint8_t>(list.size(), 0);
    for (const std::size_t place : overlappingAcrossGroups(list))
        lookups.split.writable(place) = 1;
}

std::optional<std::size_t> TimelineEntries::indexOf(Platform::Uuid id) const {
    const auto found = lookups_->indexById->find(id);
    if (found == lookups_->indexById->end()) return std::nullopt;
    return found->second;
}

// The running maximum never falls, which allows a binary search even though the ends themselves
// may be out of order. For ends 3, 8 and 5 and a time of 5, the maxima 3, 8 and 8 give place 1.
std::size_t TimelineEntries::firstEndingAtOrAfter(double seconds) const {
    return lookups_->runningMaxEnd.lowerBound(0, seconds);
}

// Compares only top against bottom, in both directions, so overlaps within one group are not
// reported. The places come back in list order; if either group is empty there are none.
template <class List> std::vector<std::size_t> TimelineEntries::overlappingAcrossGroups(const List& entries) {
    std::vector<Span> top;
    std::vector<Span> bottom;
    for (std::size_t i = 0; i < entries.size(); ++i)
        (entries[i].isTopPlaced() ? top : bottom).push_back({entries[i].timeStart, entries[i].timeEnd, i});
    std::vector<std::size_t> split;
    if (top.empty() || bottom.empty()) return split;
    const auto byStart = [](const Span& a, const Span& b) { return a.start < b.start; };
    std::sort(top.begin(), top.end(), byStart);
    std::sort(bottom.begin(), bottom.end(), byStart);
    markOverlapping(top, bottom, runningMaxEnds(bottom), split);
    markOverlapping(bottom, top, runningMaxEnds(top), split);
    std::sort(split.begin(), split.end());
    return split;
}

// The template bodies are in this source file, so the list types used elsewhere have to be
// instantiated here.
template void TimelineEntries::lookUpTimes(const std::vector<SubtitleEntry>&, Lookups&);
template void TimelineEntries::lookUpTimes(const DragEntries&, Lookups&);
template std::vector<std::size_t> TimelineEntries::overlappingAcrossGroups(const std::vector<SubtitleEntry>&);
template std::vector<std::size_t> TimelineEntries::overlappingAcrossGroups(const DragEntries&);

} // namespace Shotmark
