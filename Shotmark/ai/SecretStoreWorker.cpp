/*
 * Runs queued jobs one by one on a detached thread, which shares ownership of the queue with the
 * worker; one mutex guards both the job list and the stop flag.
 */
#include "Shotmark/ai/SecretStoreWorker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Shotmark {

struct SecretStoreWorker::Queue {
    std::mutex mutex;
    std::condition_variable queued;
    std::deque<Job> jobs;
    bool stopping = false;

    void run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                queued.wait(lock, [this] { return stopping || !jobs.empty(); });
                // Stopping is tested before the list is touched, since a stop empties it and
                // front() on an empty deque is undefined.
                if (stopping) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // The job runs with the mutex released, so enqueue and the destructor never wait for
            // it.
            job();
        }
    }
};

SecretStoreWorker::SecretStoreWorker() : queue_(std::make_shared<Queue>()) {
    // The thread shares the queue, so that it may outlive this worker while a call waits in the store.
    std::thread([queue = queue_] { queue->run(); }).detach();
}

SecretStoreWorker::~SecretStoreWorker() {
    {
        std::lock_guard lock(queue_->mutex);
        queue_->stopping = true;
        queue_->jobs.clear();
    }
    queue_->queued.notify_all();
}

void SecretStoreWorker::enqueue(Job job) {
    {
        std::lock_guard lock(queue_->mutex);
        queue_->jobs.push_back(std::move(job));
    }
    queue_->queued.notify_one();
}

} // namespace Shotmark
