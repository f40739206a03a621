/*
 * Runs one piece of work at a time: start cancels first, so the old thread has ended before a new
 * ticket opens.
 */
#include "Shotmark/analysis/BackgroundTask.h"

namespace Shotmark {

void BackgroundTask::start(Work work) {
    cancel();
    thread_ = std::jthread(
        [work = std::move(work), ticket = gate_.open()](std::stop_token stop) { work(stop, ticket); });
}

void BackgroundTask::cancel() {
    gate_.close();
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
}

} // namespace Shotmark
