#include "Shotmark/analysis/WaveformGenerator.h"

#include "Shotmark/analysis/AudioSampleReader.h"
#include "Shotmark/analysis/MediaInput.h"
#include "Shotmark/analysis/WaveformAccumulator.h"
#include "Shotmark/analysis/WaveformCache.h"

namespace Shotmark {

namespace {

constexpr double partialEverySeconds = 1.0;

} // namespace

const Platform::Clock& WaveformGenerator::steadyClock() {
    static const Platform::SteadyClock clock;
    return clock;
}

WaveformGenerator::WaveformGenerator(const Platform::Clock& clock) : clock_(clock) {}

WaveformGenerator::~WaveformGenerator() = default;

void WaveformGenerator::generate(const std::filesystem::path& media, double bucketsPerSecond, Events events) {
    worker_.enqueue(
        [this, media, bucketsPerSecond, events = std::move(events)](const std::atomic<bool>& stopping) {
            run(media, bucketsPerSecond, events, stopping);
        });
}

void WaveformGenerator::run(const std::filesystem::path& media, double bucketsPerSecond, const Events& events,
                            const std::atomic<bool>& stopping) const {
    auto input = MediaInput::open(media);
    if (!input) return events.finished(input.error());
    const double duration = input->duration();
    events.opened(duration);
    const std::int64_t buckets = WaveformAccumulator::bucketCount(duration, bucketsPerSecond);
    if (!input->firstStream(AVMEDIA_TYPE_AUDIO) || buckets == 0) return events.finished(std::nullopt);

    if (const auto cacheFile = WaveformCache::location(media, buckets)) {
        if (auto cached = WaveformCache::read(*cacheFile)) {
            events.levels(std::move(*cached));
            return events.finished(std::nullopt);
        }
    }

    auto reader = AudioSampleReader::open(*input, sampleRate);
    if (!reader) return events.finished(reader.error());
    WaveformAccumulator accumulator(duration, buckets);
    double lastPartial = clock_.now();
    while (const AudioSampleReader::Buffer* buffer = (*reader)->next()) {
        if (stopping) return;
        accumulator.add(buffer->pts, buffer->duration, buffer->samples);
        if (clock_.now() - lastPartial >= partialEverySeconds) {
            lastPartial = clock_.now();
            events.levels(WaveformAccumulator::normalized(accumulator.levels()));
        }
    }

    auto levels = accumulator.levels();
    if (!WaveformAccumulator::hasSignal(levels)) return events.finished(std::nullopt);
    levels = WaveformAccumulator::normalized(std::move(levels));
    events.levels(levels);
    if (const auto cacheFile = WaveformCache::location(media, buckets))
        WaveformCache::write(levels, *cacheFile);
    events.finished(std::nullopt);
}

} // namespace Shotmark
