#include "Shotmark/analysis/NonBlockingTask.h"

namespace Shotmark {

void NonBlockingTask::start(Work work) {
    stop();
    auto ended = std::make_shared<std::atomic<bool>>(false);
    runs_.push_back(
        {ended, std::jthread([work = std::move(work), ticket = gate_.open(), ended](std::stop_token stop) {
             work(stop, ticket);
             ended->store(true);
         })});
}

void NonBlockingTask::stop() {
    gate_.close();
    dropRuns();
}

// Runs that have ended are joined; the others are told to stop and left to end by themselves.
void NonBlockingTask::dropRuns() {
    std::erase_if(runs_, [](const Run& run) { return run.ended->load(); });
    for (Run& run : runs_)
        run.thread.request_stop();
}

} // namespace Shotmark
