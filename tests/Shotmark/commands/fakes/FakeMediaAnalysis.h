/*
 * Holds analysis requests without doing any work, so a test decides when a result arrives and what
 * it is. Until the stored callback is called, the request stays pending as a slow analysis would.
 */
#pragma once

#include "Shotmark/commands/MediaAnalysisPort.h"

#include <vector>

namespace Shotmark::Testing {

// Keeps every request; the test finishes a measurement, detection or probe by calling its callback.
class FakeMediaAnalysis final : public MediaAnalysisPort {
public:
    // The method that makes a request fills in one callback and leaves the other two empty;
    // calling an empty one throws std::bad_function_call. The initialisers below are positional
    // and depend on this order of the fields.
    struct Request {
        Path media;
        std::function<void(std::optional<Letterbox>)> letterboxDone;
        std::function<void(std::vector<double>)> cutsDone;
        std::function<void(FramewrightCore::MediaMetadata)> metadataDone;
    };

    std::vector<Path> waveformLoads;
    std::vector<Request> letterboxMeasurements;
    std::vector<Request> cutDetections;
    std::vector<Request> probes;
    float sensitivity = 0.5f;
    int sensitivityWrites = 0;

    void loadWaveform(const Path& media) override { waveformLoads.push_back(media); }
    void measureLetterbox(const Path& video, std::function<void(std::optional<Letterbox>)> done) override {
        letterboxMeasurements.push_back({video, std::move(done), {}, {}});
    }
    float cutSensitivity() const override { return sensitivity; }
    void setCutSensitivity(float value) override {
        sensitivity = value;
        // Counts writes of an unchanged value as well, so a test can notice needless ones.
        ++sensitivityWrites;
    }
    void detectCuts(const Path& video, std::function<void(std::vector<double>)> done) override {
        cutDetections.push_back({video, {}, std::move(done), {}});
    }
    void probeMetadata(const Path& media, std::function<void(FramewrightCore::MediaMetadata)> done) override {
        probes.push_back({media, {}, {}, std::move(done)});
    }
};

} // namespace Shotmark::Testing
