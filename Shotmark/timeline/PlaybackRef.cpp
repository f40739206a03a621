/*
 * Works out the playing time, the scroll offset and the playhead's x for a moment between two
 * player reports. playheadX gets the time from interpolatedTime, which extrapolates the anchor,
 * wraps it into the loop and clamps it, and then subtracts the scroll offset, blended here or
 * handed over by the lane.
 */
#include "Shotmark/timeline/PlaybackRef.h"

#include "Shotmark/timeline/TimelineLayoutState.h"

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

constexpr double shortestWrappedLoop = 0.1;
constexpr double easeSeconds = 0.6;
constexpr double holdThreshold = 1.0;

} // namespace

double wrappedIntoLoop(double t, double anchorTime, const std::optional<FramewrightCore::LoopRegion>& loop,
                       bool isLooping) {
    if (!loop || !isLooping) return t;
    const double start = loop->start;
    const double end = loop->end;
    // An anchor at or past the loop's end means playback is already beyond it, so the time runs on
    // unwrapped.
    if (!(start < end) || end - start <= shortestWrappedLoop || anchorTime >= end || t < end) return t;
    // With a loop from 10 to 14, a time of 15.5 becomes 10 + fmod(5.5, 4) = 11.5.
    return start + std::fmod(t - start, end - start);
}

double clampedScroll(const TimelineLayoutState& layout, double offset) {
    return std::max(std::min(offset, layout.canvasWidth() - layout.viewWidth()), 0.0);
}

double followingOffset(const TimelineLayoutState& layout, double t) {
    return clampedScroll(layout, t * layout.pixelsPerSecond() -
                                     TimelineLayoutState::playheadFraction * layout.viewWidth());
}

std::optional<double> PlaybackRef::interpolatedTime(double now,
                                                    const std::optional<FramewrightCore::LoopRegion>& loop,
                                                    bool isLooping, double duration) const {
    if (!ref) return std::nullopt;
    double t = wrappedIntoLoop(ref->timeAt(now), ref->playerTime, loop, isLooping);
    t = std::max(std::min(t, duration), 0.0);
    // NaN passes through the clamp above unchanged, so it is caught here.
    return std::isnan(t) ? 0.0 : t;
}

double PlaybackRef::blendedScroll(const TimelineLayoutState& layout, double t, double now) {
    const double target = followingOffset(layout, t);
    if (!ref) return target;
    // Every call uses up one skipped frame, so a second call within a frame would end the skipping
    // early.
    if (skipBlendCount > 0) {
        --skipBlendCount;
        return target;
    }
    // Positive when the blend began with the view scrolled further than following asks, that is
    // with the playhead left of the follow mark.
    const double diff = ref->startScrollOffset - followingOffset(layout, ref->blendPlayerTime);
    if (diff > holdThreshold) return std::max(target, ref->startScrollOffset);
    const double elapsed = now - ref->blendWallTime;
    if (elapsed >= easeSeconds) return target;
    const double u = elapsed / easeSeconds;
    // Smoothstep from the starting offset to the target: after 0.3 s half of the difference is
    // left, so a diff of -200 gives target - 100.
    return target + (1 - u * u * (3 - 2 * u)) * diff;
}

double PlaybackRef::playheadX(const TimelineLayoutState& layout, const Playhead& playhead, double now) {
    const double pps = layout.pixelsPerSecond();
    const double baseScroll = playhead.scrollOverride.value_or(layout.scrollOffset());
    if (playhead.isPlaying) {
        if (const auto t =
                interpolatedTime(now, playhead.loopRegion, playhead.isLooping, playhead.duration)) {
            // The lane's follow step already blended this frame when it hands its offset over.
            const double scroll =
                playhead.scrollOverride ? *playhead.scrollOverride : blendedScroll(layout, *t, now);
            return *t * pps - scroll;
        }
    }
    return playhead.currentTime * pps - baseScroll;
}

} // namespace Shotmark
