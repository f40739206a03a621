#pragma once

#include "Shotmark/timeline/PlaybackRef.h"

#include "FramewrightCore/LoopRegion.h"
#include "Platform/Clock.h"

#include <functional>
#include <optional>

namespace Shotmark {

class TimelineLayoutState;

// Keeps the playhead at the follow mark while media plays: the lane's scroll offset for each frame
// comes from the playback anchor, which is re-taken when playback starts, the player drifts, the
// zoom changes or the user seeks. Without media every time report scrolls the layout directly.
class TimelinePlaybackFollow {
public:
    // What the follow reads of the window's player.
    struct Player {
        std::function<bool()> hasItem;
        // The player advances its time (it is not stalled or paused).
        std::function<bool()> isRunning;
        std::function<double()> time;
        // The player stands on the media's last frame while the window plays: its time no longer
        // advances and is the one to show.
        std::function<bool()> standsAtEnd;
    };

    // What the follow reads of the window at each step.
    struct Playback {
        bool isPlaying = false;
        double currentTime = 0;
        // The media duration.
        double duration = 0;
        std::optional<FramewrightCore::LoopRegion> loopRegion = std::nullopt;
        bool isLooping = false;
    };

    static constexpr double driftTolerance = 0.15;
    static constexpr int warmupFrames = 3;

    TimelinePlaybackFollow(TimelineLayoutState& layout, PlaybackRef& ref, Player player,
                           Platform::Clock& mediaClock = Platform::Clock::shared());

    void setPlayback(const Playback& playback) { playback_ = playback; }
    const Playback& playback() const { return playback_; }

    // The offset the lane draws with in this frame; none when the layout's own offset holds.
    std::optional<double> followScrollOffset();
    // Whether the last step drew what the one before it did, the player standing at the media's end.
    bool standsStill() const { return standsStill_; }
    // `syncTime` receives the last drawn time when playback of media stops.
    void handlePlayingChanged(bool playing, const std::function<void(double)>& syncTime = {});
    void handleCurrentTimeChanged(double t);
    void handleZoomChanged();
    void seekFromLane(double t);

private:
    bool hasMedia() const { return player_.hasItem && player_.hasItem(); }
    bool isRunning() const { return player_.isRunning && player_.isRunning(); }
    bool standsAtEnd() const { return player_.standsAtEnd && player_.standsAtEnd(); }
    double playerTime() const { return player_.time ? player_.time() : playback_.currentTime; }
    bool takeAnchorAfterWarmup();
    void followDrift(double now);

    TimelineLayoutState& layout_;
    PlaybackRef& ref_;
    Player player_;
    Platform::Clock& clock_;
    Playback playback_;
    bool standsStill_ = false;
};

} // namespace Shotmark
