#pragma once

// Media fixtures written with the FFmpeg libraries at test time: flat-colour shots with known cuts,
// optional black bars and noise, tone bursts at known times, several audio tracks with languages.
//
//   TestMedia::MediaSpec spec;
//   spec.video = TestMedia::VideoSpec{.frameCount = 50, .shots = {{0, {200, 0, 0}}, {25, {0, 0, 200}}}};
//   spec.audioTracks.push_back({.tones = {{0.5, 0.2, 1000.0}}, .language = "fra"});
//   TestMedia::writeMedia(dir / "cut.mp4", spec);
//
// Matroska shifts every stream by AAC's priming (21 ms at 48 kHz, the encoder's first packet starts
// before zero): where the times must be exact there, give the sound as FLAC or PCM.
//
// The container follows the file extension: ".mp4", ".mov", ".mkv" or ".wav" (audio only, PCM).
// Not every codec fits every container (PCM and ProRes need ".mov", ".mkv" or ".wav"); a combination
// FFmpeg refuses, like any other failure, throws std::runtime_error naming the step and FFmpeg's error.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace TestMedia {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// One shot: a flat colour from `firstFrame` until the next shot starts (the first shot starts at 0).
// With `dissolveFrames` > 0 the shot blends in from the previous shot's colour over that many frames
// instead of starting with a hard cut.
struct Shot {
    int firstFrame = 0;
    Rgb colour{};
    int dissolveFrames = 0;
};

enum class VideoCodec {
    H264,   // libx264, yuv420p
    HEVC,   // libx265, yuv420p (tagged hvc1 in MP4 and MOV)
    MPEG4,  // mpeg4 (part 2), yuv420p
    ProRes, // prores_ks at `proResProfile`; MOV or MKV only
};

struct VideoSpec {
    int width = 160; // even numbers: the 4:2:0 codecs need them
    int height = 90;
    // Frame rate as a fraction: 25/1, 30000/1001, ...
    int frameRateNumerator = 25;
    int frameRateDenominator = 1;
    // The rate is declared on the stream, as common muxers do (Matroska then stores the frame
    // duration); without it a reader has only the timestamps, which Matroska keeps in milliseconds.
    bool declareFrameRate = true;
    int frameCount = 50;
    // Variable frame rate: each frame's time in ticks of 1 / frameRate, rising from 0, one per frame;
    // empty gives frame n at tick n.
    std::vector<int> frameTicks{};
    // The first frame's presentation time: every frame comes this much later, as in captured and
    // broadcast files whose picture does not start at zero (0.5 s at 25 fps puts the frames between
    // the grid's ticks counted from zero).
    double startSeconds = 0;
    // H.264 only: at most this many frames in a row shown out of their decoding order (B-frames), so
    // that decoding and presentation times differ; 0 keeps the two orders one.
    int bFrames = 0;
    // Shots sorted by first frame; none gives one black shot.
    std::vector<Shot> shots{};
    // Rows of pure black at the top and at the bottom of every frame (letterbox bars).
    int blackBarHeight = 0;
    // Each pixel of the picture area (not the bars) moves by a deterministic pseudo-random amount in
    // [-noise, noise] per channel, different in every frame.
    int noise = 0;
    VideoCodec codec = VideoCodec::H264;
    // prores_ks profile: 0 proxy, 1 LT, 2 standard, 3 HQ, 4 4444, 5 4444 XQ.
    int proResProfile = 2;
    // Display rotation in degrees, counter-clockwise as FFmpeg's display matrix counts it (90 stores
    // a portrait picture in a landscape frame). Written by the MP4 and MOV muxers only.
    std::optional<double> rotationDegrees{};

    double frameRate() const { return static_cast<double>(frameRateNumerator) / frameRateDenominator; }
    // Frame n's tick of 1 / frameRate.
    int frameTick(int frame) const { return frameTicks.empty() ? frame : frameTicks.at(frame); }
    // How long the picture lasts, from its first frame.
    double durationSeconds() const {
        return frameCount == 0 ? 0 : (frameTick(frameCount - 1) + 1) / frameRate();
    }
    // When the picture ends, counted from the file's zero.
    double endSeconds() const { return startSeconds + durationSeconds(); }
};

// A sine tone on every channel from `startSeconds` for `durationSeconds`; silence elsewhere.
struct Tone {
    double startSeconds = 0;
    double durationSeconds = 0;
    double frequencyHz = 1000;
    double amplitude = 0.5; // of full scale
};

enum class AudioCodec {
    AAC,   // aac
    PCM16, // pcm_s16le
    PCM24, // pcm_s24le
    FLAC,  // flac
    AC3,   // ac3
};

// A hole in a sound's timestamps, as a recording with a dropout or files joined have: every frame from the
// first one that starts `afterSeconds` of sound into the track is stamped `seconds` later.
struct TimestampHole {
    double afterSeconds = 0; // more than 0
    double seconds = 0;      // more than 0
};

struct AudioSpec {
    int sampleRate = 48000;
    int channels = 2;
    double durationSeconds = 2.0; // of sound, holes left out
    // The sound's first sample plays this late; tones count from the file's start, on the stamped times.
    double startSeconds = 0;
    std::optional<TimestampHole> hole{};
    std::vector<Tone> tones{};
    AudioCodec codec = AudioCodec::AAC;
    // ISO 639-2 code such as "fra"; empty writes no language.
    std::string language{};

    std::int64_t sampleCount() const;
};

struct MediaSpec {
    std::optional<VideoSpec> video{};
    std::vector<AudioSpec> audioTracks{}; // in stream order
};

// Writes the media to `path`, replacing any file there. Throws std::runtime_error on failure.
// Lowers FFmpeg's process-wide log level to errors, so encoders do not fill the test output.
void writeMedia(const std::filesystem::path& path, const MediaSpec& spec);

} // namespace TestMedia
