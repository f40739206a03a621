// Media loading of PlayerViewModel: the media file, a separate audio file, the chosen embedded
// track, the probe of the file's facts and the item status.
#include "FramewrightPlayer/PlayerViewModel.h"

#include "FramewrightPlayer/PlayerLog.h"

#include <algorithm>
#include <system_error>

namespace FramewrightPlayer {

void PlayerViewModel::setVideoURL(std::optional<std::filesystem::path> file) {
    assign(videoURL_, std::move(file), &PlayerViewModel::videoURLChanged);
    videoURLDidChange();
}

void PlayerViewModel::setExternalAudioURL(std::optional<std::filesystem::path> file) {
    assign(externalAudioURL_, std::move(file), &PlayerViewModel::externalAudioURLChanged);
    externalAudioURLDidChange();
}

void PlayerViewModel::setSelectedEmbeddedTrackIndex(std::optional<int> index) {
    if (index == selectedEmbeddedTrackIndex_) return;
    assign(selectedEmbeddedTrackIndex_, index, &PlayerViewModel::selectedEmbeddedTrackIndexChanged);
    applyEmbeddedAudioSelection();
}

// Only an existing local file named by an absolute path reaches the player; the canonical path
// leaves no room for the player to read the text as anything but a file.
std::optional<std::filesystem::path> PlayerViewModel::acceptedMediaFile(const std::filesystem::path& file,
                                                                        std::string& refusal) const {
    if (!file.is_absolute()) {
        refusal = "not an absolute path: " + file.string();
        return std::nullopt;
    }
    std::error_code error;
    auto canonical = std::filesystem::canonical(file, error);
    if (error) {
        refusal = "file not found: " + file.string();
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(canonical, error)) {
        refusal = "not a regular file: " + file.string();
        return std::nullopt;
    }
    return canonical;
}

void PlayerViewModel::videoURLDidChange() {
    if (!videoURL_) return;
    stopVirtualPlayback();
    assign(failedFile_, std::optional<std::filesystem::path>(), &PlayerViewModel::loadFailedChanged);
    assign(soundOutputFailure_, std::optional<std::string>(), &PlayerViewModel::soundOutputFailureChanged);
    const std::uint64_t generation = ++loadGeneration_;
    ++compositionGeneration_;
    std::string refusal;
    const auto accepted = acceptedMediaFile(*videoURL_, refusal);
    if (!accepted) {
        // Nothing of the file before is played or combined any more.
        loadedFile_.reset();
        failLoad(*videoURL_, refusal);
        return;
    }
    loadedFile_ = accepted;
    metadataArrived_ = false;
    MediaSource source;
    source.file = *accepted;
    installItem(source);
    if (initialSeekTime_) {
        assign(pendingSeekTarget_, initialSeekTime_, &PlayerViewModel::pendingSeekTargetChanged);
        setCurrentTime(*initialSeekTime_);
    }
    loadMediaMetadata(*accepted, generation);
    watchLoad(*accepted, generation);
    installTimeObserver(stoppedObserverInterval);
    if (externalAudioURL_) externalAudioURLDidChange();
}

void PlayerViewModel::installItem(const MediaSource& source) {
    itemReady_ = false;
    itemHasExternalAudio_ = source.externalAudio.has_value();
    itemCompositionGeneration_ = compositionGeneration_;
    itemFile_ = videoURL_;
    assign(soundOutputFailure_, std::optional<std::string>(), &PlayerViewModel::soundOutputFailureChanged);
    assign(currentItem_, player_->replaceCurrentItem(source), &PlayerViewModel::currentItemChanged);
    if (metadataArrived_ && duration_ > 0) player_->setItemDuration(duration_);
    player_->setMuted(isMuted_);
    itemStatusObserver_ =
        player_->observeItemStatus(currentItem_, [this](PlayerItemStatus status, const std::string& error) {
            handleItemStatus(status, error);
        });
}

void PlayerViewModel::handleItemStatus(PlayerItemStatus status, const std::string& error) {
    if (status == PlayerItemStatus::readyToPlay) {
        itemReady_ = true;
        // The player now tells where its clock starts: the frames move onto it.
        if (mediaMetadata_ && metadataArrived_) applyMediaMetadata(*mediaMetadata_);
        applyInitialSeekWhenDue();
    } else if (status == PlayerItemStatus::noSoundOutput) {
        // Checked first: a separate sound is not given up for a fault of the machine.
        failForWantOfSound(error);
    } else if (status == PlayerItemStatus::failed && itemHasExternalAudio_) {
        // A newer choice of sound is on its way (a renamed file among them): this item is about to be
        // replaced, and its failure must not cancel what replaces it.
        if (itemCompositionGeneration_ != compositionGeneration_) return;
        // The picture is fine; only the separate audio is given up.
        failComposition(error);
    } else if (status == PlayerItemStatus::failed) {
        // An item without separate audio is only made while a video file is set.
        failLoad(*itemFile_, error.empty() ? std::string("unknown") : error);
    }
}

// The failure names its file, so that whoever hears of it late can tell whether it still matters.
void PlayerViewModel::failLoad(const std::filesystem::path& file, const std::string& reason) {
    logPlayerError("Load failed: " + reason);
    assign(failedFile_, std::optional(file), &PlayerViewModel::loadFailedChanged);
}

// The player let go of the file: playback stops where the model stands, the file stays, and the
// next play() loads it again.
void PlayerViewModel::failForWantOfSound(const std::string& reason) {
    logPlayerError("No sound output: " + reason);
    pausePlayback();
    assign(soundOutputFailure_, std::optional(reason), &PlayerViewModel::soundOutputFailureChanged);
}

void PlayerViewModel::applyInitialSeekWhenDue() {
    if (!itemReady_ || !metadataArrived_ || !initialSeekTime_) return;
    const double target = *initialSeekTime_;
    initialSeekTime_.reset();
    // The saved position holds until the user moves the playhead.
    holdPosition(target);
}

void PlayerViewModel::watchLoad(const std::filesystem::path& file, std::uint64_t generation) {
    loadDeadline_.start(loadDeadlineSeconds, [this, file, generation] {
        // Neither the player nor the probe made anything of the file.
        const bool known = itemReady_ || (metadataArrived_ && duration_ > 0);
        if (generation != loadGeneration_ || known || failedFile_) return;
        failLoad(file, "the file did not open within " +
                           std::to_string(static_cast<int>(loadDeadlineSeconds)) + " s");
    });
}

void PlayerViewModel::loadMediaMetadata(const std::filesystem::path& file, std::uint64_t generation) {
    inspector_.probe(file, [this, alive = std::weak_ptr<bool>(alive_), file,
                            generation](FramewrightCore::MediaMetadata metadata) {
        if (alive.expired() || generation != loadGeneration_) return;
        applyMetadataResult(metadata);
        loadEmbeddedAudioTracks(file, generation);
    });
}

void PlayerViewModel::applyMetadataResult(const FramewrightCore::MediaMetadata& metadata) {
    assign(mediaMetadata_, std::optional(metadata), &PlayerViewModel::mediaMetadataChanged);
    if (metadata.duration) {
        assign(duration_, *metadata.duration, &PlayerViewModel::durationChanged);
        player_->setItemDuration(*metadata.duration);
    }
    // A medium without a picture (sound alone) leaves no picture of the one before.
    const QSize pictureSize =
        metadata.width && metadata.height ? QSize(*metadata.width, *metadata.height) : QSize(0, 0);
    assign(videoNaturalSize_, pictureSize, &PlayerViewModel::videoNaturalSizeChanged);
    // A probe that found no rate keeps the one before; pictures that stand still have none.
    if (metadata.fps || !metadata.stillPictureTimes.empty())
        assign(detectedFPS_, metadata.fps, &PlayerViewModel::detectedFPSChanged);
    applyMediaMetadata(metadata);
    metadataArrived_ = true;
    applyInitialSeekWhenDue();
}

void PlayerViewModel::loadEmbeddedAudioTracks(const std::filesystem::path& file, std::uint64_t generation) {
    inspector_.readAudioTracks(file, [this, alive = std::weak_ptr<bool>(alive_),
                                      generation](std::vector<FramewrightCore::EmbeddedAudioTrack> tracks) {
        if (alive.expired() || generation != loadGeneration_) return;
        assign(embeddedAudioTracks_, std::move(tracks), &PlayerViewModel::embeddedAudioTracksChanged);
        applyEmbeddedAudioSelection();
    });
}

void PlayerViewModel::applyEmbeddedAudioSelection() {
    if (externalAudioURL_ || currentItem_ == 0 || embeddedAudioTracks_.empty()) return;
    const int last = static_cast<int>(embeddedAudioTracks_.size()) - 1;
    player_->selectAudioTrack(std::clamp(selectedEmbeddedTrackIndex_.value_or(0), 0, last));
}

void PlayerViewModel::externalAudioURLDidChange() {
    if (!videoURL_ || !loadedFile_) return;
    reloadItem();
}

// The loaded file again, with the sound chosen for it.
void PlayerViewModel::reloadItem() {
    if (externalAudioURL_)
        composeExternalAudio(*loadedFile_, *externalAudioURL_);
    else
        reloadWithOwnSound();
}

void PlayerViewModel::reloadWithOwnSound() {
    ++compositionGeneration_;
    MediaSource source;
    source.file = *loadedFile_;
    // A seek still on its way wins over where the player stood before it.
    source.startTime =
        pendingSeekTarget_ ? frameAlignedTime(*pendingSeekTarget_) : playerTimeOr(currentTime_);
    installItem(source);
    installTimeObserver(stoppedObserverInterval);
    applyEmbeddedAudioSelection();
}

void PlayerViewModel::composeExternalAudio(const std::filesystem::path& video,
                                           const std::filesystem::path& audio) {
    const std::uint64_t generation = ++compositionGeneration_;
    std::string refusal;
    const auto acceptedAudio = acceptedMediaFile(audio, refusal);
    if (!acceptedAudio) {
        failComposition(refusal);
        return;
    }
    MediaSource source;
    source.file = video;
    source.externalAudio = *acceptedAudio;
    source.startTime = frameAlignedTime(currentTime_);
    inspector_.probe(video, [this, alive = std::weak_ptr<bool>(alive_), source,
                             generation](FramewrightCore::MediaMetadata videoFacts) {
        if (alive.expired() || generation != compositionGeneration_) return;
        inspector_.probe(*source.externalAudio, [this, alive, source, generation,
                                                 videoFacts](FramewrightCore::MediaMetadata audioFacts) {
            if (alive.expired() || generation != compositionGeneration_) return;
            installComposition(source, videoFacts, audioFacts);
        });
    });
}

void PlayerViewModel::installComposition(const MediaSource& plan,
                                         const FramewrightCore::MediaMetadata& videoFacts,
                                         const FramewrightCore::MediaMetadata& audioFacts) {
    if (!videoFacts.duration) return failComposition("the video has no duration: " + plan.file.string());
    if (!audioFacts.duration || !audioFacts.channels)
        return failComposition("no sound in " + plan.externalAudio->string());
    MediaSource source = plan;
    // The picture keeps its full length; longer audio is cut at its end.
    source.endTime = *videoFacts.duration;
    installItem(source);
    assign(pendingSeekTarget_, source.startTime, &PlayerViewModel::pendingSeekTargetChanged);
    installTimeObserver(stoppedObserverInterval);
}

void PlayerViewModel::failComposition(const std::string& reason) {
    logPlayerError("Failed to build composition: " + reason);
    setExternalAudioURL(std::nullopt);
}

} // namespace FramewrightPlayer
