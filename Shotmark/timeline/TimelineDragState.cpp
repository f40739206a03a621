#include "Shotmark/timeline/TimelineDragState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace Shotmark {

namespace {

// The positions of a list by id; a later subtitle with the same id wins.
std::unordered_map<Platform::Uuid, std::size_t> positionsByID(const TimelineDragState::Entries& entries) {
    std::unordered_map<Platform::Uuid, std::size_t> positions;
    positions.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        positions[entries[i].id] = i;
    return positions;
}

void copyTimes(const TimelineDragState::Entries& entries, std::vector<EntryTimes>& times) {
    times.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        times[i] = {entries[i].timeStart, entries[i].timeEnd};
}

bool timesDiffer(const TimelineDragState::Entries& entries, const std::vector<EntryTimes>& times) {
    if (entries.size() != times.size()) return true;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].timeStart != times[i].start || entries[i].timeEnd != times[i].end) return true;
    }
    return false;
}

} // namespace

TimelineDragState::TimelineDragState(SnapHapticPerformer& haptics, Platform::Defaults& defaults,
                                     Platform::Clock& clock)
    : haptics_(haptics), defaults_(defaults), clock_(clock) {}

std::optional<TimelineDragState::SnapMode> TimelineDragState::snapModeFromRawValue(std::int64_t rawValue) {
    if (rawValue < 0 || rawValue > 2) return std::nullopt;
    return static_cast<SnapMode>(rawValue);
}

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
    cutTargets_.reset();
    changed_.emit(Field::cutPoints);
}

void TimelineDragState::setLiveEntries(std::optional<Entries> entries) {
    liveEntriesFollowOrigin_ = false;
    movedPlaces_.clear();
    assign(liveEntries_, std::move(entries), Field::liveEntries);
}

void TimelineDragState::setDragOriginEntries(std::optional<Entries> entries) {
    edgeTargets_.reset();
    dragChains_.reset();
    assign(dragOriginEntries_, std::move(entries), Field::dragOriginEntries);
}

void TimelineDragState::setDragIDs(IDs ids) {
    edgeTargets_.reset();
    dragChains_.reset();
    assign(dragIDs_, std::move(ids), Field::dragIDs);
}

void TimelineDragState::applyViewState(const ViewStateData& viewState) {
    if (viewState.snapEnabled) setSnapEnabled(*viewState.snapEnabled);
    if (viewState.cascadeMode) setCascadeMode(*viewState.cascadeMode);
    if (viewState.snapMode) {
        if (const auto mode = snapModeFromRawValue(*viewState.snapMode)) setSnapMode(*mode);
    }
    if (viewState.ataaLock) setAtaaLock(*viewState.ataaLock);
}

double TimelineDragState::gap() const {
    return ataaLock_ ? static_cast<double>(profile_.minGapFrames) / frames().fps() : 0.0;
}

std::vector<std::size_t> TimelineDragState::draggedPositions(const IDs& ids, const Entries& entries) const {
    std::vector<std::size_t> positions;
    if (!dragIndices_.empty()) {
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

void TimelineDragState::beginPress(const HitResult& hit, const Entries& entries, const IDs& selectedIDs,
                                   LanePoint location) {
    setLastSnappedCutTime(std::nullopt);
    setLastHapticWallTime(0.0);
    setResizeSnapLock(std::nullopt);

    if (hit.kind == HitResult::Kind::empty) return;
    const auto positions = positionsByID(entries);
    const auto positionOf = [&](Platform::Uuid id) -> std::optional<std::size_t> {
        const auto found = positions.find(id);
        return found == positions.end() ? std::nullopt : std::optional<std::size_t>(found->second);
    };
    const auto isLocked = [&](Platform::Uuid id) {
        const auto position = positionOf(id);
        return position && entries[*position].isCascadeLocked;
    };

    if (hit.kind != HitResult::Kind::body) {
        if (!isLocked(hit.id)) beginHandlePress(hit, positionOf(hit.id), entries);
        return;
    }
    IDs dragged;
    if (!isLocked(hit.id)) {
        const bool dragsSelection = selectedIDs.contains(hit.id) && selectedIDs.size() >= 2;
        for (const auto& id : dragsSelection ? selectedIDs : IDs{hit.id}) {
            if (!isLocked(id)) dragged.insert(id);
        }
    }
    beginBodyPress(hit.id, std::move(dragged), entries, location);
}

void TimelineDragState::beginBodyPress(Platform::Uuid id, IDs dragged, const Entries& entries,
                                       LanePoint location) {
    std::vector<std::size_t> indices;
    std::vector<EntryTimes> originTimes;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!dragged.contains(entries[i].id)) continue;
        indices.push_back(i);
        originTimes.push_back({entries[i].timeStart, entries[i].timeEnd});
    }
    setDragIDs(std::move(dragged));
    setDragIndices(std::move(indices));
    setDragOriginTimes(std::move(originTimes));
    setPhase(DragPhase::Pressing{id, location});
    startLiveEntries(entries);
}

void TimelineDragState::beginHandlePress(const HitResult& hit, std::optional<std::size_t> position,
                                         const Entries& entries) {
    setDragIDs({hit.id});
    setDragIndices(position ? std::vector<std::size_t>{*position} : std::vector<std::size_t>{});
    if (hit.kind == HitResult::Kind::leftHandle)
        setPhase(DragPhase::ResizingLeft{hit.id, position ? entries[*position].timeStart : 0.0});
    else
        setPhase(DragPhase::ResizingRight{hit.id, position ? entries[*position].timeEnd : 0.0});
    startLiveEntries(entries);
}

void TimelineDragState::startLiveEntries(const Entries& entries) {
    setDragOriginEntries(entries);
    // Already the press's list when its observers hear of it.
    liveEntriesFollowOrigin_ = true;
    movedPlaces_.clear();
    assign(liveEntries_, std::optional<Entries>(entries), Field::liveEntries);
}

void TimelineDragState::updateDrag(LaneSize translation, LanePoint location, double mediaEnd,
                                   double pixelsPerSecond) {
    if (const auto* pressing = phase_.get<DragPhase::Pressing>()) {
        if (std::abs(location.x - pressing->location.x) <= pressSlop &&
            std::abs(location.y - pressing->location.y) <= pressSlop)
            return;
        setPhase(DragPhase::MovingBlock{pressing->id, 0.0});
        return;
    }
    // A scale that is not a positive number would turn the translation into an infinite offset.
    if (!(pixelsPerSecond > 0.0) || !std::isfinite(pixelsPerSecond) || !std::isfinite(translation.width))
        return;
    const double shift = translation.width / pixelsPerSecond;
    if (std::isnan(mediaEnd)) mediaEnd = std::numeric_limits<double>::infinity();

    if (phase_.is<DragPhase::MovingBlock>()) {
        if (cascadeMode_) {
            if (!dragOriginEntries_) return;
            recomputeLiveEntries(
                true, [&](Entries& list) { cascadeMove(dragIDs_, list, shift, mediaEnd, &dragChains_); });
        } else {
            if (!liveEntries_) return;
            recomputeLiveEntries(false, [&](Entries& list) {
                for (std::size_t k = 0; k < dragIndices_.size() && k < dragOriginTimes_.size(); ++k) {
                    if (dragIndices_[k] >= list.size()) continue;
                    list[dragIndices_[k]].timeStart = dragOriginTimes_[k].start;
                    list[dragIndices_[k]].timeEnd = dragOriginTimes_[k].end;
                }
                moveBlocks(dragIDs_, list, shift, mediaEnd);
            });
        }
    } else if (shift == 0.0 &&
               (phase_.is<DragPhase::ResizingLeft>() || phase_.is<DragPhase::ResizingRight>())) {
        // An edge pressed and not moved changes nothing, not even where its limits cross (a subtitle
        // shorter than the minimum duration would otherwise be lengthened by a click).
        if (!dragOriginEntries_) return;
        setVisualDragTimes({});
        recomputeLiveEntries(true, [](Entries&) {});
    } else if (const auto* left = phase_.get<DragPhase::ResizingLeft>()) {
        if (!dragOriginEntries_) return;
        const auto id = left->id;
        const double newIn = left->originalIn + shift;
        recomputeLiveEntries(true, [&](Entries& list) { resizeLeft(id, list, newIn, mediaEnd); });
    } else if (const auto* right = phase_.get<DragPhase::ResizingRight>()) {
        if (!dragOriginEntries_) return;
        const auto id = right->id;
        const double newOut = right->originalOut + shift;
        recomputeLiveEntries(true, [&](Entries& list) { resizeRight(id, list, newOut, mediaEnd); });
    } else {
        return;
    }
    noteSnapForHaptics();
}

void TimelineDragState::recomputeLiveEntries(bool fromOrigin, const std::function<void(Entries&)>& engine) {
    const bool follows = liveEntries_ && liveEntriesFollowOrigin_ && dragOriginEntries_ &&
                         liveEntries_->size() == dragOriginEntries_->size();
    if (follows) return recomputeMovedPlaces(engine);
    if (fromOrigin) {
        // The live list was replaced from outside: start again from a full copy of the press's list.
        Entries list = *dragOriginEntries_;
        pushedPlaces_.clear();
        engine(list);
        liveEntriesFollowOrigin_ = true;
        movedPlaces_ = placesMovedByEngine(list.size());
        assign(liveEntries_, std::optional<Entries>(std::move(list)), Field::liveEntries);
        return;
    }
    Entries& list = *liveEntries_;
    copyTimes(list, timesBeforeUpdate_);
    engine(list);
    if (timesDiffer(list, timesBeforeUpdate_)) changed_.emit(Field::liveEntries);
}

void TimelineDragState::recomputeMovedPlaces(const std::function<void(Entries&)>& engine) {
    Entries& list = *liveEntries_;
    const Entries& origin = *dragOriginEntries_;
    const std::vector<std::size_t> before = std::move(movedPlaces_);
    timesBeforeUpdate_.clear();
    for (const std::size_t place : before) {
        timesBeforeUpdate_.push_back({list[place].timeStart, list[place].timeEnd});
        list[place].timeStart = origin[place].timeStart;
        list[place].timeEnd = origin[place].timeEnd;
    }
    pushedPlaces_.clear();
    engine(list);
    movedPlaces_ = placesMovedByEngine(list.size());
    const auto movedFrom = [&](std::size_t place, EntryTimes times) {
        return list[place].timeStart != times.start || list[place].timeEnd != times.end;
    };
    bool changed = false;
    for (std::size_t k = 0; k < before.size() && !changed; ++k)
        changed = movedFrom(before[k], timesBeforeUpdate_[k]);
    for (const std::size_t place : movedPlaces_) {
        if (changed) break;
        if (!std::binary_search(before.begin(), before.end(), place))
            changed = movedFrom(place, {origin[place].timeStart, origin[place].timeEnd});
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

void TimelineDragState::noteSnapForHaptics() {
    if (snappedTime_ == lastSnappedCutTime_) return;
    if (snappedTime_) playSnapHaptic(0.0);
    setLastSnappedCutTime(snappedTime_);
}

TimelineDragState::DragResult TimelineDragState::endDrag(const Entries& entries) {
    DragResult result;
    if (const auto* pressing = phase_.get<DragPhase::Pressing>()) {
        result.pressedID = pressing->id;
    } else if (!phase_.is<DragPhase::Idle>()) {
        result.entries = liveEntries_ ? std::move(*liveEntries_) : entries;
    }
    resetDrag();
    return result;
}

void TimelineDragState::resetDrag() {
    setPhase(DragPhase::Idle{});
    setLiveEntries(std::nullopt);
    setDragOriginEntries(std::nullopt);
    setDragIDs({});
    setDragIndices({});
    setDragOriginTimes({});
    setSnappedTime(std::nullopt);
    setVisualDragTimes({});
}

} // namespace Shotmark
