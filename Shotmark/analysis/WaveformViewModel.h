#pragma once

#include "Shotmark/analysis/ResultGate.h"
#include "Shotmark/analysis/WaveformGenerator.h"

#include <QObject>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

// The waveform levels of one document window: the primary audio and an optional comparison audio,
// each with its duration and the text of the error that ended its last load. Levels arrive from the
// window's own generator and are written at most once per second of clock time while it reads.
class WaveformViewModel : public QObject {
    Q_OBJECT

public:
    static constexpr double bucketsPerSecond = 30.0;
    static constexpr double updateEverySeconds = 1.0;

    // `clock` paces the writes of the level arrays, `generatorClock` the generator's partial arrays.
    explicit WaveformViewModel(const Platform::Clock& clock = Platform::Clock::shared(),
                               const Platform::Clock& generatorClock = WaveformGenerator::defaultClock(),
                               QObject* parent = nullptr);
    ~WaveformViewModel() override;

    const std::vector<float>& samples() const { return primary_.samples; }
    bool isLoading() const { return isLoading_; }
    const std::optional<std::string>& loadError() const { return primary_.error; }
    double waveformDuration() const { return primary_.duration; }
    const std::vector<float>& comparisonSamples() const { return comparison_.samples; }
    double comparisonDuration() const { return comparison_.duration; }
    const std::optional<std::string>& comparisonLoadError() const { return comparison_.error; }

    void load(const std::filesystem::path& media);
    void loadComparison(const std::filesystem::path& media);
    void clearComparison();

signals:
    void samplesChanged();
    void isLoadingChanged();
    void loadErrorChanged();
    void waveformDurationChanged();
    void comparisonSamplesChanged();
    void comparisonDurationChanged();
    void comparisonLoadErrorChanged();

private:
    using Notifier = void (WaveformViewModel::*)();

    // One waveform: its fields, the gate that keeps superseded loads out and the newest array that
    // waits for its turn.
    struct Lane {
        Lane(Notifier samples, Notifier duration, Notifier error, bool drivesLoading)
            : samplesChanged(samples), durationChanged(duration), errorChanged(error),
              drivesLoadingFlag(drivesLoading) {}

        Notifier samplesChanged;
        Notifier durationChanged;
        Notifier errorChanged;
        bool drivesLoadingFlag;
        std::vector<float> samples;
        double duration = 0;
        std::optional<std::string> error;
        ResultGate gate;
        double lastWrite = 0;
        std::optional<std::vector<float>> pending;
    };

    void startLoad(Lane& lane, const std::filesystem::path& media);
    void receiveLevels(Lane& lane, std::vector<float> levels);
    void finishLoad(Lane& lane, const std::optional<Platform::Error>& error);

    void setSamples(Lane& lane, std::vector<float> value);
    void setDuration(Lane& lane, double value);
    void setError(Lane& lane, std::optional<std::string> value);
    void setIsLoading(bool value);

    const Platform::Clock& clock_;
    bool isLoading_ = false;
    Lane primary_{&WaveformViewModel::samplesChanged, &WaveformViewModel::waveformDurationChanged,
                  &WaveformViewModel::loadErrorChanged, true};
    Lane comparison_{&WaveformViewModel::comparisonSamplesChanged,
                     &WaveformViewModel::comparisonDurationChanged,
                     &WaveformViewModel::comparisonLoadErrorChanged, false};
    // Last member: destroyed first, so its thread is gone before the lanes.
    WaveformGenerator generator_;
};

} // namespace Shotmark
