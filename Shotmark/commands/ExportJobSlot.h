#pragma once

#include "Shotmark/commands/ExportJob.h"

#include "Platform/Signal.h"

#include <memory>

namespace Shotmark {

// The window's place for one kind of export and its progress sheet. The sheet shows while the job is
// shown; a cancel hides it at once, but the job is held until its worker has stopped, so a closing
// window or a newer export waits for it rather than racing it. Main thread only.
class ExportJobSlot {
public:
    ExportJob* job() const { return job_.get(); }
    bool isShown() const { return job_ && shown_; }

    // Replaces the former job, which is stopped first.
    void start(std::unique_ptr<ExportJob> job);
    // Asks the job to stop and hides its sheet; the job goes once its worker has stopped.
    void cancel();
    // The sheet's OK or close: drops a stopped job.
    void close();
    // The worker of the held job has stopped: a cancelled job goes now.
    void jobStopped();

    // The job or its sheet changed.
    Platform::Signal<>& changed() { return changed_; }

private:
    std::unique_ptr<ExportJob> job_;
    bool shown_ = false;
    Platform::Signal<> changed_;
};

} // namespace Shotmark
