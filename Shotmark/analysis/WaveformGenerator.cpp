/*
 * Runs one waveform request from probing to the final levels on the worker's thread and reports
 * through the caller's events. A run probes length and audio, tries the cache, and only on a miss
 * decodes, scales, reports and stores the levels. The cache holds scaled levels, so a hit is
 * handed out as it is.
 */
#include "Shotmark/analysis/WaveformGenerator.h"

#include "Shotmark/analysis/WaveformAccumulator.h"
#include "Shotmark/analysis/WaveformCache.h"
#include "Shotmark/analysis/WaveformDecoder.h"

#include "FramewrightCore/MediaFile.h"

namespace Shotmark {

using FramewrightCore::MediaFile;

namespace {

constexpr double partialEverySeconds = 1.0;

} // namespace

const Platform::Clock& WaveformGenerator::defaultClock() {
    // Generators keep only a reference to their clock; a static one outlives the call.
    static const Platform::SteadyClock clock;
    return clock;
}

WaveformGenerator::WaveformGenerator(const Platform::Clock& clock) : clock_(clock) {}

WaveformGenerator::~WaveformGenerator() = default;

void WaveformGenerator::generate(const std::filesystem::path& media, double bucketsPerSecond, Events events) {
    // Path and events are held by the task itself, since the run may start after the caller's
    // arguments are gone.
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
        // The length is where the packets end: a movie header's claim may be more or less.
        auto probe = MediaFile::open(media, MediaFile::Use::probing);
        if (!probe) return events.finished(probe.error());
        duration = probe->duration();
        hasAudio = probe->firstStream(AVMEDIA_TYPE_AUDIO) != nullptr;
    }
    const std::int64_t buckets = WaveformAccumulator::bucketCount(duration, bucketsPerSecond);
    // Without audio or a usable duration the run ends without levels and without an error.
    if (!hasAudio || buckets == 0) {
        events.opened(duration);
        return events.finished(std::nullopt);
    }
    // Must come before `opened` is sent: on a hit answerFromCache sends all the events itself, and
    // `opened` would arrive twice.
    if (answerFromCache(media, duration, bucketsPerSecond, events)) return;
    events.opened(duration);
    const WaveformDecoder::Partials partials{
        &clock_, partialEverySeconds, [&events](std::vector<float> levels) {
            events.levels(WaveformAccumulator::normalized(std::move(levels)));
        }};
    auto levels = WaveformDecoder::read(media, duration, buckets, WaveformDecoder::stretchCount(duration),
                                        partials, stopping);
    if (!levels) return events.finished(levels.error());
    // A stopped read still returns levels, but incomplete ones; storing them would make later runs
    // take them for the whole file. `finished` is not sent either.
    if (stopping) return;
    if (!WaveformAccumulator::hasSignal(*levels)) return events.finished(std::nullopt);
    const auto final = WaveformAccumulator::normalized(std::move(*levels));
    events.levels(final);
    // The consumer already has the levels, so a missing folder or a failed write does not turn the
    // run into an error.
    if (const auto cacheFile = WaveformCache::location(media, buckets))
        WaveformCache::write(final, *cacheFile);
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

} // namespace Shotmark
