#include "Shotmark/timeline/DragLookups.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace Shotmark {

namespace {

EntryTimes timesOf(const SubtitleEntry& entry) {
    return {entry.timeStart, entry.timeEnd};
}

// As the half rows are found for the whole list: both lie over each other for some time.
bool overlap(EntryTimes a, EntryTimes b) {
    return b.start < a.end && b.end > a.start;
}

bool holds(const std::vector<std::size_t>& places, std::size_t place) {
    return std::binary_search(places.begin(), places.end(), place);
}

std::vector<std::size_t> merged(std::span<const std::size_t> a, std::span<const std::size_t> b) {
    std::vector<std::size_t> both;
    both.reserve(a.size() + b.size());
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
    return both;
}

} // namespace

DragLookups::DragLookups(TimelineSnapshot press, const DragEntries& live)
    : press_(std::move(press)), live_(live),
      lookups_(std::make_shared<TimelineEntries::Lookups>(*press_.entries().lookups_)),
      entries_(live_, lookups_), spans_(press_.entries(), {}) {}

void DragLookups::follow(std::span<const std::size_t> moved) {
    visited_ = 0;
    const auto places = merged(shown_, moved);
    if (places.empty()) return;
    if (isWholeList(places.size()))
        followWhole(moved);
    else
        followPlaces(moved, places);
}

// Place by place, each costs about what it overlaps and what else moved.
bool DragLookups::isWholeList(std::size_t places) const {
    return places * places > live_.size();
}

void DragLookups::followWhole(std::span<const std::size_t> moved) {
    TimelineEntries::lookUpTimes(live_, *lookups_);
    spans_ = BlockSpanIndex(entries_, {});
    visited_ = live_.size();
    remember(moved);
}

void DragLookups::followPlaces(std::span<const std::size_t> moved, const std::vector<std::size_t>& places) {
    auto changed = followSplits(places);
    changed.insert(changed.end(), places.begin(), places.end());
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    spans_.refresh(entries_, changed, {});
    followRunningMaximum(places);
    remember(moved);
}

EntryTimes DragLookups::shownTimes(std::size_t place) const {
    const auto found = std::lower_bound(shown_.begin(), shown_.end(), place);
    if (found != shown_.end() && *found == place)
        return shownTimes_[static_cast<std::size_t>(found - shown_.begin())];
    return timesOf(press_.entries()[place]);
}

bool DragLookups::anyStillOverlapping(EntryTimes times, bool topPlaced,
                                      const std::vector<std::size_t>& places,
                                      const std::function<bool(std::size_t)>& visit) {
    const auto& spans = press_.blockSpans();
    const auto& press = press_.entries();
    bool found = false;
    const std::size_t startsBefore = spans.firstStartingAtOrAfter(times.end, 0);
    spans.forEachEndingAfter(0, startsBefore, times.start, [&](std::size_t other) {
        ++visited_;
        if (found || press[other].isTopPlaced() == topPlaced || holds(places, other)) return;
        if (overlap(times, timesOf(press[other]))) found = visit(other);
    });
    return found;
}

bool DragLookups::isSplit(std::size_t place, const std::vector<std::size_t>& places) {
    const SubtitleEntry& entry = live_[place];
    const EntryTimes times = timesOf(entry);
    for (const std::size_t other : places) {
        ++visited_;
        if (other != place && live_[other].isTopPlaced() != entry.isTopPlaced() &&
            overlap(times, timesOf(live_[other])))
            return true;
    }
    return anyStillOverlapping(times, entry.isTopPlaced(), places, [](std::size_t) { return true; });
}

// Only the moved subtitles and those of the other group they left or reach may change half rows.
std::vector<std::size_t> DragLookups::followSplits(const std::vector<std::size_t>& places) {
    std::vector<std::size_t> reached = places;
    for (const std::size_t place : places) {
        const bool topPlaced = live_[place].isTopPlaced();
        for (const EntryTimes times : {shownTimes(place), timesOf(live_[place])})
            anyStillOverlapping(times, topPlaced, places, [&reached](std::size_t other) {
                reached.push_back(other);
                return false;
            });
    }
    std::sort(reached.begin(), reached.end());
    reached.erase(std::unique(reached.begin(), reached.end()), reached.end());
    std::vector<std::size_t> changed;
    auto& split = lookups_->splitIDs;
    for (const std::size_t place : reached) {
        const auto& id = live_[place].id;
        const bool now = isSplit(place, places);
        if (now == split.contains(id)) continue;
        if (now)
            split.insert(id);
        else
            split.erase(id);
        changed.push_back(place);
    }
    return changed;
}

// From the first moved place on, up to where the maximum meets what it was before the move, then
// again from the next moved place.
void DragLookups::followRunningMaximum(const std::vector<std::size_t>& places) {
    auto& ends = lookups_->runningMaxEnd;
    auto next = places.begin();
    std::size_t i = *next;
    double maximum = i > 0 ? ends[i - 1] : -std::numeric_limits<double>::infinity();
    while (i < live_.size()) {
        const double value = std::max(maximum, live_[i].timeEnd);
        if (next != places.end() && *next == i) {
            ++next;
        } else if (value == ends[i]) {
            if (next == places.end()) break;
            i = *next;
            maximum = ends[i - 1];
            continue;
        }
        ++visited_;
        ends[i] = maximum = value;
        ++i;
    }
}

void DragLookups::remember(std::span<const std::size_t> moved) {
    shown_.assign(moved.begin(), moved.end());
    shownTimes_.clear();
    for (const std::size_t place : shown_)
        shownTimes_.push_back(timesOf(live_[place]));
}

} // namespace Shotmark
