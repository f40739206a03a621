/*
 * Runs queued jobs on one thread that sleeps while the queue is empty. The worker and its thread
 * each own a share of the Queue, so the lock and the stop flag outlive a worker that detaches.
 * Stopping wins over waiting jobs.
 */
#include "Platform/SerialWorker.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace Platform {

struct SerialWorker::Queue {
    std::mutex mutex;
    std::condition_variable queued;
    std::deque<Job> jobs;
    std::atomic<bool> stopping{false};

    void run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                queued.wait(lock, [this] { return stopping || !jobs.empty(); });
                if (stopping) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // Runs without the lock, so enqueue() and the destructor are not held up by a long
            // job.
            job(stopping);
        }
    }
};

SerialWorker::SerialWorker(OnDestroy onDestroy)
    : queue_(std::make_shared<Queue>()), thread_([queue = queue_] { queue->run(); }), onDestroy_(onDestroy) {}

SerialWorker::~SerialWorker() {
    {
        std::lock_guard lock(queue_->mutex);
        // Set under the lock, or the thread could miss the wake-up between its check and its wait.
        queue_->stopping = true;
        queue_->jobs.clear();
    }
    queue_->queued.notify_all();
    if (onDestroy_ == OnDestroy::waitForRunningJob)
        thread_.join();
    else
        thread_.detach();
}

void SerialWorker::enqueue(Job job) {
    {
        std::lock_guard lock(queue_->mutex);
        queue_->jobs.push_back(std::move(job));
    }
    queue_->queued.notify_one();
}

} // namespace Platform
