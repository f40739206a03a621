/*
 * Keeps the drawing data in step with a live list by updating the places a move touched. A call to
 * follow joins the places moved now with those moved last time, then either recomputes everything
 * or patches just those places, and finally remembers the current moves as the baseline for the
 * next call. The lookups are shared with entries_ and changed in place.
 */
#include "Shotmark/timeline/DragLookups.h"

#include "Shotmark/timeline/LookupsFollower.h"

#include <algorithm>
#include <iterator>

namespace Shotmark {

namespace {

std::vector<std::size_t> merged(std::span<const std::size_t> a, std::span<const std::size_t> b) {
    std::vector<std::size_t> both;
    both.reserve(a.size() + b.size());
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
    return both;
}

} // namespace

// The press's lookups are copied so that patching leaves the snapshot's own untouched. The order
// of the members matters: press_ is set before lookups_ and spans_ read from it, and lookups_
// before entries_ takes it.
DragLookups::DragLookups(TimelineSnapshot press, const DragEntries& live)
    : press_(std::move(press)), live_(live),
      lookups_(std::make_shared<TimelineEntries::Lookups>(*press_.entries().lookups_)),
      entries_(live_, lookups_), spans_(press_.entries(), {}) {}

void DragLookups::follow(std::span<const std::size_t> moved) {
    visited_ = 0;
    // A place moved last time may be back at its press's times now, so it needs updating too:
    // shown 2, 5 and moved 5, 7 give 2, 5, 7. The union needs both inputs ascending.
    const auto places = merged(shown_, moved);
    if (places.empty()) return;
    if (TimelineEntries::isWholeList(places.size(), live_.size()))
        followWhole(moved);
    else
        followPlaces(moved, places);
}

void DragLookups::followWhole(std::span<const std::size_t> moved) {
    TimelineEntries::lookUpTimes(live_, *lookups_);
    spans_ = BlockSpanIndex(entries_, {});
    visited_ = live_.size();
    remember(moved);
}

void DragLookups::followPlaces(std::span<const std::size_t> moved, const std::vector<std::size_t>& places) {
    LookupsFollower follower(press_.entries(), press_.blockSpans());
    // Reads the times remembered from the previous move, so `remember` must come after the
    // follower's work; running it sooner would replace the earlier times with the live ones.
    const auto shown = [this](std::size_t place) {
        return LookupsFollower::Earlier{shownTimes(place), live_[place].isTopPlaced()};
    };
    auto changed = follower.followSplits(live_, places, shown, lookups_->split);
    changed.insert(changed.end(), places.begin(), places.end());
    // The split changes and the moved places can overlap, and `unique` drops only neighbouring
    // repeats, so the list is sorted first.
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    spans_.refresh(entries_, changed, {});
    follower.followRunningMaximum(live_, places, lookups_->runningMaxEnd);
    visited_ = follower.visited();
    remember(moved);
}

EntryTimes DragLookups::shownTimes(std::size_t place) const {
    const auto found = std::lower_bound(shown_.begin(), shown_.end(), place);
    if (found != shown_.end() && *found == place)
        return shownTimes_[static_cast<std::size_t>(found - shown_.begin())];
    return EntryTimes::of(press_.entries()[place]);
}

void DragLookups::remember(std::span<const std::size_t> moved) {
    shown_.assign(moved.begin(), moved.end());
    shownTimes_.clear();
    for (const std::size_t place : shown_)
        shownTimes_.push_back(EntryTimes::of(live_[place]));
}

} // namespace Shotmark
