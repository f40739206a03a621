#pragma once

#include "Shotmark/export/MovieWriter.h"

#include "Shotmark/analysis/StreamDecoder.h"

#include "FramewrightCore/MediaFile.h"

#include <memory>

struct AVAudioFifo;
struct SwrContext;

namespace Shotmark {

// The first sound track of a local file, cut to a range and re-encoded into a movie, written in step
// with the pictures.
class AudioTranscoder {
public:
    // Nothing (and no error) when the file has no sound; a failure when it cannot be opened or decoded.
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
    // Decodes one more frame into the queue; false at the end of the sound or of the range.
    bool decodeMore();
    // Writes the range's first `count` samples, at most; only the last frame of the sound may be short.
    Platform::Result<void, Platform::Error> writeSamples(MovieWriter& writer, std::int64_t count);
    Platform::Result<void, Platform::Error> encode(MovieWriter& writer, int samples);

    FramewrightCore::MediaFile input_;
    std::unique_ptr<StreamDecoder> decoder_;
    std::int64_t firstSample_ = 0;
    std::int64_t endSample_ = 0;
    std::int64_t written_ = 0;     // the movie's sample after the last one written
    bool placed_ = false;          // whether the first sound of the range has found its place
    std::int64_t queuedUntil_ = 0; // source sample after the last one queued
    bool ended_ = false;
    SwrContext* resampler_ = nullptr;
    AVAudioFifo* queue_ = nullptr;
    const AVCodecContext* encoder_ = nullptr;
    AVFrame* samples_ = nullptr;
};

} // namespace Shotmark
