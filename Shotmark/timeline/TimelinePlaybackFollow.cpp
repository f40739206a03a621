/*
 * Computes the lane's scroll offset during playback by extrapolating media time from an anchor: a
 * player time, a clock time and a scroll offset. followScrollOffset runs per frame: it takes a
 * missing anchor, lets followDrift correct it, wraps and clamps the time, then records what was
 * drawn. The handlers for playing, time, zoom and seek replace or drop that same anchor in the
 * shared playback ref.
 */
#include "Shotmark/timeline/TimelinePlaybackFollow.h"

#include "Shotmark/timeline/TimelineLayoutState.h"

#include <algorithm>
#include <cmath>

namespace Shotmark {

TimelinePlaybackFollow::TimelinePlaybackFollow(TimelineLayoutState& layout, PlaybackRef& ref, Player player,
                                               Platform::Clock& mediaClock)
    : layout_(layout), ref_(ref), player_(std::move(player)), clock_(mediaClock) {}

// With warmupFrames at 3, three calls return false while the player runs and the fourth takes the
// anchor. A call while it is not running, or before the suppression time has passed, leaves the
// count as it was.
bool TimelinePlaybackFollow::takeAnchorAfterWarmup() {
    if (!isRunning() || clock_.now() < ref_.suppressReanchorUntil) return false;
    if (ref_.anchorWarmupFrames < warmupFrames) {
        ++ref_.anchorWarmupFrames;
        return false;
    }
    ref_.anchorWarmupFrames = 0;
    ref_.ref = PlaybackRef::Anchor{playerTime(), clock_.now(), layout_.scrollOffset()};
    return true;
}

void TimelinePlaybackFollow::followDrift(double now) {
    auto& anchor = *ref_.ref;
    const bool standing = standsAtEnd();
    if (standing || anchor.rate == 0) {
        // On the last frame the player's time stands as it is; off it, it runs on from there.
        anchor.playerTime = playerTime();
        anchor.wallTime = now;
        // Rate 0 marks an anchor held on the last frame; the first step off that frame still
        // enters this branch and sets the rate back to 1.
        anchor.rate = standing ? 0 : 1;
        return;
    }
    if (!isRunning()) {
        // Stalled while the window still plays: the extrapolated time stands still.
        anchor.wallTime = now;
        return;
    }
    const double actual = playerTime();
    // An extrapolated 10.1 against a player time of 10.0 keeps the anchor, 10.2 moves it to 10.0.
    // The anchor's scroll offset is not touched.
    if (std::abs(anchor.timeAt(now) - actual) > driftTolerance) {
        anchor.playerTime = actual;
        anchor.wallTime = now;
    }
}

std::optional<double> TimelinePlaybackFollow::followScrollOffset() {
    if (!playback_.isPlaying || !hasMedia()) return std::nullopt;
    if (!ref_.ref && !takeAnchorAfterWarmup()) return std::nullopt;
    const double now = clock_.now();
    followDrift(now);
    double t = wrappedIntoLoop(ref_.ref->timeAt(now), ref_.ref->playerTime, playback_.loopRegion,
                               playback_.isLooping);
    t = std::max(std::min(t, playback_.duration), 0.0);
    const double offset = ref_.blendedScroll(layout_, t, now);
    const double playheadX = t * layout_.pixelsPerSecond() - offset;
    // Compared before the assignments below, while the fields still hold the previous frame's
    // values.
    standsStill_ = standsAtEnd() && t == ref_.lastRenderedTime && playheadX == ref_.lastRenderedPlayheadX;
    ref_.lastRenderedTime = t;
    ref_.lastRenderedPlayheadX = playheadX;
    return offset;
}

void TimelinePlaybackFollow::handlePlayingChanged(bool playing, const std::function<void(double)>& syncTime) {
    playback_.isPlaying = playing;
    if (!playing) {
        if (!hasMedia()) {
            layout_.setScrollOffset(followingOffset(layout_, playback_.currentTime));
        } else {
            const double t = ref_.lastRenderedTime;
            if (syncTime) syncTime(t);
            // Keeps the playhead where it was last drawn: time 10 at 100 pixels per second with
            // the playhead at 300 gives offset 700, before clamping.
            layout_.setScrollOffset(
                clampedScroll(layout_, t * layout_.pixelsPerSecond() - ref_.lastRenderedPlayheadX));
        }
        ref_.ref.reset();
        return;
    }
    // With media the anchor stays empty until followScrollOffset has counted the warm-up; without
    // media it is set at once.
    if (hasMedia())
        ref_.ref.reset();
    else
        ref_.ref = PlaybackRef::Anchor{playback_.currentTime, clock_.now(), layout_.scrollOffset()};
    ref_.anchorWarmupFrames = 0;
    ref_.cacheScrollOffset = layout_.scrollOffset();
}

void TimelinePlaybackFollow::handleCurrentTimeChanged(double t) {
    playback_.currentTime = t;
    if (!playback_.isPlaying || hasMedia()) return;
    const double offset = followingOffset(layout_, t);
    layout_.setScrollOffset(offset);
    ref_.lastRenderedTime = t;
    ref_.lastRenderedPlayheadX = t * layout_.pixelsPerSecond() - offset;
    ref_.ref = PlaybackRef::Anchor{t, clock_.now(), offset};
}

void TimelinePlaybackFollow::handleZoomChanged() {
    if (!playback_.isPlaying || !ref_.ref) return;
    const double now = clock_.now();
    ref_.ref = PlaybackRef::Anchor{ref_.ref->timeAt(now), now, layout_.scrollOffset()};
}

void TimelinePlaybackFollow::seekFromLane(double t) {
    if (!playback_.isPlaying) return;
    const double now = clock_.now();
    const double tNow = ref_.ref ? ref_.ref->timeAt(now) : playback_.currentTime;
    // Computed for the time before the seek, while the old anchor is still in place, so the new
    // anchor starts from the offset already shown.
    const double shown = ref_.blendedScroll(layout_, tNow, now);
    layout_.setScrollOffset(shown);
    ref_.ref = PlaybackRef::Anchor{t, now, shown};
}

} // namespace Shotmark
