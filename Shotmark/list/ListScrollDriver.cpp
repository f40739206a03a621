/*
 * Moves a list's scroll offset for playback follow, jumps, wheel, trackpad, hand and live resize.
 * They all write through setOffset, and without a surface nothing moves. A playback tick picks a
 * target entry, scrollToEntry turns it into an offset, and smoothScrollStep approaches that frame
 * by frame. Repeating timer callbacks rearm themselves. userScrollBegan and beginHandScroll cancel
 * the smooth scroll first, so that two sources do not pull at the offset at once.
 */
#include "Shotmark/list/ListScrollDriver.h"

#include "Shotmark/list/ListScrollSurface.h"

#include "Shotmark/document/EntryLookup.h"

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

// A smoothness is the share of the remaining distance covered in a thirtieth of a second;
// smoothScrollStep applies it.
constexpr double startFollowSmoothness = 0.13;
constexpr double followSmoothness = 0.45;
constexpr double wheelGain = 3.0;

} // namespace

ListScrollDriver::ListScrollDriver(Platform::Clock& clock, Platform::Scheduler& scheduler)
    : clock_(clock), scheduler_(scheduler), followTimer_(scheduler), smoothTimer_(scheduler),
      wheelDebounceTimer_(scheduler), wheelMomentumTimer_(scheduler), userScrollTimer_(scheduler) {}

void ListScrollDriver::entriesDidChange(SharedEntries entries) {
    if (entries.isSameListAs(entries_)) return;
    // Compared before entries_ is replaced. With the same ids the index map stays valid, while the
    // new list is still taken over for its other values.
    const bool keepIndex = entries.hasSameIdsAs(entries_);
    entries_ = std::move(entries);
    if (keepIndex) return;
    indexByID_.clear();
    indexByID_.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i)
        indexByID_[entries_[i].id] = i;
}

std::size_t ListScrollDriver::entryIndexAtTime(double time) const {
    return Shotmark::entryIndexAtTime(entries_.list(), time);
}

std::size_t ListScrollDriver::scrollIndexAtTime(double time) const {
    if (entries_.empty()) return 0;
    const auto index = entryIndexAtTime(time);
    const auto& entry = entries_[index];
    if (entry.timeStart <= time && time <= entry.timeEnd) return index;
    // Between two subtitles the list already moves to the next one: if the lookup gives entry 0,
    // ending at 2, then time 3 yields entry 1. After the last entry the minimum keeps the last
    // index.
    if (time > entry.timeEnd) return std::min(index + 1, entries_.size() - 1);
    return index;
}

// Playback follow.

void ListScrollDriver::startPlaybackFollow() {
    if (isInPlayback_) return;
    isInPlayback_ = true;
    lastTargetID_.reset();
    lastActiveID_.reset();
    if (reference_ && !entries_.empty()) {
        const auto index = entryIndexAtTime(reference_->playerTime);
        // Remembering the target here keeps the first tick from scrolling to the same entry again
        // with the faster smoothness.
        lastTargetID_ = entries_[index].id;
        scrollToEntry(entries_[index].id, centre, startFollowSmoothness);
    }
    scheduleFollowTick();
}

void ListScrollDriver::scheduleFollowTick() {
    followTimer_.start(followInterval, [this] {
        playbackTick();
        // Playback may have been stopped during the tick; rearming then would revive the cancelled
        // timer.
        if (isInPlayback_) scheduleFollowTick();
    });
}

void ListScrollDriver::stopPlaybackFollow() {
    isInPlayback_ = false;
    followTimer_.cancel();
    lastTargetID_.reset();
    lastActiveID_.reset();
}

void ListScrollDriver::playbackTick() {
    if (entries_.empty() || !reference_) return;
    // The player's time is carried forward by the clock: 10 seconds reported at clock 100 make
    // 10.25 at clock 100.25.
    double time = reference_->playerTime + (clock_.now() - reference_->wallTime);
    time = std::max(std::min(time, duration_), 0.0);
    if (followEnabled_) {
        const auto active = entryAtTime(entries_.list(), time);
        const auto activeID = active ? std::optional(active->id) : std::nullopt;
        if (activeID != lastActiveID_) {
            lastActiveID_ = activeID;
            if (tracker_) tracker_->setId(activeID);
        }
    } else if (tracker_ && tracker_->id()) {
        lastActiveID_.reset();
        tracker_->setId(std::nullopt);
    }
    // The tracker is updated above this line, so the active subtitle keeps changing even while
    // scrolling is held back.
    if (!followEnabled_ || !autoScrollEnabled_ || userIsScrolling_ || entries_.size() < 2) return;
    const auto& target = entries_[scrollIndexAtTime(time)].id;
    if (lastTargetID_ == target) return;
    // Each target is requested once. If the user scrolls away from it, the list stays there until
    // playback reaches another target.
    lastTargetID_ = target;
    scrollToEntry(target, centre, followSmoothness);
}

// Scrolling to a subtitle.

void ListScrollDriver::scrollToEntry(Platform::Uuid id, double anchor, double smoothness) {
    if (isLiveResizing_ || !surface_) return;
    const auto target = surface_->offsetShowing(id, anchor);
    if (!target || std::abs(*target - preciseOffset()) < 1.0) return;
    scrollTargetY_ = *target;
    smoothness_ = smoothness;
    // If a scroll is already running this does not restart it; its next step picks up the new
    // target and smoothness.
    startSmoothScroll();
}

void ListScrollDriver::scrollToIndex(std::size_t index) {
    // Unlike scrollToEntry this jumps at once, and it does nothing when the entry is already the
    // last target.
    if (isLiveResizing_ || index >= entries_.size() || lastTargetID_ == entries_[index].id) return;
    lastTargetID_ = entries_[index].id;
    cancelSmoothScroll();
    if (!surface_) return;
    if (const auto target = surface_->offsetShowing(entries_[index].id, centre)) setOffset(*target);
}

void ListScrollDriver::startSmoothScroll() {
    if (smoothTimer_.isActive()) return;
    // Zero marks the first step, which has no earlier time to measure from and counts as one
    // frame.
    lastScrollFrameTime_ = 0.0;
    frameIntervalInUse_ = isInPlayback_ ? playbackFrameInterval : frameInterval;
    smoothTimer_.start(frameIntervalInUse_, [this] { smoothScrollStep(); });
}

void ListScrollDriver::smoothScrollStep() {
    if (!surface_ || !scrollTargetY_ || userIsScrolling_) {
        cancelSmoothScroll();
        return;
    }
    const double y = preciseOffset();
    const double distance = *scrollTargetY_ - y;
    // Each step covers a fraction of what is left and would never quite arrive, so the last half
    // unit is set directly.
    if (std::abs(distance) < 0.5) {
        setOffset(*scrollTargetY_);
        cancelSmoothScroll();
        return;
    }
    const double now = clock_.now();
    const double elapsed = std::min(now - lastScrollFrameTime_, 0.1);
    const double frames = lastScrollFrameTime_ > 0 ? 30.0 * elapsed : 1.0;
    lastScrollFrameTime_ = now;
    // Scaling by elapsed time keeps the speed the same at different timer rates. With smoothness
    // 0.45 and 100 units to go, a thirtieth of a second moves 45 and a fifteenth 69.75. The cap of
    // 0.1 seconds limits a late step to three frames.
    setOffset(y + distance * (1.0 - std::pow(1.0 - smoothness_, frames)));
    smoothTimer_.start(frameIntervalInUse_, [this] { smoothScrollStep(); });
}

void ListScrollDriver::cancelSmoothScroll() {
    scrollTargetY_.reset();
    lastScrollFrameTime_ = 0.0;
    smoothTimer_.cancel();
}

// The user's own scrolling.

void ListScrollDriver::userScrollBegan() {
    userIsScrolling_ = true;
    // A pending end of an earlier scroll would otherwise clear the flag in the middle of this one.
    userScrollTimer_.cancel();
    cancelSmoothScroll();
    stopWheelMomentum();
    exactOffset_.reset();
}

void ListScrollDriver::userScrollEnded() {
    // The flag stays up for a quiet period, so playback follow does not take over the moment the
    // user pauses.
    userScrollTimer_.start(userScrollQuiet, [this] { userIsScrolling_ = false; });
}

// Live resize.

void ListScrollDriver::beginResizeLock() {
    isLiveResizing_ = true;
    resizeLockY_ = surface_ ? std::optional(surface_->offset()) : std::nullopt;
    cancelSmoothScroll();
}

void ListScrollDriver::applyResizeLock() {
    if (!surface_ || !resizeLockY_) return;
    // The resized list may be shorter than the locked offset, hence the limit.
    if (std::abs(surface_->offset() - *resizeLockY_) > 0.5)
        setOffset(std::min(*resizeLockY_, surface_->maximumOffset()));
}

void ListScrollDriver::endResizeLock() {
    resizeLockY_.reset();
    isLiveResizing_ = false;
}

// Wheel momentum.

void ListScrollDriver::handleWheelNotches(double notches, double notchDistance) {
    if (!surface_) return;
    setOffset(clamped(preciseOffset() - notches * notchDistance));
    // The notch has already moved the list; this adds the momentum that follows.
    handleWheelDelta(notches);
}

void ListScrollDriver::handleWheelPixels(double pixels) {
    if (!surface_) return;
    cancelSmoothScroll();
    stopWheelMomentum();
    // During playback a trackpad holds the follow back, as a drag of the scroll bar does.
    if (isInPlayback_) {
        // The pair raises the flag and restarts the quiet period, so the follow stays back until
        // the events have stopped for that long.
        userScrollBegan();
        userScrollEnded();
    }
    setOffset(clamped(preciseOffset() - pixels));
}

void ListScrollDriver::handleWheelDelta(double deltaY) {
    if (!surface_) return;
    // Notches add up: two single ones in quick succession give 6. Each restarts the debounce, so
    // the momentum waits for a pause in the wheel.
    wheelVelocity_ += deltaY * wheelGain;
    wheelMomentumTimer_.cancel();
    wheelDebounceTimer_.start(wheelDebounce, [this] { startWheelMomentum(); });
}

void ListScrollDriver::startWheelMomentum() {
    if (std::abs(wheelVelocity_) > 1.0)
        wheelMomentumTimer_.start(frameInterval, [this] { wheelMomentumStep(); });
    else
        wheelVelocity_ = 0.0;
}

void ListScrollDriver::wheelMomentumStep() {
    if (!surface_) return;
    wheelVelocity_ *= wheelFriction;
    // Friction shrinks the velocity at each step; below this limit the timer is not rearmed and
    // the movement ends.
    if (std::abs(wheelVelocity_) < 0.3) {
        wheelVelocity_ = 0.0;
        return;
    }
    setOffset(clamped(preciseOffset() - wheelVelocity_));
    wheelMomentumTimer_.start(frameInterval, [this] { wheelMomentumStep(); });
}

void ListScrollDriver::stopWheelMomentum() {
    wheelVelocity_ = 0.0;
    wheelDebounceTimer_.cancel();
    wheelMomentumTimer_.cancel();
}

// Hand scrolling.

void ListScrollDriver::beginHandScroll(double pointerY) {
    if (!surface_) return;
    stopWheelMomentum();
    cancelSmoothScroll();
    // Moves are measured from this start and not from the previous move, so no error builds up.
    // Pressed at 200 with offset 500, a pointer at 170 gives 530.
    handStart_ = HandStart{pointerY, preciseOffset()};
}

void ListScrollDriver::moveHandScroll(double pointerY) {
    if (!surface_ || !handStart_) return;
    // Pointer coordinates grow downwards: the content follows the hand.
    setOffset(clamped(handStart_->offset - (pointerY - handStart_->pointerY)));
}

void ListScrollDriver::endHandScroll() {
    handStart_.reset();
}

// The offset.

double ListScrollDriver::preciseOffset() const {
    if (!surface_) return 0.0;
    const double shown = surface_->offset();
    // The surface may show a rounded offset. If 10.4 was set and 10 is shown, 10.4 is returned, so
    // small steps add up. A difference of 1 or more means the list was moved by other means, and
    // the shown value counts.
    if (exactOffset_ && std::abs(*exactOffset_ - shown) < 1.0) return *exactOffset_;
    return shown;
}

void ListScrollDriver::setOffset(double offset) {
    if (!surface_) return;
    exactOffset_ = offset;
    surface_->setOffset(offset);
}

double ListScrollDriver::clamped(double offset) const {
    // The outer maximum is applied last, so the result is never negative, even if the surface's
    // maximum were.
    return std::max(0.0, std::min(offset, surface_ ? surface_->maximumOffset() : 0.0));
}

} // namespace Shotmark
