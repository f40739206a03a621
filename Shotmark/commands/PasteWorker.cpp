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
    task_.stop();
    request_.reset();
    listWatch_.reset();
}

// The worker copies the list from the one the project shares with its views, and hands back the
// list after the paste ready to move in.
void PasteWorker::run() {
    listChanged_ = false;
    task_.start([this, request = request_,
                 entries = project_.sharedEntries()](std::stop_token stop, const ResultGate::Ticket& ticket) {
        auto outcome = workedOut(*request, entries, stop);
        if (!stop.stop_requested())
            ticket.post([this, outcome = std::move(outcome)]() mutable { finished(std::move(outcome)); });
    });
}

void PasteWorker::finished(PasteOutcome outcome) {
    if (listChanged_) {
        run();
        return;
    }
    const PasteRequest::Kind kind = request_->kind;
    request_.reset();
    listWatch_.reset();
    task_.stop();
    landed_(kind, std::move(outcome));
}

} // namespace Shotmark
