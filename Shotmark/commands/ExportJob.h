#pragma once

#include "Shotmark/analysis/BackgroundTask.h"
#include "Shotmark/export/ExportProgress.h"

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Shotmark {

// One export on its own thread, as the window follows it: the progress and the cancel request are
// shared with the worker, the outcome comes back on the main thread. Main thread only.
class ExportJob {
public:
    using Outcome = Platform::Result<void, Platform::Error>;

    // What a progress sheet shows.
    struct Status {
        double progress = 0;
        bool isExporting = true; // until the worker has stopped
        std::optional<std::string> error;

        bool operator==(const Status&) const = default;
    };

    // Starts `work` at once. `ended` runs on the main thread after the worker stopped, unless the job
    // was dropped first.
    ExportJob(std::shared_ptr<ExportProgress> progress, std::function<Outcome()> work,
              std::function<void(const Outcome&)> ended);
    // Asks the worker to stop and waits for it: nothing of the job runs afterwards.
    ~ExportJob();
    ExportJob(const ExportJob&) = delete;
    ExportJob& operator=(const ExportJob&) = delete;

    Status status() const;
    bool hasStopped() const { return stopped_; }
    bool isCancelled() const { return progress_->isCancelled(); }
    void cancel() { progress_->cancel(); }
    // The failure in the user's words.
    void setError(std::string error) { error_ = std::move(error); }

private:
    std::shared_ptr<ExportProgress> progress_;
    std::optional<std::string> error_;
    bool stopped_ = false;
    // Last: its thread is joined before the rest goes.
    BackgroundTask worker_;
};

// An export error as the user reads it: the localised text, then the system's reason when the text
// does not already carry it.
std::string exportErrorText(const Platform::Error& error);

} // namespace Shotmark
