#include "Shotmark/timeline/TimelineEntries.h"

#include <algorithm>
#include <limits>

namespace Shotmark {

namespace {

struct Span {
    double start;
    double end;
    std::size_t index;
};

// Marks every span of `marked` that strictly overlaps some span of `others` (sorted by start,
// with their running maximum end).
template <class List>
void markOverlapping(const std::vector<Span>& marked, const std::vector<Span>& others,
                     const std::vector<double>& othersMaxEnd, const List& entries,
                     TimelineEntries::IdSet& out) {
    for (const Span& span : marked) {
        // Others starting before this span ends; does any of them end after it starts?
        const auto startsBefore =
            std::lower_bound(others.begin(), others.end(), span.end,
                             [](const Span& other, double end) { return other.start < end; });
        const auto count = static_cast<std::size_t>(startsBefore - others.begin());
        if (count > 0 && othersMaxEnd[count - 1] > span.start) out.insert(entries[span.index].id);
    }
}

std::vector<double> runningMaxEnds(const std::vector<Span>& spans) {
    std::vector<double> ends;
    ends.reserve(spans.size());
    double maximum = -std::numeric_limits<double>::infinity();
    for (const Span& span : spans)
        ends.push_back(maximum = std::max(maximum, span.end));
    return ends;
}

} // namespace

TimelineEntries::TimelineEntries(SharedEntries entries)
    : entries_(std::move(entries)), lookups_(lookUp(entries_)) {}

TimelineEntries::TimelineEntries(SharedEntries entries, const TimelineEntries& earlier)
    : entries_(std::move(entries)) {
    lookups_ = placesSameAs(earlier) ? earlier.lookups_ : lookUp(entries_);
}

std::shared_ptr<const TimelineEntries::Lookups> TimelineEntries::lookUp(const SharedEntries& entries) {
    auto lookups = std::make_shared<Lookups>();
    auto index = std::make_shared<IndexById>();
    index->reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        (*index)[entries[i].id] = i;
    lookups->indexById = std::move(index);
    lookUpTimes(entries.list(), *lookups);
    return lookups;
}

template <class List> void TimelineEntries::lookUpTimes(const List& list, Lookups& lookups) {
    lookups.runningMaxEnd.clear();
    lookups.runningMaxEnd.reserve(list.size());
    double maximum = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < list.size(); ++i)
        lookups.runningMaxEnd.push_back(maximum = std::max(maximum, list[i].timeEnd));
    lookups.splitIDs = overlappingAcrossGroups(list);
}

// The lookups read only the ids, their order, the times and the group of each subtitle.
bool TimelineEntries::placesSameAs(const TimelineEntries& earlier) const {
    const auto changed = entries_.changedSince(earlier.entries_);
    return changed && std::all_of(changed->begin(), changed->end(), [&](std::size_t place) {
               const auto& now = entries_[place];
               const auto& before = earlier.entries_[place];
               return now.timeStart == before.timeStart && now.timeEnd == before.timeEnd &&
                      now.isTopPlaced() == before.isTopPlaced();
           });
}

std::optional<std::size_t> TimelineEntries::indexOf(Platform::Uuid id) const {
    const auto found = lookups_->indexById->find(id);
    if (found == lookups_->indexById->end()) return std::nullopt;
    return found->second;
}

std::size_t TimelineEntries::firstEndingAtOrAfter(double seconds) const {
    const auto& ends = lookups_->runningMaxEnd;
    return static_cast<std::size_t>(std::lower_bound(ends.begin(), ends.end(), seconds) - ends.begin());
}

template <class List> TimelineEntries::IdSet TimelineEntries::overlappingAcrossGroups(const List& entries) {
    std::vector<Span> top;
    std::vector<Span> bottom;
    for (std::size_t i = 0; i < entries.size(); ++i)
        (entries[i].isTopPlaced() ? top : bottom).push_back({entries[i].timeStart, entries[i].timeEnd, i});
    IdSet split;
    if (top.empty() || bottom.empty()) return split;
    const auto byStart = [](const Span& a, const Span& b) { return a.start < b.start; };
    std::sort(top.begin(), top.end(), byStart);
    std::sort(bottom.begin(), bottom.end(), byStart);
    markOverlapping(top, bottom, runningMaxEnds(bottom), entries, split);
    markOverlapping(bottom, top, runningMaxEnds(top), entries, split);
    return split;
}

template void TimelineEntries::lookUpTimes(const std::vector<SubtitleEntry>&, Lookups&);
template void TimelineEntries::lookUpTimes(const DragEntries&, Lookups&);
template TimelineEntries::IdSet TimelineEntries::overlappingAcrossGroups(const std::vector<SubtitleEntry>&);
template TimelineEntries::IdSet TimelineEntries::overlappingAcrossGroups(const DragEntries&);

} // namespace Shotmark
