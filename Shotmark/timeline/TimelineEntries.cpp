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
void markOverlapping(const std::vector<Span>& marked, const std::vector<Span>& others,
                     const std::vector<double>& othersMaxEnd, std::span<const SubtitleEntry> entries,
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

TimelineEntries::TimelineEntries(SharedEntries entries) : entries_(std::move(entries)) {
    runningMaxEnd_.reserve(entries_.size());
    indexById_.reserve(entries_.size());
    double maximum = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        maximum = std::max(maximum, entries_[i].timeEnd);
        runningMaxEnd_.push_back(maximum);
        indexById_[entries_[i].id] = i;
    }
    splitIDs_ = overlappingAcrossGroups(entries_.list());
}

std::optional<std::size_t> TimelineEntries::indexOf(Platform::Uuid id) const {
    const auto found = indexById_.find(id);
    if (found == indexById_.end()) return std::nullopt;
    return found->second;
}

std::size_t TimelineEntries::firstEndingAtOrAfter(double seconds) const {
    const auto found = std::lower_bound(runningMaxEnd_.begin(), runningMaxEnd_.end(), seconds);
    return static_cast<std::size_t>(found - runningMaxEnd_.begin());
}

TimelineEntries::IdSet TimelineEntries::overlappingAcrossGroups(std::span<const SubtitleEntry> entries) {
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

} // namespace Shotmark
