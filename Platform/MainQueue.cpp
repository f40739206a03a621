/*
 * Queues work for one thread, or passes it straight to a dispatcher once one is bound. One shared
 * state, created on first use, holds the queue, the dispatcher and the main thread's id under a
 * single mutex.
 */
#include "Platform/MainQueue.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Platform {

namespace {

struct QueueState {
    std::mutex mutex;
    std::condition_variable posted;
    std::deque<std::function<void()>> waiting;
    MainQueue::Dispatcher dispatcher;
    // Taken when state() first runs, hence the first caller counts as the main thread until
    // markMainThread() replaces it.
    std::thread::id mainThread = std::this_thread::get_id();
    bool mainThreadMarked = false;
};

QueueState& state() {
    static QueueState instance;
    return instance;
}

} // namespace

void MainQueue::post(std::function<void()> work) {
    auto& s = state();
    std::unique_lock lock(s.mutex);
    if (s.dispatcher) {
        // Copied under the lock and called after it is released, so a dispatcher that calls back
        // into MainQueue does not deadlock.
        auto dispatcher = s.dispatcher;
        lock.unlock();
        dispatcher(std::move(work));
        return;
    }
    s.waiting.push_back(std::move(work));
    lock.unlock();
    s.posted.notify_all();
}

void MainQueue::setDispatcher(Dispatcher dispatcher) {
    auto& s = state();
    std::deque<std::function<void()>> handOver;
    {
        std::lock_guard lock(s.mutex);
        s.dispatcher = std::move(dispatcher);
        if (s.dispatcher) handOver.swap(s.waiting);
    }
    for (auto& work : handOver) s.dispatcher(std::move(work));
}

std::size_t MainQueue::drain() {
    auto& s = state();
    std::size_t count = 0;
    for (;;) {
        std::function<void()> work;
        {
            // Held only to take one item: the work runs unlocked and may itself post more, which
            // this loop then also runs.
            std::lock_guard lock(s.mutex);
            if (s.waiting.empty()) return count;
            work = std::move(s.waiting.front());
            s.waiting.pop_front();
        }
        work();
        ++count;
    }
}

bool MainQueue::drainUntil(const std::function<bool()>& done, double timeoutSeconds) {
    auto& s = state();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    for (;;) {
        drain();
        if (done()) return true;
        std::unique_lock lock(s.mutex);
        // Only newly posted work wakes this wait. If done() turns true without a post, that is
        // noticed only at the deadline, after a last drain.
        if (!s.posted.wait_until(lock, deadline, [&] { return !s.waiting.empty(); })) {
            lock.unlock();
            drain();
            return done();
        }
    }
}

void MainQueue::markMainThread() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.mainThread = std::this_thread::get_id();
    s.mainThreadMarked = true;
}

bool MainQueue::isMainThread() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.mainThread == std::this_thread::get_id();
}

} // namespace Platform
