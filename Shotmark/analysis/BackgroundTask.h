#pragma once

#include "Shotmark/analysis/ResultGate.h"

#include <functional>
#include <stop_token>
#include <thread>

namespace Shotmark {

// One run of long work on its own thread, with a stop request and results posted to the main
// thread through a ticket that only the current run holds alive. Main thread only.
class BackgroundTask {
public:
    using Work = std::function<void(std::stop_token stop, const ResultGate::Ticket& ticket)>;

    BackgroundTask() = default;
    ~BackgroundTask() { cancel(); }
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

    // Cancels the former run, then starts `work`.
    void start(Work work);
    // Asks the run to stop and waits for its thread; nothing it posted runs afterwards.
    void cancel();

private:
    ResultGate gate_;
    std::jthread thread_;
};

} // namespace Shotmark
