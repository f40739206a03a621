#pragma once

#include "Shotmark/analysis/ResultGate.h"
#include "Shotmark/document/MediaRelocation.h"
#include "Shotmark/project/ProjectMediaPorts.h"

#include "Platform/Error.h"
#include "Platform/Result.h"
#include "Platform/Signal.h"

#include <deque>
#include <functional>
#include <optional>
#include <thread>

namespace Shotmark {

// Renames and copies of media files, one after another on a worker, so that copying gigabytes never
// stops the window. A copy shows a progress note whose action stops it. Main thread only.
class MediaTransferQueue {
public:
    using Outcome = Platform::Result<void, Platform::Error>;
    // Told on the main thread how the transfer ended ("error.cancelled" when it was stopped).
    using Finished = std::function<void(const Outcome&)>;

    struct Progress {
        MediaRelocation relocation;
        // Of the bytes, 0 to 1.
        double fraction = 0;
    };

    explicit MediaTransferQueue(ProjectMediaPorts& ports) : ports_(ports) {}
    ~MediaTransferQueue();
    MediaTransferQueue(const MediaTransferQueue&) = delete;
    MediaTransferQueue& operator=(const MediaTransferQueue&) = delete;

    // Starts at once when nothing runs, else after the transfers asked before.
    void enqueue(MediaRelocation relocation, Finished finished);
    // Asks the running transfer to stop and drops the waiting ones, which are told they were cancelled.
    // The running one reports how it really ended: a copy that was already complete still counts.
    void cancelAll();

    bool isBusy() const { return current_.has_value(); }
    // Whether the running transfer moves this file away, its new place not yet adopted.
    bool isRenaming(const std::filesystem::path& file) const;
    // The running transfer.
    const std::optional<Progress>& current() const { return current_; }
    // After every change of what runs and of its progress.
    Platform::Signal<>& changed() { return changed_; }

private:
    struct Job {
        MediaRelocation relocation;
        Finished finished;
    };

    void startNext();
    void finish(const Outcome& outcome);
    void showProgress(double fraction);

    ProjectMediaPorts& ports_;
    std::deque<Job> waiting_;
    std::optional<Progress> current_;
    Finished currentFinished_;
    std::optional<ProjectMediaPorts::NoteId> progressNote_;
    Platform::Signal<> changed_;
    // Declared last: the worker stops, and its results are dropped, before the rest goes.
    ResultGate gate_;
    std::jthread worker_;
};

} // namespace Shotmark
