#pragma once

#include "Shotmark/document/Letterbox.h"

#include "FramewrightCore/MediaMetadata.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace Shotmark {

// The window's long media work: the waveform, the letterbox measurement, the shot-change detector
// and media probes. Each runs in the background; its result comes back on the main thread. A new
// run of a kind cancels the earlier one, whose result never arrives.
class MediaAnalysisPort {
public:
    using Path = std::filesystem::path;

    virtual ~MediaAnalysisPort() = default;

    virtual void loadWaveform(const Path& media) = 0;
    // The bars at the bottom and top as fractions of the picture height; none when nothing was measured.
    virtual void measureLetterbox(const Path& video, std::function<void(std::optional<Letterbox>)> done) = 0;
    virtual float cutSensitivity() const = 0;
    virtual void setCutSensitivity(float sensitivity) = 0;
    // The detected cut times, when the detection finished uncancelled.
    virtual void detectCuts(const Path& video, std::function<void(std::vector<double>)> done) = 0;
    virtual void probeMetadata(const Path& media,
                               std::function<void(FramewrightCore::MediaMetadata)> done) = 0;
};

} // namespace Shotmark
