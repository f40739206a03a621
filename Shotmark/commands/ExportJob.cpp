/*
 * Runs the export's work on the background worker and posts its outcome back through the ticket,
 * where the job is marked as stopped and the caller's callback is run.
 */
#include "Shotmark/commands/ExportJob.h"

#include "Platform/Localizer.h"

namespace Shotmark {

ExportJob::ExportJob(std::shared_ptr<ExportProgress> progress, std::function<Outcome()> work,
                     std::function<void(const Outcome&)> ended)
    : progress_(std::move(progress)) {
    worker_.start([this, work = std::move(work), ended = std::move(ended)](std::stop_token,
                                                                          const ResultGate::Ticket& ticket) {
        auto outcome = std::make_shared<Outcome>(work());
        ticket.post([this, outcome, ended] {
            // Set before the callback, so that code called from there already sees hasStopped() as
            // true.
            stopped_ = true;
            ended(*outcome);
        });
    });
}

ExportJob::~ExportJob() {
    // Comes before the members are destroyed: joining the worker would otherwise wait for the
    // whole export.
    progress_->cancel();
}

ExportJob::Status ExportJob::status() const {
    return {progress_->fraction(), !stopped_, error_};
}

std::string exportErrorText(const Platform::Error& error) {
    const std::string text = Platform::Localizer::text(error);
    if (error.detail.empty() || !error.arguments.empty()) return text;
    return text + " " + error.detail;
}

} // namespace Shotmark
