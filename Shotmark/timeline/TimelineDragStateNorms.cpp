/*
 * Decides where dragged subtitle times come to rest: snapped to cuts and other subtitles' edges,
 * and landed on whole frames within the profile's norms. landAndShow first has quantizeToFrames
 * settle the entries, then derives the times to draw from what landed. For each subtitle,
 * surroundingsOf reads the neighbours, repairedOnFrames proposes times and keepsTheRules compares
 * them with the engine's place. Landing on frames depends on ataaLock_; with it off, the placed
 * times stand.
 */
#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineRow.h"

#include "Platform/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Shotmark {

namespace {

// Durations are compared to half a millisecond and distances to a nanosecond, so that times computed
// from frames count as equal to the limits they were computed for.
constexpr double durationMargin = 0.0005;
constexpr double distanceNoise = 1e-9;

// Only the first two lines count towards the reading time; an entry without lines gives 0.
std::size_t readingCharacters(const SubtitleEntry& entry) {
    std::size_t count = 0;
    for (std::size_t line = 0; line < 2 && line < entry.lines.size(); ++line)
        count += Platform::Text::graphemeCount(entry.lines[line]);
    return count;
}

} // namespace

// Built on first use and then kept, so the cached targets have to be dropped whenever cutPoints_
// changes.
const SortedCutPoints& TimelineDragState::cutTargets() const {
    if (!cutTargets_) cutTargets_.emplace(cutPoints_);
    return *cutTargets_;
}

// Finds the closest subtitle edge on either side of time, leaving out the dragged subtitles so
// that they cannot snap to their own edges. An edge exactly at time counts as after. Without a
// press both sides stay empty.
SortedCutPoints::Around TimelineDragState::edgesAround(double time, double reach) const {
    SortedCutPoints::Around around;
    if (!press_) return around;
    const auto consider = [&](double edge) {
        if (!std::isfinite(edge) || std::abs(edge - time) > reach) return;
        if (edge < time && (!around.before || edge > *around.before)) around.before = edge;
        if (edge >= time && (!around.after || edge < *around.after)) around.after = edge;
    };
    const auto& entries = press_->entries();
    const auto& spans = press_->blockSpans();
    // The search takes places before this one, so the bound is stepped to the next double to keep
    // a subtitle starting exactly at time + reach.
    const std::size_t startsAfter = spans.firstStartingAtOrAfter(
        std::nextafter(time + reach, std::numeric_limits<double>::infinity()), 0);
    spans.forEachEndingAfter(0, startsAfter, time - reach, [&](std::size_t place) {
        if (dragIDs_.contains(entries[place].id)) return;
        consider(entries[place].timeStart);
        consider(entries[place].timeEnd);
    });
    return around;
}

// Cuts attract a start edge unless the mode is snapOut, and an end edge unless it is snapIn;
// subtitle edges attract both in either mode. With targets at 9.9 and 10.1 around 10.0 and a
// threshold of 0.2, the result is 10.1.
double TimelineDragState::snapTime(double time, bool isEndEdge) const {
    if (!snapEnabled_) return time;
    const bool cutsCount = isEndEdge ? snapMode_ != SnapMode::snapIn : snapMode_ != SnapMode::snapOut;
    std::optional<double> before;
    std::optional<double> after;
    const auto gather = [&](const SortedCutPoints::Around& around) {
        if (around.before && (!before || *around.before > *before)) before = around.before;
        if (around.after && (!after || *around.after < *after)) after = around.after;
    };
    if (cutsCount) gather(cutTargets().around(time));
    // Only an edge within the snap distance can be taken, so only those are looked for.
    gather(edgesAround(time, snapThreshold + 2 * distanceNoise));
    if (!before && !after) return time;

    // At equal distance the later target wins.
    const bool takeAfter = after && (!before || *after - time <= time - *before + distanceNoise);
    const double target = takeAfter ? *after : *before;
    // The edge search reaches slightly further than this test, so rounding there cannot lose a
    // target that would be accepted here.
    if (std::abs(target - time) > snapThreshold + distanceNoise) return time;
    return ataaLock_ ? frames().nearest(target) : target;
}

double TimelineDragState::minimumDuration(const SubtitleEntry& entry) const {
    return minimumDurationFor(entry, entry.timeEnd - entry.timeStart);
}

// At 25 fps with maxCPS 20, 30 characters need 1.5 s, which rounds up to frame 38, or 1.52 s. A
// length of 1.5 s is within half a frame of that and is held to 1.52; a length of 1.2 s is held
// only to the frame minimum.
double TimelineDragState::minimumDurationFor(const SubtitleEntry& entry, double length) const {
    const FrameGrid grid = frames();
    const double frameMinimum = static_cast<double>(profile_.minDurationFrames) / grid.fps();
    if (!ataaLock_) return frameMinimum;
    const auto characters = static_cast<double>(readingCharacters(entry));
    const double readingTime = characters >= 1 && profile_.maxCPS > 0 ? characters / profile_.maxCPS : 0.0;
    const double minimum = std::min(
        grid.timeOfFrame(grid.frameAtOrAfter(std::max(readingTime, frameMinimum))), profile_.maxDuration);
    // The reading time holds only a subtitle that already lasts that long (within half a frame).
    if (minimum <= length + 0.5 / grid.fps() + distanceNoise) return minimum;
    return frameMinimum;
}

// Moves only the end. Rounding to the nearest frame can fall short, hence the extra frame: at 25
// fps, start 1.00 and minimum 0.49 give 1.48, which is too short, so the end becomes 1.52.
void TimelineDragState::enforceMinimumDuration(double& start, double& end, double minimum) const {
    const double tolerance = minimum - durationMargin;
    if (end - start >= tolerance) return;
    const FrameGrid grid = frames();
    end = grid.nearest(start + minimum);
    if (end - start < tolerance) end += grid.frameDuration();
}

// Each subtitle lands at the norm's repair of it on whole frames, else merely on whole frames, else
// where the engine put it: the first of these that breaks no rule more than the engine's place does.
// Where the rules cannot all be met, a repair would push it into a neighbour or under its length.
void TimelineDragState::quantizeToFrames(const std::vector<std::size_t>& positions, DragEntries& entries,
                                         double mediaEnd) const {
    if (!ataaLock_) return;
    const FrameGrid grid = frames();
    for (const std::size_t i : positions) {
        if (i >= entries.size()) continue;
        const EntryTimes placed = EntryTimes::of(entries[i]);
        const EntryTimes rounded{grid.nearest(placed.start), grid.nearest(placed.end)};
        const double minimum = minimumDurationFor(entries[i], rounded.end - rounded.start);
        // Read from the entries as edited so far, so a subtitle handled later in positions sees
        // where its neighbours have already landed.
        const Surroundings around = surroundingsOf(i, entries, mediaEnd);
        EntryTimes landing = placed;
        for (const EntryTimes candidate : {repairedOnFrames(rounded, around, minimum), rounded}) {
            if (keepsTheRules(candidate, placed, around, minimum)) {
                landing = candidate;
                break;
            }
        }
        SubtitleEntry& entry = entries.edit(i);
        entry.timeStart = landing.start;
        entry.timeEnd = landing.end;
    }
}

TimelineDragState::Surroundings
TimelineDragState::surroundingsOf(std::size_t position, const DragEntries& entries, double mediaEnd) const {
    // The limit is never earlier than the last entry's end, so a list that already runs past the
    // media is not cut back. entries must not be empty.
    Surroundings around{std::nullopt, std::nullopt, std::max(mediaEnd, entries.back().timeEnd)};
    if (const auto previous = previousNeighbour(entries, position))
        around.previousEnd = entries[*previous].timeEnd;
    if (const auto next = nextNeighbour(entries, position)) around.nextStart = entries[*next].timeStart;
    return around;
}

// The repairs run in order: minimum length, maximum length, gap before, gap after. A later one can
// undo an earlier one, for instance by moving the start back towards the previous subtitle, so the
// result is only a proposal until keepsTheRules has passed it.
EntryTimes TimelineDragState::repairedOnFrames(EntryTimes times, const Surroundings& around,
                                               double minimum) const {
    const FrameGrid grid = frames();
    const double frame = grid.frameDuration();
    const auto gapFrames = static_cast<double>(profile_.minGapFrames);
    const double longest = profile_.maxDuration + durationMargin;
    const double tolerance = minimum - durationMargin;
    double start = times.start;
    double end = times.end;
    enforceMinimumDuration(start, end, minimum);
    if (autoFit_ && times.end - times.start > longest) {
        end = grid.nearest(start + profile_.maxDuration);
        if (end - start > longest) end -= frame;
    }
    if (around.previousEnd) {
        // Rounded up so that the gap is counted in whole frames after the neighbour. At 25 fps a
        // previous end of 2.01 becomes frame 51, and a gap of 2 puts the start on frame 53, or
        // 2.12. Half a frame of slack absorbs rounding.
        const double previousEnd = grid.frameAtOrAfter(*around.previousEnd);
        if (grid.nearestFrame(start) - previousEnd < gapFrames - 0.5) {
            start = grid.timeOfFrame(previousEnd + gapFrames);
            enforceMinimumDuration(start, end, minimum);
        }
    }
    if (around.nextStart) {
        const double nextStart = grid.frameAtOrBefore(*around.nextStart);
        if (nextStart - grid.nearestFrame(end) < gapFrames - 0.5) {
            end = grid.timeOfFrame(nextStart - gapFrames);
            // The end is now fixed by the next subtitle, so missing length is taken from the
            // start, with one more frame if rounding left it short.
            if (end - start < tolerance) start = grid.nearest(end - minimum);
            if (end - start < tolerance) start -= frame;
        }
    }
    // NaN is tested first because std::max(start, 0.0) would return it unchanged.
    start = std::isnan(start) ? 0.0 : std::max(start, 0.0);
    return {start, std::min(end, around.latestEnd)};
}

// Measures how far each rule is missed and rejects the candidate if any miss exceeds the engine's
// by more than durationMargin. If the engine's place already intrudes on a gap by 0.1 s, a
// candidate intruding by 0.1 passes and one intruding by 0.12 fails.
bool TimelineDragState::keepsTheRules(EntryTimes candidate, EntryTimes placed, const Surroundings& around,
                                      double minimum) const {
    const double g = gap();
    const auto shortfalls = [&](EntryTimes times) {
        const double length = times.end - times.start;
        const double earliest = around.previousEnd ? *around.previousEnd + g : 0.0;
        const double latest = around.nextStart ? *around.nextStart - g : around.latestEnd;
        return std::array{std::max(0.0, earliest - times.start), std::max(0.0, times.end - latest),
                          std::max(0.0, minimum - length),
                          autoFit_ ? std::max(0.0, length - profile_.maxDuration) : 0.0};
    };
    const auto landed = shortfalls(candidate);
    const auto engine = shortfalls(placed);
    for (std::size_t rule = 0; rule < landed.size(); ++rule)
        if (!(landed[rule] <= engine[rule] + durationMargin)) return false;
    return true;
}

// Quantizing has to come first, because the drawn times are chosen by comparing the smooth ones
// with the landed ones.
void TimelineDragState::landAndShow(const std::vector<std::size_t>& positions, DragEntries& entries,
                                    double mediaEnd, VisualTimes smoothTimes) {
    quantizeToFrames(positions, entries, mediaEnd);
    for (const std::size_t i : positions) {
        if (i >= entries.size()) continue;
        const auto smooth = smoothTimes.find(entries[i].id);
        if (smooth == smoothTimes.end()) continue;
        smooth->second = {shownTime(smooth->second.start, entries[i].timeStart),
                          shownTime(smooth->second.end, entries[i].timeEnd)};
    }
    setVisualDragTimes(std::move(smoothTimes));
}

// The smooth time is drawn only while it rounds to the landed frame. At 25 fps, 1.01 is shown as
// it is when the edge landed on 1.00, but gives way to 1.04 when the edge landed there.
double TimelineDragState::shownTime(double smooth, double landed) const {
    return ataaLock_ && frames().nearest(smooth) == landed ? smooth : landed;
}

} // namespace Shotmark
