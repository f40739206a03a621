/*
 * Emulates backward playback by a chain of seeks. An anchor of media time, clock time and rate
 * gives the position due now, and each landing seeks the frame due by then, so slow seeks skip
 * frames instead of falling behind.
 */
#include "FramewrightPlayer/ReversePlayback.h"

#include <algorithm>
#include <cmath>

namespace FramewrightPlayer {

namespace {
// How soon to look again when the due frame has not changed yet.
constexpr double retryInterval = 1.0 / 60.0;
} // namespace

ReversePlayback::ReversePlayback(MediaPlayer& player, Platform::Clock& clock, Platform::Scheduler& scheduler,
                                 Align align)
    : player_(player), clock_(clock), align_(std::move(align)), retryTimer_(scheduler) {}

void ReversePlayback::run(double rate) {
    const double now = clock_.now();
    if (anchor_) {
        // Anchors anew at the position reached at the old rate, so a change of speed causes no
        // jump; the running chain picks it up.
        anchor_ = Anchor{position(), now, rate};
        return;
    }
    const double start = player_.currentTime();
    anchor_ = Anchor{std::isnan(start) ? 0.0 : start, now, rate};
    lastTarget_.reset();
    player_.setRate(0);
    seekToDueFrame();
}

void ReversePlayback::stop() {
    // A seek under way stays marked as in flight; if run() is called before it lands, its landing
    // carries the new chain on.
    anchor_.reset();
    retryTimer_.cancel();
}

double ReversePlayback::position() const {
    if (!anchor_) return 0;
    return std::max(0.0, anchor_->time + anchor_->rate * (clock_.now() - anchor_->wall));
}

void ReversePlayback::seekToDueFrame() {
    if (!anchor_ || seekInFlight_) return;
    const double target = align_(position());
    if (lastTarget_ && *lastTarget_ == target) {
        // At 0 no earlier frame can come due, so the chain ends there.
        if (target > 0) retryTimer_.start(retryInterval, [this] { seekToDueFrame(); });
        return;
    }
    lastTarget_ = target;
    seekInFlight_ = true;
    player_.seek(target, [this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired()) return;
        seekInFlight_ = false;
        seekToDueFrame();
    });
}

} // namespace FramewrightPlayer
