#include "tests/FramewrightPlayer/WaveformReading.h"

#include "Shotmark/analysis/WaveformCache.h"
#include "Shotmark/analysis/WaveformGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <memory>

namespace WaveformReading {

namespace {

struct Waveform {
    double duration = -1;
    std::vector<float> levels;
};

Waveform waveformOf(const std::filesystem::path& file) {
    std::filesystem::remove_all(*Shotmark::WaveformCache::folder());
    Shotmark::WaveformGenerator generator;
    auto waveform = std::make_shared<Waveform>();
    std::promise<void> finished;
    Shotmark::WaveformGenerator::Events events;
    events.opened = [waveform](double duration) { waveform->duration = duration; };
    events.levels = [waveform](std::vector<float> levels) { waveform->levels = std::move(levels); };
    events.finished = [&finished](std::optional<Platform::Error>) { finished.set_value(); };
    generator.generate(file, 100.0, std::move(events));
    finished.get_future().wait();
    return *waveform;
}

// Where the levels rise past half the loudest, in seconds, one rise a beep (fine buckets follow the tone's
// own waves, so a rise within half a second of the one before is the same beep).
std::vector<double> risesOf(const Waveform& waveform) {
    std::vector<double> rises;
    if (waveform.levels.empty()) return rises;
    const float half = *std::max_element(waveform.levels.begin(), waveform.levels.end()) / 2;
    const double bucket = waveform.duration / static_cast<double>(waveform.levels.size());
    for (std::size_t index = 0; index < waveform.levels.size(); ++index)
        if (const double at = static_cast<double>(index) * bucket;
            waveform.levels[index] > half && (rises.empty() || at > rises.back() + 0.5))
            rises.push_back(at);
    return rises;
}

} // namespace

void expectRisesAtBeeps(const std::filesystem::path& file, double length, double slack,
                        const std::vector<double>& beeps) {
    const auto waveform = waveformOf(file);
    EXPECT_NEAR(waveform.duration, length, slack);
    auto rises = risesOf(waveform);
    // A beep cut off by the end, too short to be told among the beeps heard, may still rise.
    std::erase_if(rises, [&](double rise) { return rise < beeps.front() - 0.5 || rise > length - 0.05; });
    ASSERT_EQ(rises.size(), beeps.size());
    for (std::size_t index = 0; index < beeps.size(); ++index)
        EXPECT_NEAR(rises[index], beeps[index], 0.02) << "beep " << index;
}

} // namespace WaveformReading
