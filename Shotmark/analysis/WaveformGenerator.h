#pragma once

#include "Platform/SerialWorker.h"

#include "Platform/Clock.h"
#include "Platform/Error.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace Shotmark {

// Turns the first audio track of a media file into loudness levels (RMS per bucket, loudest = 1),
// streaming partial arrays at most once a second and caching the final array on disk. Runs of one
// generator execute one after the other on its own thread, which reads long files in stretches on
// further threads (WaveformDecoder); a run is not cancelled when its consumer loses interest, so
// that its cache file still gets written.
class WaveformGenerator {
public:
    // Called on the generator's thread, in this order: `opened` once when the file could be opened
    // (duration 0 when unknown), `levels` zero or more times (partial arrays, then the final one, or
    // the cached array alone), `finished` once, with the error that ended the run if any.
    struct Events {
        std::function<void(double duration)> opened;
        std::function<void(std::vector<float> levels)> levels;
        std::function<void(std::optional<Platform::Error> error)> finished;
    };

    // The steady clock, which paces the partial arrays unless a test gives another.
    static const Platform::Clock& defaultClock();

    // `clock` paces the partial arrays; it is read on the generator's thread.
    explicit WaveformGenerator(const Platform::Clock& clock = defaultClock());
    // Abandons a read in progress (its cache file is not written) and drops queued runs.
    ~WaveformGenerator();

    void generate(const std::filesystem::path& media, double bucketsPerSecond, Events events);

private:
    void run(const std::filesystem::path& media, double bucketsPerSecond, const Events& events,
             const std::atomic<bool>& stopping) const;
    // Hands out the cached levels of a media duration, if the cache holds them.
    static bool answerFromCache(const std::filesystem::path& media, double duration, double bucketsPerSecond,
                                const Events& events);
    const Platform::Clock& clock_;
    Platform::SerialWorker worker_;
};

} // namespace Shotmark
