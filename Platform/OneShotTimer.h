#pragma once

#include "Platform/Scheduler.h"

#include <functional>
#include <memory>

namespace Platform {

// A restartable one-shot timer on a Scheduler; destroying it cancels the pending call.
class OneShotTimer {
public:
    explicit OneShotTimer(Scheduler& scheduler = Scheduler::shared()) : scheduler_(&scheduler) {}
    OneShotTimer(const OneShotTimer&) = delete;
    OneShotTimer& operator=(const OneShotTimer&) = delete;
    ~OneShotTimer() { cancel(); }

    // (Re)starts the timer: a pending call is dropped.
    void start(double delaySeconds, std::function<void()> action);
    void cancel();
    bool isActive() const { return active_ != nullptr && *active_; }

private:
    Scheduler* scheduler_;
    Scheduler::TaskId task_ = 0;
    std::shared_ptr<bool> active_;
};

} // namespace Platform
