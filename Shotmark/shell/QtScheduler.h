#pragma once

#include "Platform/Scheduler.h"

#include <QObject>

#include <unordered_map>

class QTimer;

namespace Shotmark {

// The app's Scheduler: one single-shot QTimer per task, on the main thread.
class QtScheduler final : public Platform::Scheduler {
public:
    explicit QtScheduler(QObject* owner);
    ~QtScheduler() override;

    TaskId schedule(double delaySeconds, std::function<void()> task) override;
    void cancel(TaskId id) override;

private:
    QObject* owner_;
    std::unordered_map<TaskId, QTimer*> timers_;
    TaskId nextId_ = 0;
};

} // namespace Shotmark
