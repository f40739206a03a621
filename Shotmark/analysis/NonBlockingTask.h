#pragma once

#include "Shotmark/analysis/ResultGate.h"

#include <atomic>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>
#include <vector>

namespace Shotmark {

// Runs work on a thread of its own, one run at a time as far as the main thread can tell. A new run
// or a stop drops the one under way at once, without waiting for it: its thread is told to stop,
// nothing it posts lands, and it is joined once it has ended, or when the task goes. Main thread only.
class NonBlockingTask {
public:
    // Runs on the run's thread; what it posts through the ticket runs on the main thread.
    using Work = std::function<void(std::stop_token stop, const ResultGate::Ticket& ticket)>;

    NonBlockingTask() = default;
    NonBlockingTask(const NonBlockingTask&) = delete;
    NonBlockingTask& operator=(const NonBlockingTask&) = delete;

    // Drops the run under way, if any, then starts this one.
    void start(Work work);
    void stop();

private:
    struct Run {
        std::shared_ptr<std::atomic<bool>> ended;
        std::jthread thread;
    };

    void dropRuns();

    ResultGate gate_;
    // Last: their threads are told to stop and joined before the gate goes.
    std::vector<Run> runs_;
};

} // namespace Shotmark
