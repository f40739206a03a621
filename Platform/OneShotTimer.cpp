/*
 * Schedules one delayed action, guarded by a flag shared between the timer and the scheduled call.
 */
#include "Platform/OneShotTimer.h"

namespace Platform {

void OneShotTimer::start(double delaySeconds, std::function<void()> action) {
    cancel();
    auto active = std::make_shared<bool>(true);
    active_ = active;
    task_ = scheduler_->schedule(delaySeconds, [active, action = std::move(action)] {
        if (!*active) return;
        *active = false;
        // The flag is already false here, so the action may call start() again.
        action();
    });
}

void OneShotTimer::cancel() {
    if (active_ && *active_) {
        *active_ = false;
        scheduler_->cancel(task_);
    }
    active_.reset();
}

} // namespace Platform
