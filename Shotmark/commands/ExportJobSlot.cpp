/*
 * Holds one export job and its sheet's visibility, and emits changed_ after each update so that
 * the sheet can follow.
 */
#include "Shotmark/commands/ExportJobSlot.h"

namespace Shotmark {

void ExportJobSlot::start(std::unique_ptr<ExportJob> job) {
    // Destroying the former job waits for its worker, so the new one takes its place only
    // afterwards.
    job_.reset();
    job_ = std::move(job);
    shown_ = true;
    changed_.emit();
}

void ExportJobSlot::cancel() {
    if (!job_) return;
    job_->cancel();
    shown_ = false;
    if (job_->hasStopped()) job_.reset();
    changed_.emit();
}

void ExportJobSlot::close() {
    if (!job_ || !job_->hasStopped()) return;
    job_.reset();
    shown_ = false;
    changed_.emit();
}

void ExportJobSlot::jobStopped() {
    if (job_ && job_->hasStopped() && job_->isCancelled()) job_.reset();
    changed_.emit();
}

} // namespace Shotmark
