#pragma once

#include "Shotmark/export/ExportProgress.h"

#include <memory>
#include <string>

namespace Shotmark {

// A long task's progress shown over the window with a cancel button, which asks the task to stop.
class ProgressPort {
public:
    virtual ~ProgressPort() = default;

    // Shows `title` and the fraction `progress` holds until end(); cancelling calls progress->cancel().
    virtual void begin(const std::string& title, std::shared_ptr<ExportProgress> progress) = 0;
    virtual void end() = 0;
};

} // namespace Shotmark
