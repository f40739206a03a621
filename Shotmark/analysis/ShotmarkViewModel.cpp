/*
 * Runs shot detection on a background task and mirrors its state into properties that signal only
 * when a value changes. A run first cancels the one before and resets the progress, count and
 * error. The worker then posts closures through its ticket to update that state, ending with
 * either the cuts or an error.
 */
#include "Shotmark/analysis/ShotmarkViewModel.h"

#include "Shotmark/analysis/ShotmarkDetector.h"

namespace Shotmark {

ShotmarkViewModel::ShotmarkViewModel(QObject* parent) : QObject(parent) {}

ShotmarkViewModel::~ShotmarkViewModel() = default;

void ShotmarkViewModel::setSensitivity(float sensitivity) {
    if (sensitivity == sensitivity_) return;
    sensitivity_ = sensitivity;
    Q_EMIT sensitivityChanged();
}

void ShotmarkViewModel::start(const std::filesystem::path& movie, CutsReceiver receiveCuts) {
    cancel();
    setIsDetecting(true);
    setProgress(0);
    setCutsFound(0);
    setError(std::nullopt);
    // The task gets its own copy of this detector, so changing the sensitivity during a run
    // affects only the next run.
    const ShotmarkDetector detector(sensitivity_);
    task_.start([this, detector, movie, receiveCuts = std::move(receiveCuts)](
                    std::stop_token stop, const ResultGate::Ticket& ticket) {
        // Holding the ticket by reference works because detect blocks and calls this on the worker
        // while the ticket is still alive.
        const auto report = [this, &ticket](double fraction, int cuts) {
            ticket.post([this, fraction, cuts] {
                setProgress(fraction);
                setCutsFound(cuts);
            });
        };
        auto result = detector.detect(movie, report, stop);
        ticket.post([this, receiveCuts, result = std::move(result)] {
            if (result) {
                receiveCuts(*result);
                setCutsFound(static_cast<int>(result->size()));
            } else {
                setError(result.error().detail);
            }
            // Cleared last, so whoever reacts to the end of the run finds the cuts or the error
            // already in place.
            setIsDetecting(false);
        });
    });
}

void ShotmarkViewModel::cancel() {
    task_.cancel();
    // A cancelled run's closing closure may never be applied, so the flag is cleared here.
    setIsDetecting(false);
}

void ShotmarkViewModel::setIsDetecting(bool value) {
    if (value == isDetecting_) return;
    isDetecting_ = value;
    Q_EMIT isDetectingChanged();
}

void ShotmarkViewModel::setProgress(double value) {
    if (value == progress_) return;
    progress_ = value;
    Q_EMIT progressChanged();
}

void ShotmarkViewModel::setCutsFound(int value) {
    if (value == cutsFound_) return;
    cutsFound_ = value;
    Q_EMIT cutsFoundChanged();
}

void ShotmarkViewModel::setError(std::optional<std::string> value) {
    if (value == error_) return;
    error_ = std::move(value);
    Q_EMIT errorChanged();
}

} // namespace Shotmark

#include "moc_ShotmarkViewModel.cpp"
