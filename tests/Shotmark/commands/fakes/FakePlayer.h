/*
 * Plays nothing: tests set its fields to stage a playback state, and its setters store what the
 * commands ask for. Seeks move the time at once and are kept in order, which lets a test check
 * both the final position and the way there.
 */
#pragma once

#include "Shotmark/commands/PlayerPort.h"

#include <vector>

namespace Shotmark::Testing {

// A player that stands where the test puts it and records what it was asked.
class FakePlayer final : public PlayerPort {
public:
    struct Seek {
        double seconds;
        std::optional<double> resumeDelay; // set for a seek with resume
        // Lets whole seeks, and vectors of them, be compared at once.
        bool operator==(const Seek&) const = default;
    };

    double time = 0;
    // While set, it hides `time` from both time queries. The seek methods neither set nor clear
    // it, so a seek made meanwhile is recorded but does not show in currentTime().
    std::optional<double> pendingSeek;
    bool playing = false;
    double mediaDuration = 0;
    std::optional<double> fps;
    // Zero by zero stands for media without a known video size.
    std::pair<int, int> naturalSize{0, 0};
    std::optional<FramewrightCore::LoopRegion> loop;
    int loopObserverInstalls = 0;
    std::vector<Seek> seeks;
    std::optional<Path> videoURL;
    std::optional<Path> externalAudio;
    std::vector<FramewrightCore::EmbeddedAudioTrack> tracks;
    std::optional<int> selectedTrack;

    double currentTime() const override { return pendingSeek.value_or(time); }
    double effectiveTime() const override { return pendingSeek.value_or(time); }
    bool isPlaying() const override { return playing; }
    double duration() const override { return mediaDuration; }
    std::optional<double> detectedFPS() const override { return fps; }
    std::pair<int, int> videoNaturalSize() const override { return naturalSize; }
    void seek(double seconds) override {
        time = seconds;
        seeks.push_back({seconds, std::nullopt});
    }
    void seekWithResume(double seconds, double resumeDelay) override {
        time = seconds;
        // The delay is kept only while playing. On a paused player the record equals that of a
        // plain seek, so a test that expects a resume must set `playing` first.
        seeks.push_back({seconds, playing ? std::optional<double>(resumeDelay) : std::nullopt});
    }
    void setLoopRegion(std::optional<FramewrightCore::LoopRegion> region) override { loop = region; }
    void installLoopBoundaryObserver() override { ++loopObserverInstalls; }
    void setVideoURL(std::optional<Path> file) override { videoURL = std::move(file); }
    const std::optional<Path>& externalAudioURL() const override { return externalAudio; }
    void setExternalAudioURL(std::optional<Path> file) override { externalAudio = std::move(file); }
    std::vector<FramewrightCore::EmbeddedAudioTrack> embeddedAudioTracks() const override { return tracks; }
    void setSelectedEmbeddedTrackIndex(std::optional<int> index) override { selectedTrack = index; }
};

} // namespace Shotmark::Testing
