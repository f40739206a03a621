#include "tests/FramewrightPlayer/WaveformReading.h"

#include "Shotmark/analysis/WaveformCache.h"
#include "Shotmark/analysis/WaveformGenerator.h"

#include <algorithm>
#include <future>
#include <memory>

namespace WaveformReading {

Waveform of(const std::filesystem::path& file) {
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

} // namespace WaveformReading
