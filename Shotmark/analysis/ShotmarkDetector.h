#pragma once

#include "Shotmark/analysis/FrameHistograms.h"

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <filesystem>
#include <functional>
#include <stop_token>
#include <vector>

namespace Shotmark {

// Finds the shot changes of a movie from colour and block histograms of small frames. One detector
// serves one run; `detect` blocks, so callers run it on a worker thread.
class ShotmarkDetector {
public:
    struct FrameScore {
        double pts = 0;       // seconds, of the later frame of the pair
        float globalDist = 0; // chi-square distance of the colour histograms
        float blockRatio = 0; // share of the blocks whose luma histogram changed
        bool operator==(const FrameScore&) const = default;
    };

    // Fraction of the movie read (not clamped) and the cuts found so far; called on the worker.
    using Progress = std::function<void(double fraction, int cuts)>;

    static constexpr int thumbW = 160;
    static constexpr int thumbH = 90;
    static constexpr double minimumCutSpacing = 0.5;
    static constexpr float blockChangeThreshold = 0.15f;

    // The sensitivity is clamped to 0...1. `decoderThreads` 0 lets the decoder choose.
    explicit ShotmarkDetector(float sensitivity, int decoderThreads = 0);

    float sensitivity() const { return sensitivity_; }

    // Cut times in seconds, ascending. A movie without video or without a duration gives no cuts.
    // A stop request ends the run at the next frame with the "error.cancelled" error.
    Platform::Result<std::vector<double>, Platform::Error>
    detect(const std::filesystem::path& movie, const Progress& progress, std::stop_token stop = {}) const;

    static float blockChangeRatio(const FrameHistograms& previous, const FrameHistograms& current);
    static std::vector<double> pickCuts(const std::vector<FrameScore>& scores, float k,
                                        double minimumSpacing);

private:
    float thresholdFactor() const { return 6.0f - 4.5f * sensitivity_; }

    float sensitivity_;
    int decoderThreads_;
};

} // namespace Shotmark
