/*
 * Repairs two lookups after some places of a list changed, without walking the whole list.
 * Unchanged subtitles are found through the spans of the earlier list, whose values still hold for
 * them; changed ones are compared directly at their present times. For the half rows, the
 * neighbours at both the old and the new times are gathered first, and each is then decided
 * afresh. The running maximum is rewritten from each changed place until it agrees with the stored
 * one.
 */
#include "Shotmark/timeline/LookupsFollower.h"

#include "Shotmark/document/SharedEntries.h"
#include "Shotmark/timeline/DragEntries.h"

#include <algorithm>
#include <limits>

namespace Shotmark {

namespace {

// As the half rows are found for the whole list: both lie over each other for some time.
bool overlap(EntryTimes a, EntryTimes b) {
    // Blocks that only touch do not overlap: 1 to 2 and 2 to 3 stay apart.
    return b.start < a.end && b.end > a.start;
}

bool holds(const std::vector<std::size_t>& places, std::size_t place) {
    return std::binary_search(places.begin(), places.end(), place);
}

} // namespace

bool LookupsFollower::anyStillOverlapping(EntryTimes times, bool topPlaced,
                                          const std::vector<std::size_t>& places,
                                          const std::function<bool(std::size_t)>& visit) {
    bool found = false;
    const std::size_t startsBefore = spans_.firstStartingAtOrAfter(times.end, 0);
    spans_.forEachEndingAfter(0, startsBefore, times.start, [&](std::size_t other) {
        ++visited_;
        // Once `visit` has returned true the remaining candidates are skipped but still counted.
        // Changed places are skipped because `before_` may hold outdated times or groups for them.
        if (found || before_[other].isTopPlaced() == topPlaced || holds(places, other)) return;
        if (overlap(times, EntryTimes::of(before_[other]))) found = visit(other);
    });
    return found;
}

template <class List>
bool LookupsFollower::isSplit(const List& now, std::size_t place, const std::vector<std::size_t>& places) {
    const SubtitleEntry& entry = now[place];
    const EntryTimes times = EntryTimes::of(entry);
    // The changed places are tested here by their values in `now`, as the search through `before_`
    // below leaves them out.
    for (const std::size_t other : places) {
        ++visited_;
        if (other != place && now[other].isTopPlaced() != entry.isTopPlaced() &&
            overlap(times, EntryTimes::of(now[other])))
            return true;
    }
    return anyStillOverlapping(times, entry.isTopPlaced(), places, [](std::size_t) { return true; });
}

template <class List>
std::vector<std::size_t>
LookupsFollower::followSplits(const List& now, const std::vector<std::size_t>& places,
                              const EarlierOf& earlier, SharedBlocks<std::uint8_t>& split) {
    std::vector<std::size_t> reached = places;
    const auto reach = [&reached](std::size_t other) {
        reached.push_back(other);
        // Returning false keeps the search going, so every overlapping neighbour is gathered, not
        // just the first.
        return false;
    };
    for (const std::size_t place : places) {
        const Earlier was = earlier(place);
        // The old times find the neighbours that may have lost their overlap, the new times on the
        // next line those that may have gained one.
        anyStillOverlapping(was.times, was.topPlaced, places, reach);
        anyStillOverlapping(EntryTimes::of(now[place]), now[place].isTopPlaced(), places, reach);
    }
    // A neighbour can be reached from several places; sorting and removing duplicates decides it
    // once and keeps the result ascending.
    std::sort(reached.begin(), reached.end());
    reached.erase(std::unique(reached.begin(), reached.end()), reached.end());
    std::vector<std::size_t> changed;
    for (const std::size_t place : reached) {
        // Being reached does not settle the state: a neighbour that one subtitle left may still
        // overlap another.
        const bool isNow = isSplit(now, place, places);
        if (isNow == (split[place] != 0)) continue;
        split.writable(place) = isNow ? 1 : 0;
        changed.push_back(place);
    }
    return changed;
}

template <class List>
void LookupsFollower::followRunningMaximum(const List& now, const std::vector<std::size_t>& places,
                                           SharedBlocks<double>& ends) {
    if (places.empty()) return;
    auto next = places.begin();
    std::size_t i = *next;
    // The maximum before the first changed place is still right, so the walk can start from it.
    // With ends 5, 9, 7, 12 the stored maxima are 5, 9, 9, 12; if the second end drops to 6, the
    // walk writes 6 and 7, then meets 12 and stops.
    double maximum = i > 0 ? ends[i - 1] : -std::numeric_limits<double>::infinity();
    while (i < now.size()) {
        const double value = std::max(maximum, now[i].timeEnd);
        if (next != places.end() && *next == i) {
            ++next;
        } else if (value == ends[i]) {
            // An unchanged place whose maximum matches the stored one leaves everything up to the
            // next changed place right, so the walk jumps there. That place lies after an earlier
            // one, so `i - 1` is valid.
            if (next == places.end()) break;
            i = *next;
            maximum = ends[i - 1];
            continue;
        }
        ++visited_;
        ends.writable(i) = maximum = value;
        ++i;
    }
}

// The template bodies live in this source file, so each list type used elsewhere must be
// instantiated here or linking fails.
template std::vector<std::size_t> LookupsFollower::followSplits(const DragEntries&,
                                                                const std::vector<std::size_t>&,
                                                                const EarlierOf&,
                                                                SharedBlocks<std::uint8_t>&);
template std::vector<std::size_t> LookupsFollower::followSplits(const SharedEntries&,
                                                                const std::vector<std::size_t>&,
                                                                const EarlierOf&,
                                                                SharedBlocks<std::uint8_t>&);
template void LookupsFollower::followRunningMaximum(const DragEntries&, const std::vector<std::size_t>&,
                                                    SharedBlocks<double>&);
template void LookupsFollower::followRunningMaximum(const SharedEntries&, const std::vector<std::size_t>&,
                                                    SharedBlocks<double>&);

} // namespace Shotmark
