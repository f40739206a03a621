#pragma once

#include "tests/support/TestMedia.h"

#include "Platform/Clock.h"

#include <atomic>

#include <filesystem>
#include <string>
#include <vector>

namespace AnalysisFixtures {

constexpr double frameRate = 25;
// The frames where `cutsMovie` changes shot.
inline const std::vector<int> cutFrames = {30, 60, 100};

// 150 frames at 25 fps, 320 × 180, four flat-colour shots with hard cuts at `cutFrames`.
TestMedia::MediaSpec cutsMovie();
// An audio track of `seconds` with the given tone bursts, mono PCM at 8000 Hz in a WAV file
// unless another codec is given.
TestMedia::AudioSpec tonesTrack(double seconds, std::vector<TestMedia::Tone> tones);
TestMedia::MediaSpec audioOnly(TestMedia::AudioSpec track);

std::filesystem::path write(const std::filesystem::path& path, const TestMedia::MediaSpec& spec);

// What a command line prints; empty when it fails.
std::string commandOutput(const std::string& command);

// A clock that moves on a whole second every time it is read, from any thread: whatever waits for a
// second to pass never waits with it.
class LeapingClock final : public Platform::Clock {
public:
    double now() const override { return static_cast<double>(++reads_); }

private:
    mutable std::atomic<long> reads_{0};
};

} // namespace AnalysisFixtures
