#pragma once

#include "FramewrightCore/EmbeddedAudioTrack.h"
#include "FramewrightCore/LoopRegion.h"
#include "FramewrightCore/MediaMetadata.h"
#include "FramewrightPlayer/FrameGrid.h"
#include "FramewrightPlayer/MediaInspector.h"
#include "FramewrightPlayer/MediaPlayer.h"
#include "FramewrightPlayer/ReversePlayback.h"
#include "Platform/Clock.h"
#include "Platform/Defaults.h"
#include "Platform/OneShotTimer.h"
#include "Platform/Scheduler.h"

#include <QObject>
#include <QSize>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace FramewrightPlayer {

// The playback model of one window: loads media into its player, plays, seeks to whole frames,
// scrubs, steps and loops, and publishes what views read. Writes of an equal value store silently;
// the side effects of the writable properties run on every write. Main thread only.
class PlayerViewModel : public QObject {
    Q_OBJECT

public:
    struct Services {
        Platform::Defaults* defaults = nullptr;    // standard() when null
        Platform::Clock* clock = nullptr;          // shared() when null
        Platform::Scheduler* scheduler = nullptr;  // shared() when null
        std::shared_ptr<MediaInspector> inspector; // a background inspector when null
    };

    // A model on libmpv with the app's defaults, clock and scheduler.
    explicit PlayerViewModel(QObject* parent = nullptr);
    PlayerViewModel(std::unique_ptr<MediaPlayer> player, Services services, QObject* parent = nullptr);
    ~PlayerViewModel() override;

    static constexpr const char* volumeKey = "playerVolume";
    static constexpr const char* returnToStartKey = "returnToStartOnStop";
    // Seconds between time reports while nothing plays.
    static constexpr double stoppedObserverInterval = 0.1;
    // A file that neither the player nor the probe has made anything of by then (one cut short) fails,
    // with a note, rather than leaving the window waiting on it.
    static constexpr double loadDeadlineSeconds = 15;

    MediaPlayer& player() const { return *player_; }

    // State.
    double currentTime() const { return currentTime_; }
    void setCurrentTime(double seconds);
    double duration() const { return duration_; }
    std::optional<double> detectedFPS() const { return detectedFPS_; }
    const FrameGrid& frameGrid() const { return frameGrid_; }
    bool isPlaying() const { return isPlaying_; }
    std::optional<double> pendingSeekTarget() const { return pendingSeekTarget_; }
    // Whether a frame step asked of the player has not landed yet: its picture is not known before.
    bool stepUnderWay() const { return stepsUnderWay_ > 0; }
    double playbackStartTime() const { return playbackStartTime_; }
    bool returnToStartOnStop() const { return returnToStartOnStop_; }
    void setReturnToStartOnStop(bool enabled);
    const std::optional<FramewrightCore::LoopRegion>& loopRegion() const { return loopRegion_; }
    void setLoopRegion(std::optional<FramewrightCore::LoopRegion> region);
    bool isLooping() const { return isLooping_; }
    bool isMuted() const { return isMuted_; }
    void setMuted(bool muted);
    float volume() const { return volume_; }
    void setVolume(float volume);
    float lastVolume() const { return lastVolume_; }
    bool loadFailed() const { return failedFile_.has_value(); }
    // The file, as it was given, whose load failed last; none since a new file was given.
    const std::optional<std::filesystem::path>& failedFile() const { return failedFile_; }
    // The player's reason why the current file found no sound output to play on (the machine has none,
    // or it went away): the file is not at fault, and play() loads it again. None while the file plays
    // and since another file or item was given.
    const std::optional<std::string>& soundOutputFailure() const { return soundOutputFailure_; }
    QSize videoNaturalSize() const { return videoNaturalSize_; }
    const std::optional<FramewrightCore::MediaMetadata>& mediaMetadata() const { return mediaMetadata_; }
    MediaPlayer::ItemId currentItem() const { return currentItem_; }
    const std::vector<FramewrightCore::EmbeddedAudioTrack>& embeddedAudioTracks() const {
        return embeddedAudioTracks_;
    }
    std::optional<int> selectedEmbeddedTrackIndex() const { return selectedEmbeddedTrackIndex_; }
    void setSelectedEmbeddedTrackIndex(std::optional<int> index);
    const std::optional<std::filesystem::path>& externalAudioURL() const { return externalAudioURL_; }
    void setExternalAudioURL(std::optional<std::filesystem::path> file);
    const std::optional<std::filesystem::path>& videoURL() const { return videoURL_; }
    void setVideoURL(std::optional<std::filesystem::path> file);
    std::optional<double> initialSeekTime() const { return initialSeekTime_; }
    void setInitialSeekTime(std::optional<double> seconds) { initialSeekTime_ = seconds; }
    bool hasTimeObserver() const { return timeObserver_.connected(); }
    bool hasBoundaryObserver() const { return boundaryObserver_.connected(); }

    // The time commands act on: a pending seek target, else the live player time while playing.
    double effectiveTime() const;
    // Mutes by volume, or restores the volume from before.
    void toggleMute();

    // Transport.
    double frameAlignedTime(double seconds) const { return frameGrid_.alignedSeconds(seconds); }
    void applyMediaMetadata(const FramewrightCore::MediaMetadata& metadata);
    void installTimeObserver(double interval);
    void removeTimeObserver();
    void seek(double seconds);
    void play();
    void stop();
    void togglePlayPause();
    void installLoopBoundaryObserver();
    void removeBoundaryObserver();
    void scrub(double seconds);
    void endScrub(double seconds);
    void seekWithResume(double seconds, double resumeDelay);
    void stepFrame(int frames);
    // Positive rates play at that speed, 0 pauses, negative rates play backwards by exact seeks.
    void setRate(double rate);
    void startVirtualPlayback(double seconds);
    void stopVirtualPlayback();

signals:
    void currentTimeChanged();
    void durationChanged();
    void detectedFPSChanged();
    void frameGridChanged();
    void isPlayingChanged();
    void pendingSeekTargetChanged();
    void playbackStartTimeChanged();
    void returnToStartOnStopChanged();
    void loopRegionChanged();
    void isLoopingChanged();
    void isMutedChanged();
    void volumeChanged();
    void loadFailedChanged();
    void soundOutputFailureChanged();
    void videoNaturalSizeChanged();
    void mediaMetadataChanged();
    void currentItemChanged();
    void embeddedAudioTracksChanged();
    void selectedEmbeddedTrackIndexChanged();
    void externalAudioURLChanged();
    void videoURLChanged();

private:
    // Stores the value; notifies only when it differs from the stored one.
    template <class T> void assign(T& field, T value, void (PlayerViewModel::*changed)()) {
        if (field == value) return;
        field = std::move(value);
        Q_EMIT(this->*changed)();
    }

    void handlePeriodicTime(double seconds);
    // Moves the playhead and the player without letting go of a held position.
    void moveTo(double seconds);
    // The seek or step landed: the model reads the time of the picture the player shows.
    void publishLanding();
    void stepOnePicture(int direction);
    void stepOnTheGrid(int frames);
    // Where the frame grid puts the frame `frames` frames from `from`, never past the last frame.
    double gridStep(double from, int frames) const;
    double stepStart() const;
    bool standsOnTheLastPictureOrPast() const;
    double seekPlace(double seconds) const;
    // Stops playback where it is, whatever "return to start on stop" says.
    void pausePlayback();
    void holdPosition(double seconds);
    void keepHeldPosition();
    void handleLoopBoundary();
    void advanceVirtualPlayback();
    void scheduleVirtualTick();
    void startScrubSeek(double seconds);
    void finishScrubSeek();
    void resumeAfterSeek();
    void startPlayer();
    bool mediaPresent() const;
    bool loopActive() const;
    bool loopLiesPastTheEnd() const;
    bool standsAtTheEndOfTheLoop() const;
    // The media's last frame: the file's own last picture where it lists them, else the frame before
    // the media's end on the grid (where sound runs on past the picture, a frame of that sound).
    double lastFrameTime() const;
    // The picture's last frame: as lastFrameTime, but before the end of the video track where the file
    // tells it.
    double lastPictureTime() const;
    double playerTimeOr(double fallback) const;

    // Loading.
    void videoURLDidChange();
    void externalAudioURLDidChange();
    void applyEmbeddedAudioSelection();
    void handleItemStatus(PlayerItemStatus status, const std::string& error);
    void applyInitialSeekWhenDue();
    void loadMediaMetadata(const std::filesystem::path& file, std::uint64_t generation);
    void watchLoad(const std::filesystem::path& file, std::uint64_t generation);
    void loadEmbeddedAudioTracks(const std::filesystem::path& file, std::uint64_t generation);
    void applyMetadataResult(const FramewrightCore::MediaMetadata& metadata);
    void composeExternalAudio(const std::filesystem::path& video, const std::filesystem::path& audio);
    void installComposition(const MediaSource& source, const FramewrightCore::MediaMetadata& videoFacts,
                            const FramewrightCore::MediaMetadata& audioFacts);
    void failComposition(const std::string& reason);
    void failLoad(const std::filesystem::path& file, const std::string& reason);
    void failForWantOfSound(const std::string& reason);
    void installItem(const MediaSource& source);
    void reloadItem();
    void reloadWithOwnSound();
    std::optional<std::filesystem::path> acceptedMediaFile(const std::filesystem::path& file,
                                                           std::string& refusal) const;
    void readReturnToStartFromDefaults();

    std::unique_ptr<MediaPlayer> player_;
    Services services_;
    Platform::Defaults& defaults_;
    Platform::Clock& clock_;
    Platform::Scheduler& scheduler_;
    MediaInspector& inspector_;
    // Callbacks of the player, the inspector and the timers test this before touching the model.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    double currentTime_ = 0;
    double duration_ = 0;
    std::optional<double> detectedFPS_;
    FrameGrid frameGrid_;
    // Where the video track ends, on the player's clock; none where the file does not tell.
    std::optional<double> pictureEnd_;
    bool isPlaying_ = false;
    std::optional<double> pendingSeekTarget_;
    double playbackStartTime_ = 0;
    bool returnToStartOnStop_ = false;
    std::optional<FramewrightCore::LoopRegion> loopRegion_;
    bool isLooping_ = false;
    bool isMuted_ = false;
    float volume_ = 1.0f;
    float lastVolume_ = 1.0f;
    std::optional<std::filesystem::path> failedFile_;
    std::optional<std::string> soundOutputFailure_;
    // The file, as it was given, that the current item plays.
    std::optional<std::filesystem::path> itemFile_;
    QSize videoNaturalSize_{0, 0};
    std::optional<FramewrightCore::MediaMetadata> mediaMetadata_;
    MediaPlayer::ItemId currentItem_ = 0;
    std::vector<FramewrightCore::EmbeddedAudioTrack> embeddedAudioTracks_;
    std::optional<int> selectedEmbeddedTrackIndex_;
    std::optional<std::filesystem::path> externalAudioURL_;
    std::optional<std::filesystem::path> videoURL_;
    std::optional<double> initialSeekTime_;
    // The position given on load, asked for again while the player stands elsewhere, until the user
    // moves the playhead.
    std::optional<double> heldPosition_;
    int heldPositionRetries_ = 0;
    std::uint64_t lastSeekNumber_ = 0;
    int stepsUnderWay_ = 0;

    Platform::Connection timeObserver_;
    Platform::Connection boundaryObserver_;
    Platform::Connection itemStatusObserver_;
    Platform::Connection defaultsObserver_;

    struct VirtualAnchor {
        double time;
        double wall;
    };
    std::optional<VirtualAnchor> virtualPlaybackAnchor_;
    Platform::OneShotTimer virtualPlaybackTimer_;
    Platform::OneShotTimer seekResumeTimer_;
    Platform::OneShotTimer loadDeadline_;
    bool scrubSeekInFlight_ = false;
    std::uint64_t scrubSeekId_ = 0;
    std::optional<double> scrubPendingTime_;
    ReversePlayback reversePlayback_;

    // A result of an earlier load or composition never overwrites a later one.
    std::uint64_t loadGeneration_ = 0;
    std::uint64_t compositionGeneration_ = 0;
    // The file actually handed to the player (canonical), while videoURL keeps what the caller set.
    std::optional<std::filesystem::path> loadedFile_;
    // The initial seek waits for both: the item can play, and the frame grid of its media is known.
    bool itemReady_ = false;
    bool itemHasExternalAudio_ = false;
    // The choice of sound the current item was built for.
    std::uint64_t itemCompositionGeneration_ = 0;
    bool metadataArrived_ = false;
};

} // namespace FramewrightPlayer
