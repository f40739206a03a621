#pragma once

#include <atomic>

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
    void start() {
        fraction_.store(0);
        exporting_.store(true);
    }
    void advance(double fraction) { fraction_.store(fraction); }
    void finish(bool completed) {
        if (completed) fraction_.store(1);
        exporting_.store(false);
    }

private:
    std::atomic<double> fraction_{0};
    std::atomic<bool> exporting_{false};
    std::atomic<bool> cancelled_{false};
};

} // namespace Shotmark
