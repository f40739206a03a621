#include "Shotmark/commands/PasteWorker.h"

#include "Shotmark/commands/PasteBuilder.h"
#include "Shotmark/document/SubtitleProject.h"

namespace Shotmark {

namespace {

// On the worker: the list after the paste, with the copy that the project will share with its views.
PasteOutcome workedOut(const PasteRequest& request, const SharedEntries& entries,
                       const std::stop_token& stop) {
    auto outcome = PasteBuilder::build(request, entries.list(), stop);
    if (!stop.stop_requested()) outcome.entries.publish();
    return outcome;
}

} // namespace

void PasteWorker::start(PasteRequest request) {
    cancel();
    request_ = std::make_shared<const PasteRequest>(std::move(request));
    listWatch_ = project_.observe(SubtitleProject::Field::entries, [this] { listChanged_ = true; });
    run();
}

void PasteWorker::cancel() {
    gate_.close();
    stopRuns();
    request_.reset();
    listWatch_.reset();
}

// Runs that have ended are joined; the others are asked to stop and left to end by themselves.
void PasteWorker::stopRuns() {
    std::erase_if(runs_, [](const Run& run) { return run.done->load(); });
    for (Run& run : runs_)
        run.thread.request_stop();
}

// The worker copies the list from the one the project shares with its views, and hands back the
// list after the paste ready to move in.
void PasteWorker::run() {
    listChanged_ = false;
    stopRuns();
    auto done = std::make_shared<std::atomic<bool>>(false);
    runs_.push_back({done, std::jthread([this, done, request = request_, entries = project_.sharedEntries(),
                                         ticket = gate_.open()](std::stop_token stop) mutable {
                         auto outcome = workedOut(*request, entries, stop);
                         if (!stop.stop_requested())
                             ticket.post([this, outcome = std::move(outcome)]() mutable {
                                 finished(std::move(outcome));
                             });
                         done->store(true);
                     })});
}

void PasteWorker::finished(PasteOutcome outcome) {
    if (listChanged_) {
        run();
        return;
    }
    const PasteRequest::Kind kind = request_->kind;
    request_.reset();
    listWatch_.reset();
    stopRuns();
    landed_(kind, std::move(outcome));
}

} // namespace Shotmark
