/*
 * Runs delayed tasks on single-shot QTimers, kept by id in `timers_` until they fire or are
 * cancelled.
 */
#include "Shotmark/shell/QtScheduler.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace Shotmark {

QtScheduler::QtScheduler(QObject* owner) : owner_(owner) {}

QtScheduler::~QtScheduler() {
    // The timers are also children of `owner_`, so the owner must outlive this scheduler.
    for (auto& [id, timer] : timers_)
        delete timer;
}

Platform::Scheduler::TaskId QtScheduler::schedule(double delaySeconds, std::function<void()> task) {
    const TaskId id = ++nextId_;
    auto* timer = new QTimer(owner_);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    // Negative, infinite and NaN delays become 0; 1.5 seconds become 1500.
    const double milliseconds = std::isfinite(delaySeconds) ? std::max(0.0, delaySeconds * 1000.0) : 0.0;
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, task = std::move(task)] {
        // The entry goes before the task runs, so the task may schedule or cancel freely. The
        // timer is still emitting, hence deleteLater.
        if (auto found = timers_.find(id); found != timers_.end()) {
            found->second->deleteLater();
            timers_.erase(found);
        }
        task();
    });
    timers_.emplace(id, timer);
    // Capped at 2,000,000,000 ms, about 23 days, to fit an int.
    timer->start(static_cast<int>(std::lround(std::min(milliseconds, 2.0e9))));
    return id;
}

void QtScheduler::cancel(TaskId id) {
    if (auto found = timers_.find(id); found != timers_.end()) {
        found->second->stop();
        found->second->deleteLater();
        timers_.erase(found);
    }
}

} // namespace Shotmark
