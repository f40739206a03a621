/*
 * Maps progress within a stage onto one overall fraction, re-sharing what is left at each begin.
 */
#include "Shotmark/export/ExportProgress.h"

#include <algorithm>
#include <numeric>

namespace Shotmark {

void ExportProgress::start() {
    fraction_.store(0);
    exporting_.store(true);
    stages_.clear();
    from_ = 0;
    to_ = 1;
}

void ExportProgress::plan(std::vector<double> weights) {
    stages_ = std::move(weights);
    begin(0);
}

void ExportProgress::begin(std::size_t stage) {
    const auto first = stages_.begin() + static_cast<std::ptrdiff_t>(std::min(stage, stages_.size()));
    const double left = std::accumulate(first, stages_.end(), 0.0);
    from_ = fraction_.load();
    // With weights 1, 1 and 2, beginning stage 1 at 0.25 gives 0.25 + 0.75 * 1 / 3 = 0.5 as its
    // end.
    to_ = left > 0 ? from_ + (1 - from_) * *first / left : 1;
}

void ExportProgress::finish(bool completed) {
    if (completed) fraction_.store(1);
    exporting_.store(false);
}

} // namespace Shotmark
