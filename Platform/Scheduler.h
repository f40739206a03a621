#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace Platform {

class ManualClock;

// Delayed calls on the main thread: QTimer in the app, a manual clock in tests.
class Scheduler {
public:
    using TaskId = std::uint64_t;

    virtual ~Scheduler() = default;
    // Runs `task` once, `delaySeconds` from now, on the main thread. Never runs it synchronously.
    virtual TaskId schedule(double delaySeconds, std::function<void()> task) = 0;
    // Cancelling an unknown or finished task does nothing.
    virtual void cancel(TaskId id) = 0;

    // The process-wide scheduler: the app binds the Qt one at start; until then (and in tests
    // that do not replace it) a ManualScheduler on a private ManualClock.
    static Scheduler& shared();
    static void setShared(Scheduler* scheduler); // nullptr restores the private manual one
};

// Runs tasks when the test moves time forward with advance(); tasks due at the same time run in
// the order they were scheduled.
class ManualScheduler final : public Scheduler {
public:
    explicit ManualScheduler(ManualClock& clock) : clock_(clock) {}

    TaskId schedule(double delaySeconds, std::function<void()> task) override;
    void cancel(TaskId id) override;

    // Moves the clock forward by `seconds`, running every task that falls due, each at its time.
    void advance(double seconds);
    // Runs every task due at the current time.
    void runDue();
    std::size_t pendingCount() const { return tasks_.size(); }

private:
    ManualClock& clock_;
    std::map<std::pair<double, TaskId>, std::function<void()>> tasks_;
    std::map<TaskId, double> dueTimes_;
    TaskId nextId_ = 0;
};

} // namespace Platform
