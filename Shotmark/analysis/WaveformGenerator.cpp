#include "Shotmark/analysis/WaveformGenerator.h"

#include "Shotmark/analysis/AudioSampleReader.h"
#include "Shotmark/analysis/WaveformAccumulator.h"
#include "Shotmark/analysis/WaveformCache.h"

#include "FramewrightCore/MediaFile.h"

namespace Shotmark {

using FramewrightCore::MediaFile;

namespace {

constexpr double partialEverySeconds = 1.0;

} // namespace

const Platform::Clock& WaveformGenerator::defaultClock() {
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
    double duration = 0;
    bool hasAudio = false;
    {
        // A cached waveform must come back fast, so the first look reads only the header.
        auto probe = MediaFile::open(media, MediaFile::Use::probing);
        if (!probe) return events.finished(probe.error());
        duration = probe->duration();
        hasAudio = probe->firstStream(AVMEDIA_TYPE_AUDIO) != nullptr;
    }
    events.opened(duration);
    const std::int64_t buckets = WaveformAccumulator::bucketCount(duration, bucketsPerSecond);
    if (!hasAudio || buckets == 0) return events.finished(std::nullopt);

    if (const auto cacheFile = WaveformCache::location(media, buckets)) {
        if (auto cached = WaveformCache::read(*cacheFile)) {
            events.levels(std::move(*cached));
            return events.finished(std::nullopt);
        }
    }
    WaveformAccumulator accumulator(duration, buckets);
    if (auto failure = readLevels(media, accumulator, events, stopping))
        return events.finished(std::move(failure));
    if (stopping) return;

    auto levels = accumulator.levels();
    if (!WaveformAccumulator::hasSignal(levels)) return events.finished(std::nullopt);
    levels = WaveformAccumulator::normalized(std::move(levels));
    events.levels(levels);
    if (const auto cacheFile = WaveformCache::location(media, buckets))
        WaveformCache::write(levels, *cacheFile);
    events.finished(std::nullopt);
}

std::optional<Platform::Error> WaveformGenerator::readLevels(const std::filesystem::path& media,
                                                             WaveformAccumulator& accumulator,
                                                             const Events& events,
                                                             const std::atomic<bool>& stopping) const {
    auto input = MediaFile::open(media);
    if (!input) return input.error();
    auto reader = AudioSampleReader::open(*input, sampleRate);
    if (!reader) return reader.error();
    double lastPartial = clock_.now();
    while (const AudioSampleReader::Buffer* buffer = (*reader)->next()) {
        if (stopping) return std::nullopt;
        accumulator.add(buffer->pts, buffer->duration, buffer->samples);
        if (clock_.now() - lastPartial >= partialEverySeconds) {
            lastPartial = clock_.now();
            events.levels(WaveformAccumulator::normalized(accumulator.levels()));
        }
    }
    return std::nullopt;
}

} // namespace Shotmark
