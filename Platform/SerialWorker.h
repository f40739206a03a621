#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace Platform {

// One thread that runs its jobs one after the other, in the order they were queued. Destroying it
// drops the jobs not yet started and raises `stopping` for the running one; then it waits for that
// job, or, for jobs that may wait on a person (an unlock prompt), leaves it to end on its own so
// that it never holds the window or the process.
class SerialWorker {
public:
    using Job = std::function<void(const std::atomic<bool>& stopping)>;
    enum class OnDestroy { waitForRunningJob, leaveRunningJob };

    explicit SerialWorker(OnDestroy onDestroy = OnDestroy::waitForRunningJob);
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    void enqueue(Job job);

private:
    struct Queue;

    // Shared with the thread, which may outlive the worker when it leaves its running job.
    std::shared_ptr<Queue> queue_;
    std::thread thread_;
    OnDestroy onDestroy_;
};

} // namespace Platform
