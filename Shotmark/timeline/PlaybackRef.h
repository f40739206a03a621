#pragma once

#include "FramewrightCore/LoopRegion.h"

#include <optional>

namespace Shotmark {

class TimelineLayoutState;

// The playback anchor that the playhead, the follow step and the bars extrapolate the playing time
// from between the player's coarse time reports. Times of `wallTime` and `now` are seconds of the
// media clock (Platform::Clock). Main thread only; writing it redraws nothing.
class PlaybackRef {
public:
    struct Anchor {
        double playerTime = 0;
        double wallTime = 0;
        double startScrollOffset = 0;
        // Where the blend from `startScrollOffset` began. Moving the anchor to the player's clock
        // (a drift, a stall, the media's end) keeps them: the view goes on from where it is.
        double blendPlayerTime = playerTime;
        double blendWallTime = wallTime;
        // 0 while the player stands (on the media's last frame): its time is shown as it is.
        double rate = 1;

        // The playing time extrapolated to `now`.
        double timeAt(double now) const { return playerTime + (now - wallTime) * rate; }
    };

    std::optional<Anchor> ref = std::nullopt;
    // Frames in which the follow steps jump straight to the following offset.
    int skipBlendCount = 0;
    double lastRenderedTime = 0;
    double lastRenderedPlayheadX = 0;
    double cacheScrollOffset = 0;
    int anchorWarmupFrames = 0;
    double suppressReanchorUntil = 0;

    // The playing time at `now`, wrapped into the loop while the player loops and kept within
    // [0, duration]; none without an anchor.
    std::optional<double> interpolatedTime(double now, const std::optional<FramewrightCore::LoopRegion>& loop,
                                           bool isLooping, double duration) const;

    // The scroll offset at which the view shows the playhead at time `t`: straight to the following
    // offset while blending is skipped, else held still while the playhead is left of the follow mark
    // when the blend began left of it, or eased in over 0.6 s when it began right of it.
    double blendedScroll(const TimelineLayoutState& layout, double t, double now);

    // What the playhead's place depends on besides the anchor.
    struct Playhead {
        bool isPlaying = false;
        double currentTime = 0;
        double duration = 0;
        // The follow offset the lane draws with, which then wins over the playhead's own.
        std::optional<double> scrollOverride = std::nullopt;
        std::optional<FramewrightCore::LoopRegion> loopRegion = std::nullopt;
        bool isLooping = false;
    };

    // The playhead's view x at `now`: extrapolated while playing with an anchor, else at the
    // current time over the layout's (or the overriding) scroll offset.
    double playheadX(const TimelineLayoutState& layout, const Playhead& playhead, double now);
};

// `t` wrapped into `loop` when the loop is long enough, the player loops and the anchor's time lies
// before the loop's end.
double wrappedIntoLoop(double t, double anchorTime, const std::optional<FramewrightCore::LoopRegion>& loop,
                       bool isLooping);

// The scroll offset that puts `t` at the follow mark of the view, within the canvas.
double followingOffset(const TimelineLayoutState& layout, double t);

// `offset` within [0, canvasWidth − viewWidth], 0 when the canvas is narrower than the view.
double clampedScroll(const TimelineLayoutState& layout, double offset);

} // namespace Shotmark
