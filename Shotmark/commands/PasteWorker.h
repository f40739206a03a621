#pragma once

#include "Shotmark/commands/PasteOutcome.h"
#include "Shotmark/commands/PasteRequest.h"

#include "Shotmark/analysis/NonBlockingTask.h"

#include "Platform/Signal.h"

#include <functional>
#include <memory>

namespace Shotmark {

class SubtitleProject;

// Works out a large paste on a worker while the window goes on, and hands the outcome back on the
// main thread. When the subtitle list changed meanwhile, the paste is worked out again on the new
// list, so that no edit made while it ran is lost. A newer paste or a cancel drops the one under way
// at once: its worker is told to stop and is not waited for until it has stopped by itself or the
// window goes. Main thread only.
class PasteWorker {
public:
    using Landed = std::function<void(PasteRequest::Kind, PasteOutcome)>;

    PasteWorker(SubtitleProject& project, Landed landed) : project_(project), landed_(std::move(landed)) {}
    PasteWorker(const PasteWorker&) = delete;
    PasteWorker& operator=(const PasteWorker&) = delete;

    // Drops the paste under way, if any, then starts this one.
    void start(PasteRequest request);
    void cancel();
    bool isBusy() const { return request_ != nullptr; }

private:
    void run();
    void finished(PasteOutcome outcome);

    SubtitleProject& project_;
    Landed landed_;
    // Shared with the worker, which reads it while the window goes on.
    std::shared_ptr<const PasteRequest> request_;
    bool listChanged_ = false;
    Platform::Connection listWatch_;
    // Last: its threads are stopped and joined before the rest goes.
    NonBlockingTask task_;
};

} // namespace Shotmark
