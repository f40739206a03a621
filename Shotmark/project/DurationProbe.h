#pragma once

#include "Shotmark/analysis/BackgroundTask.h"

#include <filesystem>
#include <functional>

namespace Shotmark {

// Reads the length of one media file on a worker, where its packets end. Main thread only.
class DurationProbe {
public:
    using Found = std::function<void(double seconds)>;

    // Drops the run before. `found` runs later on the main thread, only when the file could be read.
    void start(const std::filesystem::path& file, Found found);
    // Nothing of the running probe arrives afterwards.
    void cancel() { task_.cancel(); }

private:
    BackgroundTask task_;
};

} // namespace Shotmark
