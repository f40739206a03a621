#pragma once

#include "Shotmark/export/FrameRate.h"
#include "Shotmark/export/MovieFormat.h"
#include "Shotmark/export/VideoColour.h"

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <filesystem>
#include <memory>
#include <optional>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Shotmark {

// Encodes and writes one movie. Everything goes to a hidden temporary file beside the target, which
// `finish` renames over it; a writer dropped before that removes its temporary file, so a failed or
// cancelled export leaves no partial movie and keeps an older file of the same name.
class MovieWriter {
public:
    struct Video {
        int width = 0;
        int height = 0;
        FrameRate rate;
        VideoColour colour;
        // What a picture's `pts` counts; none (0) counts frames of `rate`.
        AVRational timeBase{0, 1};
    };
    struct Audio {
        int sampleRate = 48000;
        AVChannelLayout layout{};
    };

    // Fails with "export.cannotCreateSession" when an encoder is missing or refuses the settings, and
    // "export.writeFailed" when the file cannot be made.
    static Platform::Result<std::unique_ptr<MovieWriter>, Platform::Error>
    open(const std::filesystem::path& target, const MovieFormat& format, const Video& video,
         const std::optional<Audio>& audio);
    ~MovieWriter();
    MovieWriter(const MovieWriter&) = delete;
    MovieWriter& operator=(const MovieWriter&) = delete;

    // The sound encoder (its sample format and frame size), or nullptr for a silent movie.
    const AVCodecContext* audioEncoder() const { return audio_.encoder.get(); }
    // A picture in the video encoder's format, `pts` in the movie's time base. Its colour fields are set to
    // the movie's.
    Platform::Result<void, Platform::Error> writeVideo(AVFrame& frame);
    // Samples in the sound encoder's format; `pts` counts samples.
    Platform::Result<void, Platform::Error> writeAudio(const AVFrame& frame);
    // How long the sound given so far lasts, from the movie's start.
    double soundSeconds() const;
    // Drains the encoders, completes the file and puts it in place.
    Platform::Result<void, Platform::Error> finish();

private:
    struct Stream {
        std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> encoder{nullptr, nullptr};
        AVStream* stream = nullptr;
    };
    MovieWriter(std::filesystem::path target, std::filesystem::path temporary);
    Platform::Result<void, Platform::Error> addVideo(const MovieFormat& format, const Video& video);
    Platform::Result<void, Platform::Error> addAudio(const MovieFormat& format, const Audio& audio);
    Platform::Result<void, Platform::Error> start(const MovieFormat& format);
    Platform::Result<void, Platform::Error> send(Stream& stream, const AVFrame* frame);

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> muxer_;
    std::unique_ptr<AVPacket, void (*)(AVPacket*)> packet_;
    Stream video_;
    Stream audio_;
    std::int64_t soundSamples_ = 0;
    bool started_ = false;
    bool finished_ = false;
};

// An export error naming what failed, with FFmpeg's own text as its detail.
Platform::Error exportError(const char* key, int averror);

} // namespace Shotmark
