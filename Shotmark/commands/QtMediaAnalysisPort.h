#pragma once

#include "Shotmark/analysis/BackgroundTask.h"
#include "Shotmark/commands/MediaAnalysisPort.h"

namespace Shotmark {

class ShotmarkViewModel;
class WaveformViewModel;

// The window's waveform and shot-change models behind the port, with letterbox measurements and
// media probes on worker threads. A new measurement or probe cancels the running one.
class QtMediaAnalysisPort final : public MediaAnalysisPort {
public:
    QtMediaAnalysisPort(WaveformViewModel& waveform, ShotmarkViewModel& shotmarks)
        : waveform_(waveform), shotmarks_(shotmarks) {}

    void loadWaveform(const Path& media) override;
    void measureLetterbox(const Path& video, std::function<void(std::optional<Letterbox>)> done) override;
    float cutSensitivity() const override;
    void setCutSensitivity(float sensitivity) override;
    void detectCuts(const Path& video, std::function<void(std::vector<double>)> done) override;
    void probeMetadata(const Path& media, std::function<void(FramewrightCore::MediaMetadata)> done) override;

private:
    WaveformViewModel& waveform_;
    ShotmarkViewModel& shotmarks_;
    BackgroundTask letterboxTask_;
    BackgroundTask probeTask_;
};

} // namespace Shotmark
