#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Platform {

// One thread that runs its jobs one after the other, in the order they were queued. Destroying it
// drops the jobs not yet started and raises `stopping` for the running one, then waits for it.
class SerialWorker {
public:
    using Job = std::function<void(const std::atomic<bool>& stopping)>;

    SerialWorker();
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    void enqueue(Job job);

private:
    void run();

    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<Job> jobs_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace Platform
