#pragma once

#include "FramewrightCore/EmbeddedAudioTrack.h"
#include "FramewrightCore/LoopRegion.h"

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace Shotmark {

// What the window's commands ask of its player. Times are seconds; the duration is 0 without media.
class PlayerPort {
public:
    using Path = std::filesystem::path;

    virtual ~PlayerPort() = default;

    // The playhead: the last published time or the pending seek target.
    virtual double currentTime() const = 0;
    // The time to act on: a pending seek target, else the live time while playing, else the playhead.
    virtual double effectiveTime() const = 0;
    virtual bool isPlaying() const = 0;
    virtual double duration() const = 0;
    // The loaded video's frame rate, once known.
    virtual std::optional<double> detectedFPS() const = 0;
    // Width and height in pixels of the loaded video; zero without one.
    virtual std::pair<int, int> videoNaturalSize() const = 0;

    // Seeks to a whole frame.
    virtual void seek(double seconds) = 0;
    // While playing: pauses, seeks exactly and resumes `resumeDelay` seconds later; else a plain seek.
    virtual void seekWithResume(double seconds, double resumeDelay) = 0;

    virtual void setLoopRegion(std::optional<FramewrightCore::LoopRegion> region) = 0;
    // Makes the player jump back to the loop start at the loop end from now on.
    virtual void installLoopBoundaryObserver() = 0;

    // Loads a file (none unloads).
    virtual void setVideoURL(std::optional<Path> file) = 0;
    // Plays the video with this sound file instead of its own (none: its own again).
    virtual const std::optional<Path>& externalAudioURL() const = 0;
    virtual void setExternalAudioURL(std::optional<Path> file) = 0;
    virtual std::vector<FramewrightCore::EmbeddedAudioTrack> embeddedAudioTracks() const = 0;
    virtual void setSelectedEmbeddedTrackIndex(std::optional<int> index) = 0;
};

} // namespace Shotmark
