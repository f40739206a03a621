/*
 * Lets the commands drive the window's playback model through the abstract player interface, so
 * that they need not know the model's class. It adds no state besides the reference to the model.
 */
#pragma once

#include "Shotmark/commands/PlayerPort.h"

namespace FramewrightPlayer {
// Declared only: a reference needs no full type, and users of this header are spared the model's
// own header.
class PlayerViewModel;
}

namespace Shotmark {

// The window's playback model behind the port.
class PlayerViewModelPort final : public PlayerPort {
public:
    // The model is borrowed, so it must outlive the port.
    explicit PlayerViewModelPort(FramewrightPlayer::PlayerViewModel& player) : player_(player) {}

    double currentTime() const override;
    double effectiveTime() const override;
    bool isPlaying() const override;
    double duration() const override;
    std::optional<double> detectedFPS() const override;
    std::pair<int, int> videoNaturalSize() const override;
    void seek(double seconds) override;
    void seekWithResume(double seconds, double resumeDelay) override;
    void setLoopRegion(std::optional<FramewrightCore::LoopRegion> region) override;
    void installLoopBoundaryObserver() override;
    void setVideoURL(std::optional<Path> file) override;
    const std::optional<Path>& externalAudioURL() const override;
    void setExternalAudioURL(std::optional<Path> file) override;
    std::vector<FramewrightCore::EmbeddedAudioTrack> embeddedAudioTracks() const override;
    void setSelectedEmbeddedTrackIndex(std::optional<int> index) override;

private:
    FramewrightPlayer::PlayerViewModel& player_;
};

} // namespace Shotmark
