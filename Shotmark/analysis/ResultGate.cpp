/*
 * Tells runs apart by a counter that the gate owns and tickets hold weakly. Opening and closing
 * both raise it, so older tickets no longer match, and a destroyed gate makes the lock fail.
 */
#include "Shotmark/analysis/ResultGate.h"

#include "Platform/MainQueue.h"

namespace Shotmark {

void ResultGate::Ticket::post(std::function<void()> work) const {
    Platform::MainQueue::post([current = current_, run = run_, work = std::move(work)] {
        const auto live = current.lock();
        if (live && *live == run) work();
    });
}

ResultGate::ResultGate() : current_(std::make_shared<std::uint64_t>(0)) {}

ResultGate::~ResultGate() = default;

ResultGate::Ticket ResultGate::open() {
    return Ticket(current_, ++*current_);
}

void ResultGate::close() {
    ++*current_;
}

} // namespace Shotmark
