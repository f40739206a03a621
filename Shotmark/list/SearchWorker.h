#pragma once

#include "Shotmark/analysis/ResultGate.h"

#include <atomic>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>
#include <vector>

namespace Shotmark {

// Runs a walk over the subtitle list on a thread of its own and hands what it found to the main
// thread, one walk at a time as far as the window can tell. A new walk or a stop drops the one under
// way at once, without waiting for it: its thread is told to stop, nothing it posts lands, and it is
// joined once it has ended, or when the worker goes. Main thread only.
class SearchWorker {
public:
    // Runs on the walk's thread; what it posts through the ticket runs on the main thread.
    using Work = std::function<void(std::stop_token stop, const ResultGate::Ticket& ticket)>;

    SearchWorker() = default;
    SearchWorker(const SearchWorker&) = delete;
    SearchWorker& operator=(const SearchWorker&) = delete;

    // Drops the walk under way, if any, then starts this one.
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
