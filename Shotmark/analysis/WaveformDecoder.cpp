/*
 * Decodes a media file's audio into one RMS level per bucket, splitting the duration into
 * stretches that threads read through their own open copies of the file. The calling thread opens
 * the file first, because the grid's start and the number of stretches depend on it, then reads
 * the first stretch itself while the others run. Each stretch sums into its own accumulator under
 * its own mutex, and merged() adds these up, both for partial levels during the read and for the
 * result at the end.
 */
#include "Shotmark/analysis/WaveformDecoder.h"

#include "Shotmark/analysis/AudioSampleReader.h"

#include "FramewrightCore/MediaFile.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <thread>

namespace Shotmark {

using FramewrightCore::MediaFile;

namespace {

constexpr unsigned mostThreads = 8;

} // namespace

// A media file with the reader of its audio, which reads through it: they live and move together.
class WaveformDecoder::AudioSource {
public:
    static Platform::Result<std::unique_ptr<AudioSource>, Platform::Error>
    open(const std::filesystem::path& media) {
        auto file = MediaFile::open(media);
        if (!file) return Platform::fail(file.error());
        // The file must be in its final place on the heap before the reader is opened on it;
        // moving it afterwards would pull it from under the reader.
        std::unique_ptr<AudioSource> source(new AudioSource(std::move(*file)));
        auto reader = AudioSampleReader::open(source->file_, sampleRate);
        if (!reader) return Platform::fail(reader.error());
        source->reader_ = std::move(*reader);
        return source;
    }
    AudioSampleReader& reader() { return *reader_; }
    // Entries of the container's index over all streams: what opening the file again costs.
    std::size_t indexEntries() const {
        std::size_t entries = 0;
        for (unsigned i = 0; i < file_.context()->nb_streams; ++i)
            entries +=
                static_cast<std::size_t>(avformat_index_get_entries_count(file_.context()->streams[i]));
        return entries;
    }

private:
    explicit AudioSource(MediaFile file) : file_(std::move(file)) {}

    MediaFile file_;
    // Declared after file_, so it is destroyed before the file it reads through.
    std::unique_ptr<AudioSampleReader> reader_;
};

int WaveformDecoder::stretchCount(double duration) {
    const unsigned processors = std::clamp(std::thread::hardware_concurrency(), 1u, mostThreads);
    const double longest = std::floor(duration / shortestStretchSeconds);
    // Written as a negation so that a NaN duration also gives 1. With 8 processors, 35 seconds
    // give floor(3.5) = 3 stretches.
    if (!(longest >= 1)) return 1;
    return static_cast<int>(std::min(longest, static_cast<double>(processors)));
}

int WaveformDecoder::affordableStretches(int wanted, std::size_t indexEntries) {
    // An empty index counts as one entry to avoid dividing by zero. A million entries cost
    // 64000000 bytes a copy, so 4 copies fit into 268435456 bytes; the file already open is the +
    // 1, which allows 5 stretches.
    const std::size_t perCopy = std::max<std::size_t>(indexEntries, 1) * bytesPerIndexEntry;
    const std::size_t copies = indexBudgetBytes / perCopy;
    return static_cast<int>(
        std::clamp<std::size_t>(copies + 1, 1, static_cast<std::size_t>(std::max(wanted, 1))));
}

Platform::Result<std::vector<float>, Platform::Error>
WaveformDecoder::read(const std::filesystem::path& media, double duration, std::int64_t buckets,
                      int stretches, const Partials& partials, const std::atomic<bool>& stopping) {
    auto first = AudioSource::open(media);
    if (!first) return Platform::fail(first.error());
    AudioSampleReader& reader = (*first)->reader();
    const WaveformAccumulator::Grid grid{sampleRate, reader.gridStart()};
    const int affordable = affordableStretches(stretches, (*first)->indexEntries());
    WaveformDecoder decoder(media, duration, buckets, grid, reader.placesExactly() ? affordable : 1, partials,
                            stopping);
    return decoder.readAll(**first);
}

WaveformDecoder::WaveformDecoder(const std::filesystem::path& media, double duration, std::int64_t buckets,
                                 WaveformAccumulator::Grid grid, int stretches, const Partials& partials,
                                 const std::atomic<bool>& stopping)
    : media_(media), duration_(duration), buckets_(buckets), grid_(grid),
      stretches_(static_cast<std::size_t>(std::max(stretches, 1))), partials_(partials), stopping_(stopping) {
    const auto count = static_cast<double>(stretches_.size());
    for (std::size_t k = 0; k < stretches_.size(); ++k) {
        Stretch& stretch = stretches_[k];
        stretch.startSeconds = duration * static_cast<double>(k) / count;
        if (k > 0) {
            // One rounded place serves as this stretch's begin and the previous one's end, so no
            // sample is lost or counted twice. For 60 seconds in 3 stretches from grid start 0 the
            // cuts are 160000 and 320000; the outermost limits stay open.
            const auto begin = std::llround((stretch.startSeconds - grid.start) * grid.sampleRate);
            stretch.places.begin = begin;
            stretches_[k - 1].places.end = begin;
        }
    }
    // Needs a loop of its own: a stretch's end is known only once its successor has been placed.
    for (Stretch& stretch : stretches_)
        stretch.sums.emplace(duration, buckets, grid, stretch.places);
    if (partials_.clock) lastPartial_ = partials_.clock->now();
}

Platform::Result<std::vector<float>, Platform::Error> WaveformDecoder::readAll(AudioSource& first) {
    std::vector<std::future<std::optional<Platform::Error>>> others;
    for (std::size_t k = 1; k < stretches_.size(); ++k)
        others.push_back(std::async(std::launch::async, [this, k] { return readStretch(stretches_[k]); }));
    readInto(stretches_.front(), first, false);
    std::optional<Platform::Error> failure;
    // get() waits for each thread, so none is still adding when merged() makes the result. The
    // error kept is that of the earliest failed stretch, not of the first to fail in time.
    for (auto& other : others)
        if (auto error = other.get(); error && !failure) failure = std::move(error);
    if (failure) return Platform::fail(std::move(*failure));
    return merged().levels();
}

std::optional<Platform::Error> WaveformDecoder::readStretch(Stretch& stretch) {
    auto source = AudioSource::open(media_);
    if (!source) return source.error();
    // Decoding starts settlingSeconds early; the samples before the stretch only warm up the
    // decoder, and the accumulator drops them.
    if ((*source)->reader().seek(stretch.startSeconds - SoundPlacement::settlingSeconds) &&
        readInto(stretch, **source, true) == StretchEnd::read)
        return std::nullopt;
    // Nothing was added yet: read the stretch again from the beginning of the file.
    auto fromStart = AudioSource::open(media_);
    if (!fromStart) return fromStart.error();
    readInto(stretch, **fromStart, false);
    return std::nullopt;
}

WaveformDecoder::StretchEnd WaveformDecoder::readInto(Stretch& stretch, AudioSource& source,
                                                      bool needsWarmUp) {
    const bool handsOutPartials = &stretch == &stretches_.front();
    const auto warmUpPlaces = static_cast<std::int64_t>(shortestWarmUpSeconds * grid_.sampleRate);
    bool first = true;
    while (const AudioSampleReader::Buffer* buffer = source.reader().next()) {
        if (stopping_) break;
        // Checked before anything is added, which lets readStretch start over with empty sums. 0.1
        // seconds are 800 places: for a stretch from 160000, a first buffer at 159500 lies past
        // 159200 and is too late.
        if (first && needsWarmUp && buffer->first > stretch.places.begin - warmUpPlaces)
            return StretchEnd::warmedUpTooLittle;
        first = false;
        // A buffer that straddles the end is still added whole; the accumulator ignores the places
        // beyond it.
        if (buffer->first >= stretch.places.end) break;
        {
            const std::lock_guard lock(stretch.mutex);
            stretch.sums->add(buffer->first, buffer->samples);
        }
        if (handsOutPartials) handOutPartialWhenDue();
    }
    return StretchEnd::read;
}

void WaveformDecoder::handOutPartialWhenDue() {
    if (!partials_.clock || !partials_.levels) return;
    if (partials_.clock->now() - lastPartial_ < partials_.everySeconds) return;
    // Touched only by the thread of the first stretch, so it needs no lock. Partial levels
    // therefore end with that stretch, even if others are still reading.
    lastPartial_ = partials_.clock->now();
    partials_.levels(merged().levels());
}

WaveformAccumulator WaveformDecoder::merged() {
    WaveformAccumulator whole(duration_, buckets_, grid_, {});
    for (Stretch& stretch : stretches_) {
        // Locks one stretch at a time, so the other threads wait only briefly; partial levels may
        // show the stretches at slightly different moments.
        const std::lock_guard lock(stretch.mutex);
        whole.merge(*stretch.sums);
    }
    return whole;
}

} // namespace Shotmark
