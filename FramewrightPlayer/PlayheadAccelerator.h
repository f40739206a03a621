#pragma once

#include "Platform/Clock.h"
#include "Platform/OneShotTimer.h"
#include "Platform/Scheduler.h"

#include <QPointer>

namespace FramewrightPlayer {

class PlayerViewModel;

// Press-and-hold shuttle: a press steps one frame; holding past a short delay plays in that
// direction at a speed that rises exponentially to 8× normal; letting go decays it quickly to a stop.
// Main thread only.
class PlayheadAccelerator {
public:
    static constexpr float maxRate = 8.0f;
    static constexpr float friction = 0.65f;
    static constexpr double holdDelay = 0.08;
    static constexpr double tickInterval = 1.0 / 60.0;

    explicit PlayheadAccelerator(Platform::Clock& clock = Platform::Clock::shared(),
                                 Platform::Scheduler& scheduler = Platform::Scheduler::shared());
    PlayheadAccelerator(const PlayheadAccelerator&) = delete;
    PlayheadAccelerator& operator=(const PlayheadAccelerator&) = delete;

    // `direction` +1 forwards, -1 backwards. A key repeat only marks the control as still held.
    void press(int direction, PlayerViewModel& model, bool isRepeat);
    void release();
    // Ends the timer, the rate-driven session, the speed and the hold.
    void stop();

    float currentRate() const { return currentRate_; }
    int direction() const { return direction_; }
    bool isHolding() const { return isHolding_; }
    bool scrubSessionActive() const { return scrubSessionActive_; }
    bool timerRunning() const { return timer_.isActive(); }

private:
    void startTimer();
    void armTimer(double holdStart);
    void tick(double holdStart);
    void rampWhileHeld(PlayerViewModel& model, double held);
    void coast(PlayerViewModel& model);

    Platform::Clock& clock_;
    Platform::OneShotTimer timer_;
    float currentRate_ = 0;
    int direction_ = 0;
    bool isHolding_ = false;
    double holdStart_ = 0;
    bool scrubSessionActive_ = false;
    QPointer<PlayerViewModel> playerVM_;
};

} // namespace FramewrightPlayer
