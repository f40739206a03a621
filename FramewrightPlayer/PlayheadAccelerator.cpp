/*
 * Drives the view model from a held control. A fresh press steps one frame and starts a timer that
 * rearms itself at each tick. Once the hold outlasts the delay, ticks open a rate-driven session
 * and raise the speed; after the release they let it decay until stop() closes the session.
 */
#include "FramewrightPlayer/PlayheadAccelerator.h"

#include "FramewrightPlayer/PlayerViewModel.h"

#include <algorithm>
#include <cmath>

namespace FramewrightPlayer {

namespace {
constexpr float startRate = 0.3f;
constexpr float stopBelowRate = 0.05f;
constexpr double sessionObserverInterval = 1.0 / 30.0;
} // namespace

PlayheadAccelerator::PlayheadAccelerator(Platform::Clock& clock, Platform::Scheduler& scheduler)
    : clock_(clock), timer_(scheduler) {}

void PlayheadAccelerator::press(int direction, PlayerViewModel& model, bool isRepeat) {
    playerVM_ = &model;
    if (isRepeat) {
        isHolding_ = true;
        return;
    }
    // Clears the hold and the speed as well, so it must run before they are set for the new press.
    stop();
    direction_ = direction;
    currentRate_ = 0;
    isHolding_ = true;
    holdStart_ = clock_.now();
    model.stepFrame(direction >= 1 ? 1 : -1);
    startTimer();
}

void PlayheadAccelerator::release() {
    isHolding_ = false;
    if (currentRate_ < stopBelowRate) stop();
}

void PlayheadAccelerator::stop() {
    timer_.cancel();
    if (scrubSessionActive_) {
        if (playerVM_) {
            playerVM_->setRate(0);
            playerVM_->installTimeObserver(PlayerViewModel::stoppedObserverInterval);
        }
        scrubSessionActive_ = false;
    }
    currentRate_ = 0;
    isHolding_ = false;
}

void PlayheadAccelerator::startTimer() { armTimer(holdStart_); }

// The timer keeps the hold start it was started with; a repeat press does not move it.
void PlayheadAccelerator::armTimer(double holdStart) {
    timer_.start(tickInterval, [this, holdStart] {
        // Armed before the tick, so that a stop() inside the tick cancels this timer too.
        armTimer(holdStart);
        tick(holdStart);
    });
}

void PlayheadAccelerator::tick(double holdStart) {
    if (!playerVM_) {
        timer_.cancel();
        return;
    }
    if (isHolding_) rampWhileHeld(*playerVM_, clock_.now() - holdStart);
    else coast(*playerVM_);
}

void PlayheadAccelerator::rampWhileHeld(PlayerViewModel& model, double held) {
    if (held <= holdDelay) return;
    if (!scrubSessionActive_) {
        model.stop();
        model.installTimeObserver(sessionObserverInterval);
        scrubSessionActive_ = true;
    }
    // The speed doubles every third of a second: 0.3 at the end of the delay, 2.4 a second later,
    // the limit of 8 after about 1.6 seconds.
    const float target = std::min(startRate * std::exp2(3.0f * static_cast<float>(held - holdDelay)), maxRate);
    currentRate_ = std::max(currentRate_, target);
    model.setRate(currentRate_ * direction_);
}

void PlayheadAccelerator::coast(PlayerViewModel& model) {
    // From 8, twelve ticks bring the speed under the threshold, in about 0.2 seconds.
    currentRate_ *= friction;
    if (currentRate_ < stopBelowRate) {
        stop();
        return;
    }
    model.setRate(currentRate_ * direction_);
}

} // namespace FramewrightPlayer
