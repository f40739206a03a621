/*
 * Moves a block of dragged subtitles by one common offset, either stopping at the neighbours or
 * pushing them along. Both engines turn the surroundings into a range of offsets, clamp the wanted
 * offset into it, let snapOffset shift it onto a target, write it with applyOffset and leave the
 * final times to landAndShow. The cascade also collects the unlocked subtitles on each side,
 * reserves room for them in the range and pushes them clear before landing. The engines add to the
 * times they find, so a live list must be back at its press times before each run.
 */
#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineRow.h"

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

using Chain = TimelineDragState::Chain;

// The unlocked subtitles of the dragged rows on one side of the block, up to the first locked one.
template <class Step>
Chain collectChain(const DragEntries& entries, const TimelineDragState::IDs& ids,
                   const std::set<TimelineRow>& rows, std::optional<std::size_t> start, Step step) {
    // totalLength leaves the gaps out, because cascadeMove adds them from the member count.
    Chain chain;
    for (auto j = start; j; j = step(*j)) {
        const auto& entry = entries[*j];
        // The row is tested before the lock, so a locked subtitle in a row that is not dragged
        // never becomes the wall.
        if (ids.contains(entry.id) || !rows.contains(timelineRow(entry))) continue;
        if (entry.isCascadeLocked) {
            chain.wall = *j;
            break;
        }
        chain.members.push_back(*j);
        chain.totalLength += entry.timeEnd - entry.timeStart;
    }
    return chain;
}

} // namespace

// A limit that the starting value already breaks is pulled back to that value. From 0, a limit of
// -1.5 gives lo = -1.5, while 0.2, set by a neighbour already too close, gives lo = 0: the block
// may not go further left, but is not thrown right either.
void TimelineDragState::Limits::atLeast(double limit) {
    lo = std::max(lo, std::min(limit, from));
}

// The mirror of atLeast. As long as only these two set the bounds, lo <= from <= hi holds and the
// range is never empty.
void TimelineDragState::Limits::atMost(double limit) {
    hi = std::min(hi, std::max(limit, from));
}

double TimelineDragState::Limits::clamp(double value) const {
    // The lower bound is applied last and wins if the two cross, which can happen where
    // cascadeMove writes them directly. std::clamp would be undefined there.
    return std::max(lo, std::min(value, hi));
}

void TimelineDragState::moveBlocks(const IDs& ids, DragEntries& entries, double delta, double mediaEnd) {
    const auto positions = draggedPositions(ids, entries);
    if (positions.empty() || !std::isfinite(delta)) return;
    const double g = gap();
    // Limits are kept as offsets, not times, so those of different subtitles combine into one
    // range for the whole block.
    Limits limits(0.0);
    for (const std::size_t i : positions) {
        const double s = entries[i].timeStart;
        const double e = entries[i].timeEnd;
        limits.atLeast(-s);
        limits.atMost(mediaEnd - e);
        // A neighbour that is dragged too moves along and sets no limit. With a start at 10, a
        // previous end at 9 and a gap of 0.08, the limit is 9 + 0.08 - 10 = -0.92.
        if (const auto previous = previousNeighbour(entries, i);
            previous && !ids.contains(entries[*previous].id))
            limits.atLeast(entries[*previous].timeEnd + g - s);
        if (const auto next = nextNeighbour(entries, i); next && !ids.contains(entries[*next].id))
            limits.atMost(entries[*next].timeStart - g - e);
    }
    const auto [first, last] = std::minmax_element(positions.begin(), positions.end());
    // Snapping starts from an offset that is already allowed, and snapOffset clamps again after
    // shifting it.
    const double offset = snapOffset(limits.clamp(delta), limits, entries, *first, *last);
    VisualTimes smoothTimes;
    applyOffset(positions, entries, offset, smoothTimes);
    landAndShow(positions, entries, mediaEnd, std::move(smoothTimes));
}

void TimelineDragState::cascadeMoveBlocks(const IDs& ids, DragEntries& entries, double delta,
                                          double mediaEnd) {
    // With no cache passed, the chains are found in the given list, and those of a drag under way
    // are neither used nor replaced.
    cascadeMove(ids, entries, delta, mediaEnd, nullptr);
}

// `positions` must be ascending and not empty: the two walks start just outside its first and last
// place.
TimelineDragState::Chains TimelineDragState::chainsOf(const IDs& ids, const DragEntries& entries,
                                                      const std::vector<std::size_t>& positions) const {
    std::set<TimelineRow> rows;
    for (const std::size_t i : positions)
        rows.insert(timelineRow(entries[i]));
    const auto before = [](std::size_t j) {
        return j > 0 ? std::optional<std::size_t>(j - 1) : std::nullopt;
    };
    const auto after = [&](std::size_t j) {
        return j + 1 < entries.size() ? std::optional<std::size_t>(j + 1) : std::nullopt;
    };
    return {collectChain(entries, ids, rows, before(positions.front()), before),
            collectChain(entries, ids, rows, after(positions.back()), after)};
}

void TimelineDragState::cascadeMove(const IDs& ids, DragEntries& entries, double delta, double mediaEnd,
                                    std::optional<Chains>* known) {
    auto positions = draggedPositions(ids, entries);
    if (positions.empty() || !std::isfinite(delta)) return;
    std::sort(positions.begin(), positions.end());
    const std::size_t first = positions.front();
    const std::size_t last = positions.back();
    std::optional<Chains> found;
    // Through this reference the first search fills the caller's cache, and later updates reuse
    // it.
    std::optional<Chains>& chains = known != nullptr ? *known : found;
    if (!chains) chains = chainsOf(ids, entries, positions);
    const Chain& left = chains->left;
    const Chain& right = chains->right;

    // The offsets at which a chain lies packed against its wall (or 0, or the media end).
    const double g = gap();
    // Without a wall a chain may start right at 0, or end right at the media end; the extra g
    // cancels the gap counted below for the wall.
    const double leftLimit = left.wall ? entries[*left.wall].timeEnd : -g;
    const double rightLimit = right.wall ? entries[*right.wall].timeStart : mediaEnd + g;
    // A chain that cannot fit against its wall sets its limit all the same, and the lower one wins:
    // the block gives way rather than pack a chain into its wall.
    Limits limits(0.0);
    // Two members of 3 s in total, a gap of 0.1, no wall and a block start at 10 give -0.1 + 3 +
    // 0.3 - 10 = -6.8. The block can then start at 3.2, after 3 s of subtitles and two gaps.
    limits.lo = leftLimit + left.totalLength + g * static_cast<double>(left.members.size() + 1) -
                entries[first].timeStart;
    limits.hi = rightLimit - g * static_cast<double>(right.members.size() + 1) - right.totalLength -
                entries[last].timeEnd;
    // Unselected subtitles lying between the dragged ones are not pushed: they hold the block as in a
    // plain move instead of being run over.
    for (const std::size_t i : positions) {
        // Only neighbours strictly between the first and last dragged places count here; the
        // chains deal with those outside.
        const auto previous = previousNeighbour(entries, i);
        if (previous && *previous > first && !ids.contains(entries[*previous].id))
            limits.lo = std::max(limits.lo, entries[*previous].timeEnd + g - entries[i].timeStart);
        const auto next = nextNeighbour(entries, i);
        if (next && *next < last && !ids.contains(entries[*next].id))
            limits.hi = std::min(limits.hi, entries[*next].timeStart - g - entries[i].timeEnd);
    }

    const double offset = snapOffset(limits.clamp(delta), limits, entries, first, last);
    VisualTimes smoothTimes;
    applyOffset(positions, entries, offset, smoothTimes);
    const FrameGrid grid = frames();
    // The block goes onto frames before the chains are measured against its edges. Its length is
    // rounded on its own, so the frame count does not vary with the offset: at 25 fps, 1.01 to
    // 2.025 becomes 1.00 to 2.00, while rounding the end alone would give 2.04.
    if (ataaLock_) {
        for (const std::size_t i : positions) {
            auto& entry = entries.edit(i);
            const double start = grid.nearest(entry.timeStart);
            entry.timeEnd = start + grid.nearest(entry.timeEnd - entry.timeStart);
            entry.timeStart = start;
        }
    }
    // recomputeLiveEntries has already cleared this for a live drag, but cascadeMoveBlocks gets
    // here without it.
    pushedPlaces_.clear();
    pushChains(entries, left.members, right.members, first, last, pushedPlaces_);
    landAndShow(positions, entries, mediaEnd, std::move(smoothTimes));
}

void TimelineDragState::pushChains(DragEntries& entries, const std::vector<std::size_t>& leftChain,
                                   const std::vector<std::size_t>& rightChain, std::size_t first,
                                   std::size_t last, std::vector<std::size_t>& pushed) const {
    // Pushed subtitles land on whole frames and keep their length in frames, with or without the lock.
    const FrameGrid grid = frames();
    const double gapFrames = ataaLock_ ? static_cast<double>(profile_.minGapFrames) : 0.0;
    double previous = entries[last].timeEnd;
    for (const std::size_t j : rightChain) {
        const auto& entry = entries[j];
        // At 25 fps with a gap of 2 frames, a block ending at 4.00 (frame 100) gives frame 102, or
        // 4.08. A subtitle at 4.02 to 5.02 moves to 4.08 to 5.08 and keeps its 25 frames; one
        // starting at 4.10 stays.
        const double frame = grid.frameAtOrAfter(previous) + gapFrames;
        if (entry.timeStart < grid.timeOfFrame(frame)) {
            const double length = grid.nearestFrame(entry.timeEnd - entry.timeStart);
            auto& pushedEntry = entries.edit(j);
            pushedEntry.timeStart = grid.timeOfFrame(frame);
            pushedEntry.timeEnd = grid.timeOfFrame(frame + length);
            pushed.push_back(j);
        }
        // Read again from the list, so a pushed subtitle passes on its new end. The walk goes on
        // past one that stayed, since a later pair may still be too close.
        previous = entries[j].timeEnd;
    }
    previous = entries[first].timeStart;
    for (const std::size_t j : leftChain) {
        const auto& entry = entries[j];
        // The same walk leftwards, measured from starts: a block starting at 4.00 gives frame 98,
        // so a subtitle at 3.00 to 4.00 moves to 2.92 to 3.92.
        const double frame = grid.frameAtOrBefore(previous) - gapFrames;
        if (entry.timeEnd > grid.timeOfFrame(frame)) {
            // Lengths rounded to whole frames can pack the chain a frame past 0; nothing starts there.
            const double length = grid.nearestFrame(entry.timeEnd - entry.timeStart);
            auto& pushedEntry = entries.edit(j);
            pushedEntry.timeEnd = std::max(grid.timeOfFrame(frame), 0.0);
            pushedEntry.timeStart = std::max(grid.timeOfFrame(frame - length), 0.0);
            pushed.push_back(j);
        }
        previous = entries[j].timeStart;
    }
}

double TimelineDragState::snapOffset(double offset, const Limits& limits, const DragEntries& entries,
                                     std::size_t first, std::size_t last) {
    if (snapEnabled_ && !cutPoints_.empty()) {
        const auto trySnap = [&](double edge, bool isEndEdge) -> std::optional<double> {
            const double snapped = snapTime(edge, isEndEdge);
            // snapTime returns the edge unchanged when no target is near, which lets the caller
            // try the other edge.
            if (snapped == edge) return std::nullopt;
            setSnappedTime(snapped);
            // The edge's shift carries over to the offset: with an offset of 1.95, an edge at 9.95
            // snapped to 10.00 gives 2.00.
            return limits.clamp(offset + (snapped - edge));
        };
        // With snapBoth the start has priority; the end is tried only if the start finds no
        // target.
        if (snapMode_ != SnapMode::snapOut) {
            if (const auto snapped = trySnap(entries[first].timeStart + offset, false)) return *snapped;
        }
        if (snapMode_ != SnapMode::snapIn) {
            if (const auto snapped = trySnap(entries[last].timeEnd + offset, true)) return *snapped;
        }
    }
    // Clears the target of an earlier update, so that noteSnapForHaptics sees the block leave it.
    setSnappedTime(std::nullopt);
    return offset;
}

void TimelineDragState::applyOffset(const std::vector<std::size_t>& positions, DragEntries& entries,
                                    double offset, VisualTimes& smoothTimes) const {
    for (const std::size_t i : positions) {
        auto& entry = entries.edit(i);
        entry.timeStart += offset;
        entry.timeEnd += offset;
        // Keeps the times before any rounding to frames, which landAndShow needs for drawing the
        // block.
        smoothTimes[entry.id] = {entry.timeStart, entry.timeEnd};
    }
}

} // namespace Shotmark
