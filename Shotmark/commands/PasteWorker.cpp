#include "Shotmark/commands/PasteWorker.h"

#include "Shotmark/commands/PasteBuilder.h"
#include "Shotmark/document/SubtitleProject.h"

namespace Shotmark {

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

void PasteWorker::run() {
    listChanged_ = false;
    stopRuns();
    auto done = std::make_shared<std::atomic<bool>>(false);
    runs_.push_back({done, std::jthread([this, done, request = request_, entries = project_.entries(),
                                         ticket = gate_.open()](std::stop_token stop) mutable {
                         auto outcome = PasteBuilder::build(*request, std::move(entries), stop);
                         if (!stop.stop_requested())
                             ticket.post([this, outcome = std::move(outcome)]() mutable { finished(std::move(outcome)); });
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
