#pragma once

#include "FramewrightPlayer/MediaPlayer.h"
#include "Platform/Clock.h"
#include "Platform/OneShotTimer.h"

#include <functional>
#include <memory>
#include <optional>

namespace FramewrightPlayer {

// Plays backwards, which the player cannot do, by exact seeks to the frame that the clock says is
// due, with one seek in flight at a time; when it lands, the next due frame is sought.
class ReversePlayback {
public:
    using Align = std::function<double(double)>;

    ReversePlayback(MediaPlayer& player, Platform::Clock& clock, Platform::Scheduler& scheduler, Align align);
    ReversePlayback(const ReversePlayback&) = delete;
    ReversePlayback& operator=(const ReversePlayback&) = delete;

    // Starts, or changes the speed of, backward playback; `rate` is negative.
    void run(double rate);
    void stop();
    bool isActive() const { return anchor_.has_value(); }
    // The emulated position now, never before 0.
    double position() const;

private:
    struct Anchor {
        double time;
        double wall;
        double rate;
    };

    void seekToDueFrame();

    MediaPlayer& player_;
    Platform::Clock& clock_;
    Align align_;
    Platform::OneShotTimer retryTimer_;
    std::optional<Anchor> anchor_;
    std::optional<double> lastTarget_;
    bool seekInFlight_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace FramewrightPlayer
