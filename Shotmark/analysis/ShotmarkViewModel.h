#pragma once

#include "Shotmark/analysis/BackgroundTask.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

// The shot-change detection of one document window: runs the detector on a worker thread, follows
// its progress and hands the cut times to the window, which puts them into the project. A new run
// cancels the former one, whose progress and result are then never applied.
class ShotmarkViewModel : public QObject {
    Q_OBJECT

public:
    // Receives the detected cut times (possibly none), replacing the project's cut points.
    using CutsReceiver = std::function<void(const std::vector<double>& cuts)>;

    explicit ShotmarkViewModel(QObject* parent = nullptr);
    ~ShotmarkViewModel() override;

    bool isDetecting() const { return isDetecting_; }
    double progress() const { return progress_; }
    int cutsFound() const { return cutsFound_; }
    const std::optional<std::string>& error() const { return error_; }
    float sensitivity() const { return sensitivity_; }
    // Kept as written; the detector clamps it to 0...1.
    void setSensitivity(float sensitivity);

    void start(const std::filesystem::path& movie, CutsReceiver receiveCuts);
    void cancel();

signals:
    void isDetectingChanged();
    void progressChanged();
    void cutsFoundChanged();
    void errorChanged();
    void sensitivityChanged();

private:
    void setIsDetecting(bool value);
    void setProgress(double value);
    void setCutsFound(int value);
    void setError(std::optional<std::string> value);

    bool isDetecting_ = false;
    double progress_ = 0;
    int cutsFound_ = 0;
    std::optional<std::string> error_;
    float sensitivity_ = 0.5f;
    BackgroundTask task_;
};

} // namespace Shotmark
