#pragma once

#include "Platform/Clock.h"
#include "Platform/Error.h"
#include "Platform/Result.h"

#include "Shotmark/analysis/WaveformAccumulator.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace Shotmark {

// Decodes the first audio track of a media file into RMS levels per bucket, in stretches of the
// file read side by side. Each stretch but the first starts a little early, lets the decoder and the
// resampler warm up, and drops what comes before its own first sample; the levels are those of one
// pass from the beginning, to the bit for every codec that decodes the same once warmed up (AAC's
// noise substitution draws other noise of the same energy). A stream whose timestamps cannot place
// every sample exactly is read in one pass.
class WaveformDecoder {
public:
    static constexpr int sampleRate = 8000;
    // Below this, opening and warming up a stretch costs more than reading it on the same thread.
    static constexpr double shortestStretchSeconds = 10;
    // Each stretch opens the file again and keeps its own copy of the container's index (for a
    // two-hour MP4 about 20 MB); together the copies stay within this.
    static constexpr std::size_t indexBudgetBytes = std::size_t{256} << 20;
    // An index entry with the demuxer's sample tables and the allocator's share, as measured on MP4.
    static constexpr std::size_t bytesPerIndexEntry = 64;
    // A stretch whose decoding starts closer to its first sample than this (a seek that landed late,
    // damage just before) is read from the beginning of the file instead.
    static constexpr double shortestWarmUpSeconds = 0.1;

    // Levels handed out during a read, at most once per `everySeconds` of `clock`.
    struct Partials {
        const Platform::Clock* clock = nullptr; // none: no partial levels
        double everySeconds = 1.0;
        std::function<void(std::vector<float> levels)> levels; // unscaled
    };

    // The number of stretches for a duration on this machine: one per processor, each at least
    // `shortestStretchSeconds` long.
    static int stretchCount(double duration);

    // At most `wanted` stretches, as many as the copies of an index of that many entries allow.
    static int affordableStretches(int wanted, std::size_t indexEntries);

    // The unscaled levels of `buckets` buckets over `duration` seconds. Reading stops at the end of
    // the stream or at a read error; what was read makes the levels. When `stopping` turns true the
    // read ends soon with what it has.
    static Platform::Result<std::vector<float>, Platform::Error> read(const std::filesystem::path& media,
                                                                      double duration, std::int64_t buckets,
                                                                      int stretches, const Partials& partials,
                                                                      const std::atomic<bool>& stopping);

private:
    class AudioSource;
    // The grid places of one stretch and the sums of its buckets: filled by the stretch's thread,
    // looked at by the thread that hands out partial levels.
    struct Stretch {
        double startSeconds = 0;
        WaveformAccumulator::Places places;
        std::mutex mutex;
        std::optional<WaveformAccumulator> sums;
    };
    enum class StretchEnd { read, warmedUpTooLittle };

    WaveformDecoder(const std::filesystem::path& media, double duration, std::int64_t buckets,
                    WaveformAccumulator::Grid grid, int stretches, const Partials& partials,
                    const std::atomic<bool>& stopping);
    // Reads the first stretch with `first` on this thread and the others side by side.
    Platform::Result<std::vector<float>, Platform::Error> readAll(AudioSource& first);
    std::optional<Platform::Error> readStretch(Stretch& stretch);
    StretchEnd readInto(Stretch& stretch, AudioSource& source, bool needsWarmUp);
    void handOutPartialWhenDue();
    WaveformAccumulator merged();

    const std::filesystem::path& media_;
    double duration_;
    std::int64_t buckets_;
    WaveformAccumulator::Grid grid_;
    std::vector<Stretch> stretches_;
    const Partials& partials_;
    const std::atomic<bool>& stopping_;
    double lastPartial_ = 0;
};

} // namespace Shotmark
