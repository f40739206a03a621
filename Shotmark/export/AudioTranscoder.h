#pragma once

#include "Shotmark/export/MovieWriter.h"

#include "Shotmark/analysis/StreamDecoder.h"

#include "FramewrightCore/MediaFile.h"

#include <memory>
#include <optional>

struct AVAudioFifo;
struct SwrContext;

namespace Shotmark {

// The first sound track of a local file, cut to a range and re-encoded into a movie, written in step
// with the pictures. Each sound frame goes where its own time falls from the range's start: where the
// sound's times leave a hole, the movie holds silence of its length; where they overlap, what was placed
// first stays; a sound that starts late in the range starts as late in the movie.
class AudioTranscoder {
public:
    // `startSeconds` on the player's clock is the movie's zero. Nothing (and no error) when the file has no
    // sound; a failure when it cannot be opened or decoded.
    static Platform::Result<std::unique_ptr<AudioTranscoder>, Platform::Error>
    open(const std::filesystem::path& file, double startSeconds, double durationSeconds);
    ~AudioTranscoder();
    AudioTranscoder(const AudioTranscoder&) = delete;
    AudioTranscoder& operator=(const AudioTranscoder&) = delete;

    // The sample rate and channels of the sound, which the movie keeps.
    MovieWriter::Audio format() const;
    // Writes the sound of the range up to `movieSeconds` from its start.
    Platform::Result<void, Platform::Error> writeUntil(MovieWriter& writer, double movieSeconds);
    // Writes the rest of the range.
    Platform::Result<void, Platform::Error> finish(MovieWriter& writer);

private:
    explicit AudioTranscoder(FramewrightCore::MediaFile input);
    bool prepare(const AVCodecContext& encoder);
    // Queues the sound that follows until the queue holds `count` samples, or the sound or range ends.
    void fill(int count);
    // Decodes and places one more frame; false at the end of the sound or of the range.
    bool decodeMore();
    // Converts the decoded frame into `held_`, in the encoder's format; its sample count, or -1.
    int convert(const AVFrame& frame);
    // Where the decoded frame goes in the movie, in samples: at its own time, or right after the last one
    // when it has none or its time cannot tell it from there.
    std::int64_t placeOf(std::optional<double> frameTime) const;
    void queueSilence(int count);
    // Writes the range's first `count` samples, at most; only the last frame of the sound may be short.
    Platform::Result<void, Platform::Error> writeSamples(MovieWriter& writer, std::int64_t count);
    Platform::Result<void, Platform::Error> encode(MovieWriter& writer, int samples);

    FramewrightCore::MediaFile input_;
    std::unique_ptr<StreamDecoder> decoder_;
    double startSeconds_ = 0;
    std::int64_t length_ = 0; // the range's samples
    // A frame this close to where the sound goes on follows on: its time cannot place it closer.
    std::int64_t slack_ = 0;
    std::int64_t written_ = 0; // the movie's sample after the last one written
    // The movie's sample after the last one placed (queued, owed as silence or held); none before the
    // first sound of the range.
    std::optional<std::int64_t> placedUntil_;
    std::int64_t silenceOwed_ = 0; // silence that goes before the held samples
    bool ended_ = false;
    SwrContext* resampler_ = nullptr;
    AVAudioFifo* queue_ = nullptr;
    const AVCodecContext* encoder_ = nullptr;
    AVFrame* samples_ = nullptr;
    // The last decoded frame in the encoder's format, and the part of it not queued yet.
    AVFrame* held_ = nullptr;
    int heldFrom_ = 0;
    int heldCount_ = 0;
    AVFrame* silence_ = nullptr;
};

} // namespace Shotmark
