#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

namespace Shotmark {

// The state of a running export that other threads read or change: progress, whether it runs, and
// the cancel request the export checks between frames.
class ExportProgress {
public:
    double fraction() const { return fraction_.load(); }
    bool isExporting() const { return exporting_.load(); }
    bool isCancelled() const { return cancelled_.load(); }
    void cancel() { cancelled_.store(true); }

    // A cancel asked for before the export got going still counts: an exporter serves one export.
    void start();
    // The stages the work goes through, in order, each weighed by what it costs; the first begins.
    // Without stages, the work is one.
    void plan(std::vector<double> weights);
    // From here on `advance` tells how far `stage` has gone: it and the stages after it share what is
    // left of the whole by their weights, so a stage passed over leaves its share to those after it.
    void begin(std::size_t stage);
    // How far the stage under way has gone, from 0 to 1.
    void advance(double fraction) { fraction_.store(from_ + fraction * (to_ - from_)); }
    void finish(bool completed);

private:
    std::atomic<double> fraction_{0};
    std::atomic<bool> exporting_{false};
    std::atomic<bool> cancelled_{false};
    // Changed by the export's own thread alone: the stages' weights, and the share of the one under way.
    std::vector<double> stages_;
    double from_ = 0;
    double to_ = 1;
};

} // namespace Shotmark
