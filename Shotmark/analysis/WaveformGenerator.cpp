#include "Shotmark/analysis/WaveformGenerator.h"

#include "Shotmark/analysis/AudioSampleReader.h"
#include "Shotmark/analysis/MovieHeaderDuration.h"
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
    // A cached waveform must come back fast: a movie's duration comes from its header alone, and
    // the media library (which indexes the whole file on opening) is not needed when the cache answers.
    const auto headerDuration = MovieHeaderDuration::read(media);
    if (headerDuration && answerFromCache(media, *headerDuration, bucketsPerSecond, events)) return;
    double duration = 0;
    bool hasAudio = false;
    {
        auto probe = MediaFile::open(media, MediaFile::Use::probing);
        if (!probe) return events.finished(probe.error());
        duration = headerDuration.value_or(probe->duration());
        hasAudio = probe->firstStream(AVMEDIA_TYPE_AUDIO) != nullptr;
    }
    const std::int64_t buckets = WaveformAccumulator::bucketCount(duration, bucketsPerSecond);
    if (!hasAudio || buckets == 0) {
        events.opened(duration);
        return events.finished(std::nullopt);
    }
    if (!headerDuration && answerFromCache(media, duration, bucketsPerSecond, events)) return;
    events.opened(duration);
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

bool WaveformGenerator::answerFromCache(const std::filesystem::path& media, double duration,
                                        double bucketsPerSecond, const Events& events) {
    const std::int64_t buckets = WaveformAccumulator::bucketCount(duration, bucketsPerSecond);
    const auto cacheFile = buckets > 0 ? WaveformCache::location(media, buckets) : std::nullopt;
    auto cached = cacheFile ? WaveformCache::read(*cacheFile) : std::nullopt;
    if (!cached) return false;
    events.opened(duration);
    events.levels(std::move(*cached));
    events.finished(std::nullopt);
    return true;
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
