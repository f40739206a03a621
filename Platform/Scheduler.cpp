/*
 * Keeps delayed tasks sorted by due time and runs them when advance() moves the clock. A second
 * map leads from a task's id to its due time, which cancel() needs to rebuild the sort key, so
 * both maps must change together. The shared scheduler is a borrowed pointer that must stay valid
 * while set.
 */
#include "Platform/Scheduler.h"

#include "Platform/Clock.h"

#include <cmath>

namespace Platform {

namespace {
Scheduler* sharedSchedulerOverride = nullptr;
}

Scheduler& Scheduler::shared() {
    static ManualClock idleClock;
    static ManualScheduler idle(idleClock);
    return sharedSchedulerOverride ? *sharedSchedulerOverride : idle;
}

void Scheduler::setShared(Scheduler* scheduler) {
    sharedSchedulerOverride = scheduler;
}

Scheduler::TaskId ManualScheduler::schedule(double delaySeconds, std::function<void()> task) {
    const TaskId id = ++nextId_;
    // A negative, NaN or infinite delay counts as zero.
    const double delay = std::isfinite(delaySeconds) && delaySeconds > 0 ? delaySeconds : 0.0;
    const double due = clock_.now() + delay;
    tasks_.emplace(std::make_pair(due, id), std::move(task));
    dueTimes_.emplace(id, due);
    return id;
}

void ManualScheduler::cancel(TaskId id) {
    auto found = dueTimes_.find(id);
    if (found == dueTimes_.end()) return;
    tasks_.erase({found->second, id});
    dueTimes_.erase(found);
}

void ManualScheduler::advance(double seconds) {
    const double target = clock_.now() + seconds;
    // From time 10, advance(5) runs tasks due at 12 and 15 and leaves one due at 16. Tasks added
    // by a running task join in if due by the target.
    while (!tasks_.empty() && tasks_.begin()->first.first <= target) {
        auto first = tasks_.begin();
        if (first->first.first > clock_.now()) clock_.set(first->first.first);
        // The task leaves both maps before it runs, so it may itself schedule or cancel.
        auto task = std::move(first->second);
        dueTimes_.erase(first->first.second);
        tasks_.erase(first);
        task();
    }
    clock_.set(target);
}

void ManualScheduler::runDue() { advance(0.0); }

} // namespace Platform
