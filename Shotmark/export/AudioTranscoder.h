#pragma once

#include "Shotmark/export/MovieWriter.h"

#include "Shotmark/analysis/SoundPlacement.h"
#include "Shotmark/analysis/StreamDecoder.h"

#include "FramewrightCore/MediaFile.h"

#include <memory>
#include <optional>

struct AVAudioFifo;
struct SwrContext;

namespace Shotmark {

// The first sound track of a local file, cut to a range and re-encoded into a movie, written in step
// with the pictures. Each sound frame goes where `SoundPlacement` puts it, from the range's start: a
// frame a little off its place (drift, jitter, a few samples lost) is reached by stretching or squeezing
// the sound a little (libswresample's compensation), never by a break; where the sound's times jump
// forward, the movie holds silence of the hole's length; where they jump back, what was placed first
// stays; a sound that starts late in the range starts as late in the movie. After a seek the sound is
// decoded from a little before the range, as the waveform is; there each frame starts afresh at its place,
// so that the range starts where the settled times put it.
class AudioTranscoder {
public:
    // `startSeconds` on the player's clock is the movie's zero. Nothing (and no error) when the file has no
    // sound; a failure when it cannot be opened or decoded, or its sound cannot be found at the range.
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
    // Whether the decoded frame needs a resampler of its own: the first one, a jump, a new format, or a
    // frame off its place that ends before the range.
    bool startsRun(const AVFrame& frame, const std::optional<SoundPlacement::Place>& place,
                   bool beforeRange) const;
    // A resampler for the frame from the movie's sample `at` on, after the sound before it is queued; the
    // hole before it owed as silence.
    bool startRun(const AVFrame& frame, double at);
    // Queues what the resampler still holds and lets it go.
    void endRun();
    // Converts `frame` (none: what the resampler still holds) into `held_`, in the encoder's format; its
    // sample count, or -1.
    int convert(const AVFrame* frame);
    // Marks the part of the `count` converted samples that goes into the movie: none before its zero,
    // over sound already placed or past its end.
    void hold(int count);
    void queueHeld();
    void queueSilence(int count);
    // Writes the range's first `count` samples, at most; only the last frame of the sound may be short.
    Platform::Result<void, Platform::Error> writeSamples(MovieWriter& writer, std::int64_t count);
    Platform::Result<void, Platform::Error> encode(MovieWriter& writer, int samples);

    FramewrightCore::MediaFile input_;
    std::unique_ptr<StreamDecoder> decoder_;
    SoundPlacement placement_;
    double startSeconds_ = 0;
    double durationSeconds_ = 0;
    std::int64_t length_ = 0;  // the range's samples at the encoder's rate
    std::int64_t written_ = 0; // the movie's sample after the last one written
    // The movie's sample after the last one placed (queued, owed as silence or held); none before the
    // first sound of the range.
    std::optional<std::int64_t> placedUntil_;
    // The movie's sample the resampler's next output goes to.
    std::int64_t next_ = 0;
    std::int64_t silenceOwed_ = 0; // silence that goes before the held samples
    bool ended_ = false;
    bool failed_ = false; // the sound could not be converted
    SwrContext* resampler_ = nullptr;
    // What the resampler takes in.
    int runFormat_ = -1;
    int runRate_ = 0;
    int runChannels_ = 0;
    AVAudioFifo* queue_ = nullptr;
    const AVCodecContext* encoder_ = nullptr;
    AVFrame* samples_ = nullptr;
    // The last converted samples in the encoder's format, and the part of them not queued yet.
    AVFrame* held_ = nullptr;
    int heldFrom_ = 0;
    int heldCount_ = 0;
    AVFrame* silence_ = nullptr;
};

} // namespace Shotmark
