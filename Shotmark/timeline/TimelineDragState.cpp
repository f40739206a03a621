/*
 * Carries one lane gesture from press to release and keeps the switches that steer it. beginPress
 * settles which unlocked subtitles are dragged and keeps the snapshot. Each updateDrag puts the
 * live list back to that snapshot's times, runs one move or resize engine on it and signals a real
 * change; endDrag collects the changed subtitles and resets. Translations therefore count from the
 * press, not from the previous update. During a drag, dragIndices_ and movedPlaces_ hold places in
 * the snapshot's list, so they are replaced together with it.
 */
#include "Shotmark/timeline/TimelineDragState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Shotmark {

// The three services are held by reference and must outlive this object.
TimelineDragState::TimelineDragState(SnapHapticPerformer& haptics, Platform::Defaults& defaults,
                                     Platform::Clock& clock)
    : haptics_(haptics), defaults_(defaults), clock_(clock) {}

std::optional<TimelineDragState::SnapMode> TimelineDragState::snapModeFromRawValue(std::int64_t rawValue) {
    // The range is tested before the cast because snapOffset only tests for inequality: a stored 7
    // would pass both of its tests and act like snapBoth.
    if (rawValue < 0 || rawValue > 2) return std::nullopt;
    return static_cast<SnapMode>(rawValue);
}

// Moves nothing by itself: a drag under way picks up the new value on its next update, since gap()
// and the cascade read the switch each time.
void TimelineDragState::setAtaaLock(bool on) {
    assign(ataaLock_, on, Field::ataaLock);
}
void TimelineDragState::setAutoFit(bool on) {
    assign(autoFit_, on, Field::autoFit);
}
void TimelineDragState::setCascadeMode(bool on) {
    assign(cascadeMode_, on, Field::cascadeMode);
}
void TimelineDragState::setIsFreeBurnMode(bool on) {
    assign(isFreeBurnMode_, on, Field::isFreeBurnMode);
}
void TimelineDragState::setSnapEnabled(bool on) {
    assign(snapEnabled_, on, Field::snapEnabled);
}
void TimelineDragState::setSnapMode(SnapMode mode) {
    assign(snapMode_, mode, Field::snapMode);
}
void TimelineDragState::setProfile(ATAAProfile profile) {
    assign(profile_, std::move(profile), Field::profile);
}

void TimelineDragState::setCutPoints(std::vector<double> cutPoints) {
    if (cutPoints == cutPoints_) return;
    cutPoints_ = std::move(cutPoints);
    // Dropped before the signal goes out, so a listener that asks for the targets does not get
    // those of the old points.
    cutTargets_.reset();
    changed_.emit(Field::cutPoints);
}

void TimelineDragState::setDragIDs(IDs ids) {
    // Cleared even when the ids stay the same, because chains also depend on the list they were
    // found in.
    dragChains_.reset();
    assign(dragIDs_, std::move(ids), Field::dragIDs);
}

// A switch missing from the saved state keeps its present value.
void TimelineDragState::applyViewState(const ViewStateData& viewState) {
    if (viewState.snapEnabled) setSnapEnabled(*viewState.snapEnabled);
    if (viewState.cascadeMode) setCascadeMode(*viewState.cascadeMode);
    if (viewState.snapMode) {
        if (const auto mode = snapModeFromRawValue(*viewState.snapMode)) setSnapMode(*mode);
    }
    if (viewState.ataaLock) setAtaaLock(*viewState.ataaLock);
}

double TimelineDragState::gap() const {
    // Frames become seconds at the profile's rate: 2 frames at 25 fps give 2 / 25 = 0.08 s.
    return ataaLock_ ? static_cast<double>(profile_.minGapFrames) / frames().fps() : 0.0;
}

std::vector<std::size_t> TimelineDragState::draggedPositions(const IDs& ids,
                                                             const DragEntries& entries) const {
    std::vector<std::size_t> positions;
    // During a drag the press found them; what it did not find is not in the list.
    if (liveEntries_ || !dragIndices_.empty()) {
        // `ids` is not consulted here; the bounds test covers a list shorter than the one that was
        // pressed.
        for (const std::size_t i : dragIndices_) {
            if (i < entries.size()) positions.push_back(i);
        }
        return positions;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (ids.contains(entries[i].id)) positions.push_back(i);
    }
    return positions;
}

void TimelineDragState::beginPress(const HitResult& hit, const TimelineSnapshot& data, const IDs& selectedIDs,
                                   LanePoint location) {
    // The last snap, the last tap time and the sticky edge are wiped here and not in resetDrag, so
    // a press starts without them, even one on an empty spot.
    setLastSnappedCutTime(std::nullopt);
    setLastHapticWallTime(0.0);
    setResizeSnapLock(std::nullopt);

    if (hit.kind == HitResult::Kind::empty) return;
    const auto& entries = data.entries();
    const auto isLocked = [&](Platform::Uuid id) {
        // An id that is not in the list counts as unlocked; the begin methods then have no place
        // for it.
        const auto position = entries.indexOf(id);
        return position && entries[*position].isCascadeLocked;
    };

    if (hit.kind != HitResult::Kind::body) {
        if (!isLocked(hit.id)) beginHandlePress(hit, entries.indexOf(hit.id), data);
        return;
    }
    // A locked body still starts a press, with nothing to drag: endDrag can report the click,
    // while a move leaves the list alone.
    IDs dragged;
    if (!isLocked(hit.id)) {
        // Pressing one of several selected blocks drags the selection; pressing a block outside it
        // drags that block alone.
        const bool dragsSelection = selectedIDs.contains(hit.id) && selectedIDs.size() >= 2;
        for (const auto& id : dragsSelection ? selectedIDs : IDs{hit.id}) {
            if (!isLocked(id)) dragged.insert(id);
        }
    }
    beginBodyPress(hit.id, std::move(dragged), data, location);
}

// The dragged places come from the snapshot's index: a press looks at the dragged subtitles only.
void TimelineDragState::beginBodyPress(Platform::Uuid id, IDs dragged, const TimelineSnapshot& data,
                                       LanePoint location) {
    const auto& entries = data.entries();
    std::vector<std::size_t> indices;
    for (const auto& draggedID : dragged)
        if (const auto place = entries.indexOf(draggedID)) indices.push_back(*place);
    // The set is not in list order. Sorting makes the places ascending, and the origin times below
    // follow them one for one.
    std::sort(indices.begin(), indices.end());
    std::vector<EntryTimes> originTimes;
    originTimes.reserve(indices.size());
    for (const std::size_t place : indices)
        originTimes.push_back({entries[place].timeStart, entries[place].timeEnd});
    setDragIDs(std::move(dragged));
    setDragIndices(std::move(indices));
    setDragOriginTimes(std::move(originTimes));
    setPhase(DragPhase::Pressing{id, location});
    startLiveEntries(data);
}

// A handle skips the Pressing phase and so has no slop. The phase keeps the edge's time at the
// press, to which each update adds the whole translation.
void TimelineDragState::beginHandlePress(const HitResult& hit, std::optional<std::size_t> position,
                                         const TimelineSnapshot& data) {
    const auto& entries = data.entries();
    setDragIDs({hit.id});
    setDragIndices(position ? std::vector<std::size_t>{*position} : std::vector<std::size_t>{});
    if (hit.kind == HitResult::Kind::leftHandle)
        setPhase(DragPhase::ResizingLeft{hit.id, position ? entries[*position].timeStart : 0.0});
    else
        setPhase(DragPhase::ResizingRight{hit.id, position ? entries[*position].timeEnd : 0.0});
    startLiveEntries(data);
}

void TimelineDragState::startLiveEntries(const TimelineSnapshot& data) {
    // press_ must be in place before the first update, which compares against it; movedPlaces_
    // starts empty because nothing has moved in the new list.
    press_ = data;
    dragChains_.reset();
    movedPlaces_.clear();
    liveEntries_.emplace(data.entries().shared());
    changed_.emit(Field::liveEntries);
}

void TimelineDragState::updateDrag(LaneSize translation, LanePoint location, double mediaEnd,
                                   double pixelsPerSecond) {
    if (const auto* pressing = phase_.get<DragPhase::Pressing>()) {
        // Leaving the slop only changes the phase; the block itself moves from the next update on.
        // With a press at x = 100, 103 is still a click and 104 starts a move.
        if (std::abs(location.x - pressing->location.x) <= pressSlop &&
            std::abs(location.y - pressing->location.y) <= pressSlop)
            return;
        setPhase(DragPhase::MovingBlock{pressing->id, 0.0});
        return;
    }
    // A scale that is not a positive number would turn the translation into an infinite offset.
    if (!(pixelsPerSecond > 0.0) || !std::isfinite(pixelsPerSecond) || !std::isfinite(translation.width))
        return;
    if (!liveEntries_) return;
    const double shift = translation.width / pixelsPerSecond;
    // NaN compares false with everything, so limits built on it would depend on argument order;
    // infinity means no end.
    if (std::isnan(mediaEnd)) mediaEnd = std::numeric_limits<double>::infinity();

    if (phase_.is<DragPhase::MovingBlock>()) {
        recomputeLiveEntries([&](DragEntries& list) {
            // The mode is read on every update, so it can be switched in mid drag: the next update
            // starts from the press's times with the other engine.
            if (cascadeMode_)
                cascadeMove(dragIDs_, list, shift, mediaEnd, &dragChains_);
            else
                moveBlocks(dragIDs_, list, shift, mediaEnd);
        });
    } else if (shift == 0.0 &&
               (phase_.is<DragPhase::ResizingLeft>() || phase_.is<DragPhase::ResizingRight>())) {
        // An edge pressed and not moved changes nothing, not even where its limits cross (a subtitle
        // shorter than the minimum duration would otherwise be lengthened by a click).
        setVisualDragTimes({});
        // The empty engine still has an effect: recomputeLiveEntries first puts an edge moved
        // earlier back to its press time.
        recomputeLiveEntries([](DragEntries&) {});
    } else if (const auto* left = phase_.get<DragPhase::ResizingLeft>()) {
        const auto id = left->id;
        const double newIn = left->originalIn + shift;
        recomputeLiveEntries([&](DragEntries& list) { resizeLeft(id, list, newIn, mediaEnd); });
    } else if (const auto* right = phase_.get<DragPhase::ResizingRight>()) {
        const auto id = right->id;
        const double newOut = right->originalOut + shift;
        recomputeLiveEntries([&](DragEntries& list) { resizeRight(id, list, newOut, mediaEnd); });
    } else {
        return;
    }
    noteSnapForHaptics();
}

void TimelineDragState::recomputeLiveEntries(const std::function<void(DragEntries&)>& engine) {
    DragEntries& list = *liveEntries_;
    // The places moved last time are saved with their times for the comparison below, then
    // restored. Without the restore, each engine run would add its offset to the previous one.
    const std::vector<std::size_t> before = std::move(movedPlaces_);
    timesBeforeUpdate_.clear();
    for (const std::size_t place : before) {
        timesBeforeUpdate_.push_back({list[place].timeStart, list[place].timeEnd});
        list.restoreTimes(place);
    }
    // A plain move does not touch this list, so places left by a cascade would still count as
    // moved after a switch of mode.
    pushedPlaces_.clear();
    engine(list);
    movedPlaces_ = placesMovedByEngine(list.size());
    const auto movedFrom = [&](std::size_t place, EntryTimes times) {
        return list[place].timeStart != times.start || list[place].timeEnd != times.end;
    };
    const auto& press = *press_;
    bool changed = false;
    // A place moved last time is compared with the times it had then.
    for (std::size_t k = 0; k < before.size() && !changed; ++k)
        changed = movedFrom(before[k], timesBeforeUpdate_[k]);
    // A place that joins only now stood at its press times until this update, so it is compared
    // with those. The binary search relies on placesMovedByEngine returning ascending places.
    for (const std::size_t place : movedPlaces_) {
        if (changed) break;
        if (!std::binary_search(before.begin(), before.end(), place))
            changed = movedFrom(place, {press.entries()[place].timeStart, press.entries()[place].timeEnd});
    }
    if (changed) changed_.emit(Field::liveEntries);
}

std::vector<std::size_t> TimelineDragState::placesMovedByEngine(std::size_t size) const {
    std::vector<std::size_t> places;
    places.reserve(dragIndices_.size() + pushedPlaces_.size());
    for (const std::size_t place : dragIndices_)
        if (place < size) places.push_back(place);
    places.insert(places.end(), pushedPlaces_.begin(), pushedPlaces_.end());
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

// Asks for one tap per target reached. Going from no target to 2.0 taps and staying there is
// silent; leaving is recorded without a tap, so a return to 2.0 taps again.
void TimelineDragState::noteSnapForHaptics() {
    if (snappedTime_ == lastSnappedCutTime_) return;
    if (snappedTime_) playSnapHaptic(0.0);
    setLastSnappedCutTime(snappedTime_);
}

// A press that stayed within the slop gives the pressed id. Any other drag gives changes, with
// empty lists if nothing changed; without a drag both stay unset.
TimelineDragState::DragResult TimelineDragState::endDrag() {
    DragResult result;
    if (const auto* pressing = phase_.get<DragPhase::Pressing>()) {
        result.pressedID = pressing->id;
    } else if (!phase_.is<DragPhase::Idle>() && liveEntries_) {
        Changes changes;
        for (const std::size_t place : liveEntries_->changedPlaces()) {
            changes.before.push_back(press_->entries()[place]);
            changes.after.push_back((*liveEntries_)[place]);
        }
        result.changes = std::move(changes);
    }
    // This comes last because it drops both lists read above.
    resetDrag();
    return result;
}

// Called on its own it discards the drag's moves, since only endDrag reads them out.
void TimelineDragState::resetDrag() {
    setPhase(DragPhase::Idle{});
    movedPlaces_.clear();
    dragChains_.reset();
    press_.reset();
    if (liveEntries_) {
        liveEntries_.reset();
        changed_.emit(Field::liveEntries);
    }
    setDragIDs({});
    setDragIndices({});
    setDragOriginTimes({});
    setSnappedTime(std::nullopt);
    setVisualDragTimes({});
}

} // namespace Shotmark
