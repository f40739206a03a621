/*
 * Runs file relocations on a worker thread and brings progress and outcome back to the main thread
 * through a ticket of gate_. enqueue() stores a job, startNext() makes it current_ and starts the
 * worker, and finish() clears it, tells its callback and goes on to the waiting jobs. The worker
 * holds its own relocation and touches the queue's fields only through posted calls.
 */
#include "Shotmark/project/MediaTransferQueue.h"

#include "Shotmark/document/RelocateError.h"

#include "Platform/Localizer.h"

#include <cmath>

namespace Shotmark {

namespace {

// Progress reaches the main thread in steps of a thousandth at most.
constexpr double progressSteps = 1000;

} // namespace

// Closing the gate first drops results still on their way, which would otherwise call into a queue
// being destroyed. The join then waits until perform() has returned.
MediaTransferQueue::~MediaTransferQueue() {
    gate_.close();
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
}

void MediaTransferQueue::enqueue(MediaRelocation relocation, Finished finished) {
    waiting_.push_back({std::move(relocation), std::move(finished)});
    if (!current_) startNext();
}

void MediaTransferQueue::startNext() {
    if (waiting_.empty()) return;
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    // Copies the relocation, which is moved into the worker further down.
    current_ = Progress{job.relocation, 0};
    currentFinished_ = std::move(job.finished);
    if (job.relocation.kind == MediaRelocation::Kind::copy && ports_.post)
        progressNote_ = ports_.post(
            Platform::Localizer::text("notification.copying ", {job.relocation.from.filename().string()}),
            ProjectMediaPorts::NoteKind::progress, [this] { cancelAll(); });
    // The worker before has posted its outcome and is ending.
    if (worker_.joinable()) worker_.join();
    worker_ = std::jthread(
        [this, relocation = std::move(job.relocation), ticket = gate_.open()](std::stop_token stop) {
            double shown = 0;
            auto progress = [&](std::uint64_t done, std::uint64_t total) {
                // With 1,234,567 of 10,000,000 bytes done this gives 0.123. A total of zero counts
                // as complete instead of being divided by.
                const double fraction =
                    total == 0 ? 1.0 : std::floor(done * progressSteps / total) / progressSteps;
                // Only a larger step is posted, so the shown progress doesn't go back and frequent
                // reports don't flood the main thread.
                if (fraction <= shown) return;
                shown = fraction;
                ticket.post([this, fraction] { showProgress(fraction); });
            };
            Outcome outcome = relocation.perform(progress, stop);
            ticket.post([this, outcome = std::move(outcome)] { finish(outcome); });
        });
    changed_.emit();
}

bool MediaTransferQueue::isRenaming(const std::filesystem::path& file) const {
    return current_ && current_->relocation.kind == MediaRelocation::Kind::rename && current_->relocation.from == file;
}

void MediaTransferQueue::showProgress(double fraction) {
    if (!current_) return;
    current_->fraction = fraction;
    changed_.emit();
}

void MediaTransferQueue::finish(const Outcome& outcome) {
    if (progressNote_ && ports_.dismiss) ports_.dismiss(*progressNote_);
    progressNote_.reset();
    current_.reset();
    // The callback is moved out and current_ is already cleared, so the callback finds isBusy()
    // false when it is called.
    Finished finished = std::move(currentFinished_);
    currentFinished_ = nullptr;
    if (finished) finished(outcome);
    startNext();
    // When another job has started, startNext() has already emitted.
    if (!current_) changed_.emit();
}

void MediaTransferQueue::cancelAll() {
    // The waiting jobs are taken out before their callbacks run, so a job that such a callback
    // enqueues is not dropped with them.
    std::deque<Job> dropped = std::move(waiting_);
    waiting_.clear();
    // Only a request: current_ stays set until the worker's outcome reaches finish().
    if (current_) worker_.request_stop();
    const Outcome cancelled = Platform::fail(RelocateError::cancelled());
    for (Job& job : dropped)
        if (job.finished) job.finished(cancelled);
}

} // namespace Shotmark
