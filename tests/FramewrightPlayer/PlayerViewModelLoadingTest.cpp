#include "tests/FramewrightPlayer/PlayerViewModelFixture.h"

#include <QSignalSpy>

using namespace FramewrightPlayerTest;
using FramewrightCore::EmbeddedAudioTrack;
using FramewrightCore::MediaMetadata;
using FramewrightPlayer::PlayerItemStatus;
using FramewrightPlayer::PlayerViewModel;

namespace {

class PlayerLoadingTest : public PlayerViewModelFixture {
protected:
    static MediaMetadata facts(std::optional<double> duration, std::optional<double> fps = std::nullopt) {
        MediaMetadata metadata;
        metadata.duration = duration;
        metadata.fps = fps;
        metadata.channels = 2;
        return metadata;
    }
    static std::vector<EmbeddedAudioTrack> tracks(int count) {
        std::vector<EmbeddedAudioTrack> list;
        for (int id = 0; id < count; ++id) list.push_back({id, "Stéréo", 2, std::nullopt, "aac"});
        return list;
    }
    std::filesystem::path audioFile = folder.write("voice.wav", "not read by the fake");
};

TEST_F(PlayerLoadingTest, LoadingInstallsTheCanonicalFileAndPublishesItsFacts) {
    vm().setVideoURL(folder.path() / "." / "clip.mp4");
    ASSERT_EQ(player->items.size(), 1u);
    EXPECT_EQ(player->items[0].file, std::filesystem::canonical(mediaFile));
    EXPECT_EQ(vm().currentItem(), 1u);
    EXPECT_TRUE(vm().hasTimeObserver());
    MediaMetadata metadata = facts(12.0, 30.0);
    metadata.width = 1080;
    metadata.height = 1920;
    inspector->answerProbe(0, metadata);
    EXPECT_EQ(vm().mediaMetadata(), metadata);
    EXPECT_EQ(vm().duration(), 12.0);
    EXPECT_EQ(vm().detectedFPS(), 30.0);
    EXPECT_EQ(vm().videoNaturalSize(), QSize(1080, 1920));
    EXPECT_EQ(vm().frameGrid(), (FramewrightPlayer::FrameGrid{30000, 1000}));
    ASSERT_EQ(inspector->trackReads.size(), 1u);
    inspector->answerTracks(0, tracks(2));
    EXPECT_EQ(vm().embeddedAudioTracks().size(), 2u);
    EXPECT_EQ(player->selectedTracks, std::vector<int>({0}));
}

TEST_F(PlayerLoadingTest, WritingTheSameFileAgainReloadsIt) {
    vm().setVideoURL(mediaFile);
    vm().setVideoURL(mediaFile);
    EXPECT_EQ(player->items.size(), 2u);
    EXPECT_EQ(inspector->probes.size(), 2u);
}

TEST_F(PlayerLoadingTest, AProbeWithoutARateKeepsTheFormerRateButTheGridFallsBackTo25) {
    loadMedia(10.0, 30.0, 600);
    loadMedia(8.0);
    EXPECT_EQ(vm().detectedFPS(), 30.0);
    EXPECT_EQ(vm().frameGrid(), (FramewrightPlayer::FrameGrid{25000, 1000}));
    EXPECT_EQ(vm().duration(), 8.0);
}

// Slides after a film: the rate of the film is not theirs, and their grid is that of a file without a rate.
TEST_F(PlayerLoadingTest, PicturesThatStandStillLeaveNoRate) {
    loadMedia(10.0, 30.0, 600);
    vm().setVideoURL(mediaFile);
    MediaMetadata slides = facts(20.0);
    slides.stillPictureTimes = {0, 5, 10, 15};
    inspector->answerProbe(inspector->probes.size() - 1, slides);
    EXPECT_EQ(vm().detectedFPS(), std::nullopt);
    EXPECT_EQ(vm().frameGrid().frameDuration(), 0.04);
    EXPECT_EQ(vm().frameGrid().stillPictures, slides.stillPictureTimes);
}

TEST_F(PlayerLoadingTest, ALateResultOfAnEarlierLoadIsDropped) {
    vm().setVideoURL(mediaFile);
    vm().setVideoURL(mediaFile);
    inspector->answerProbe(1, facts(20.0));
    inspector->answerProbe(0, facts(99.0)); // the first load's probe comes back last
    EXPECT_EQ(vm().duration(), 20.0);
    ASSERT_EQ(inspector->trackReads.size(), 1u);
    vm().setVideoURL(mediaFile);
    inspector->answerTracks(0, tracks(3)); // for the second load, now stale
    EXPECT_TRUE(vm().embeddedAudioTracks().empty());
}

TEST_F(PlayerLoadingTest, TheInitialSeekWaitsForAReadyItemAndItsFrameGrid) {
    vm().setInitialSeekTime(12.5);
    vm().setVideoURL(mediaFile);
    EXPECT_DOUBLE_EQ(vm().currentTime(), 12.5);
    EXPECT_EQ(vm().pendingSeekTarget(), 12.5);
    player->reportStatus(PlayerItemStatus::readyToPlay);
    EXPECT_TRUE(player->seekTargets.empty());
    inspector->answerProbe(0, facts(60.0, 25.0));
    EXPECT_FALSE(vm().initialSeekTime());
    ASSERT_EQ(player->seekTargets.size(), 1u);
    EXPECT_DOUBLE_EQ(player->seekTargets[0], 12.52); // 312.5 frames become 313
}

// The player ends its initial seek elsewhere (its own seek for a new picture output overtook it, and
// reports the frame that seek found): the saved position is asked for again, until the user moves.
TEST_F(PlayerLoadingTest, TheSavedPositionWinsOverWhereThePlayerEndedUntilTheUserMoves) {
    vm().setInitialSeekTime(3.84);
    vm().setVideoURL(mediaFile);
    player->reportStatus(PlayerItemStatus::readyToPlay);
    inspector->answerProbe(0, facts(50.0, 25.0));
    player->landNextSeekAt(4.0);
    ASSERT_EQ(player->seekTargets.size(), 2u);
    EXPECT_DOUBLE_EQ(player->seekTargets[1], 3.84);
    EXPECT_DOUBLE_EQ(vm().currentTime(), 3.84);
    player->landNextSeek();
    EXPECT_DOUBLE_EQ(player->currentTime(), 3.84);
    EXPECT_FALSE(vm().pendingSeekTarget());

    // A player that never gets there is not asked for ever.
    vm().setInitialSeekTime(3.84);
    vm().setVideoURL(mediaFile);
    player->reportStatus(PlayerItemStatus::readyToPlay);
    inspector->answerProbe(0, facts(50.0, 25.0));
    while (!player->waitingSeeks.empty()) player->landNextSeekAt(4.0);
    EXPECT_EQ(player->seekTargets.size(), 6u); // 2 before, then the first and three more

    // Once the user has moved the playhead, a late end of the seek before is left as it is.
    vm().setInitialSeekTime(3.84);
    vm().setVideoURL(mediaFile);
    player->reportStatus(PlayerItemStatus::readyToPlay);
    inspector->answerProbe(0, facts(50.0, 25.0));
    vm().stepFrame(1);
    player->landNextSeekAt(4.0);
    player->landNextSeek();
    EXPECT_TRUE(player->waitingSeeks.empty());
    EXPECT_DOUBLE_EQ(player->currentTime(), 3.88);
}

// The own sound comes back (a separate sound was given up) while the initial seek is on its way: the
// new item starts at the saved position, not where the player stood before the seek.
TEST_F(PlayerLoadingTest, AReloadWhileASeekIsOnItsWayStartsAtItsTarget) {
    vm().setInitialSeekTime(3.84);
    vm().setVideoURL(mediaFile);
    player->reportStatus(PlayerItemStatus::readyToPlay);
    inspector->answerProbe(0, facts(50.0, 25.0));
    vm().setExternalAudioURL(folder / "gone.wav");
    ASSERT_EQ(player->items.size(), 2u);
    EXPECT_DOUBLE_EQ(player->items.back().startTime.value_or(-1), 3.84);
}

TEST_F(PlayerLoadingTest, AFailedItemIsPublishedAndKeepsTheInitialSeek) {
    vm().setInitialSeekTime(3.0);
    vm().setVideoURL(mediaFile);
    QSignalSpy failures(&vm(), &PlayerViewModel::loadFailedChanged);
    player->reportStatus(PlayerItemStatus::failed, "unrecognized file format");
    EXPECT_TRUE(vm().loadFailed());
    EXPECT_EQ(vm().failedFile(), mediaFile);
    EXPECT_EQ(failures.count(), 1);
    EXPECT_EQ(vm().initialSeekTime(), 3.0);
    vm().setVideoURL(mediaFile);
    EXPECT_FALSE(vm().loadFailed());
    EXPECT_FALSE(vm().failedFile());
}

// The machine could not sound the file, at its start or when the sound server went away while it
// played: the file is not failed, playback stops, the separate sound is kept, and the next play loads
// the file again, with that sound, from where the playhead stands.
TEST_F(PlayerLoadingTest, AFileWithoutASoundOutputIsKeptAndLoadedAgainOnPlay) {
    loadMedia(60.0);
    vm().setExternalAudioURL(audioFile);
    inspector->answerProbe(0, facts(60.0));
    inspector->answerProbe(0, facts(60.0));
    player->reportStatus(PlayerItemStatus::readyToPlay);
    vm().seek(10.0);
    player->landAllSeeks();
    vm().play();
    player->landAllSeeks();
    ASSERT_TRUE(vm().isPlaying());

    QSignalSpy told(&vm(), &PlayerViewModel::soundOutputFailureChanged);
    player->reportStatus(PlayerItemStatus::noSoundOutput, "audio output initialization failed");
    EXPECT_EQ(vm().soundOutputFailure(), "audio output initialization failed");
    EXPECT_EQ(told.count(), 1);
    EXPECT_FALSE(vm().isPlaying());
    EXPECT_FALSE(vm().loadFailed());
    EXPECT_EQ(vm().externalAudioURL(), audioFile);
    EXPECT_DOUBLE_EQ(vm().currentTime(), 10.0);

    const auto items = player->items.size();
    vm().play();
    inspector->answerProbe(0, facts(60.0));
    inspector->answerProbe(0, facts(60.0));
    ASSERT_EQ(player->items.size(), items + 1);
    EXPECT_EQ(player->items.back().externalAudio, std::filesystem::canonical(audioFile));
    EXPECT_DOUBLE_EQ(player->items.back().startTime.value_or(-1), 10.0);
    EXPECT_FALSE(vm().soundOutputFailure());
    player->reportStatus(PlayerItemStatus::readyToPlay);
    player->landAllSeeks();
    EXPECT_TRUE(vm().isPlaying());
    EXPECT_EQ(player->rates.back(), 1.0);
}

// A cut-short file that neither the player nor the probe makes anything of fails by the deadline; one
// the probe measured, or that the player opened, does not.
TEST_F(PlayerLoadingTest, AFileThatNeitherOpensNorFailsFailsByTheDeadline) {
    vm().setVideoURL(mediaFile);
    inspector->answerProbe(0, facts(std::nullopt));
    scheduler.advance(PlayerViewModel::loadDeadlineSeconds - 0.5);
    EXPECT_FALSE(vm().loadFailed());
    scheduler.advance(1.0);
    EXPECT_EQ(vm().failedFile(), mediaFile);

    vm().setVideoURL(mediaFile);
    player->reportStatus(PlayerItemStatus::readyToPlay);
    scheduler.advance(2 * PlayerViewModel::loadDeadlineSeconds);
    EXPECT_FALSE(vm().loadFailed());

    loadMedia(60.0);
    scheduler.advance(2 * PlayerViewModel::loadDeadlineSeconds);
    EXPECT_FALSE(vm().loadFailed());
    EXPECT_EQ(vm().duration(), 60.0);
}

TEST_F(PlayerLoadingTest, OnlyExistingLocalFilesByAbsolutePathReachThePlayer) {
    const std::filesystem::path refused[] = {"clip.mp4", "https://example.com/clip.mp4", folder / "missing.mp4",
                                             folder.path()};
    for (const auto& file : refused) {
        vm().setVideoURL(file);
        EXPECT_EQ(vm().failedFile(), file);
    }
    EXPECT_TRUE(player->items.empty());
    EXPECT_TRUE(inspector->probes.empty());
}

// A reload of the file before (its own sound again) fails under the name it was given, and a refused
// file leaves nothing of the one before to combine with a separate sound.
TEST_F(PlayerLoadingTest, AFailureNamesTheFileItsItemWasFor) {
    loadMedia(60.0);
    const auto renamed = folder / "renamed.mp4";
    std::filesystem::rename(mediaFile, renamed);
    vm().setExternalAudioURL(audioFile);
    inspector->answerProbe(0, facts(std::nullopt)); // the video moved away before its probe
    inspector->answerProbe(0, facts(60.0));
    ASSERT_FALSE(player->items.back().externalAudio);
    player->reportStatus(PlayerItemStatus::failed, "No such file or directory");
    EXPECT_EQ(vm().failedFile(), mediaFile);

    vm().setVideoURL(folder / "missing.mp4");
    const auto items = player->items.size();
    vm().setExternalAudioURL(audioFile);
    EXPECT_EQ(player->items.size(), items);
    EXPECT_TRUE(inspector->probes.empty());
}

TEST_F(PlayerLoadingTest, AnExternalAudioFilePlaysInPlaceOfTheOwnSoundUntilThePictureEnds) {
    loadMedia(60.0);
    vm().seek(10.01);
    vm().setExternalAudioURL(audioFile);
    ASSERT_EQ(inspector->probes.size(), 1u);
    inspector->answerProbe(0, facts(60.0));
    inspector->answerProbe(0, facts(75.0));
    const auto& combined = player->items.back();
    EXPECT_EQ(combined.externalAudio, std::filesystem::canonical(audioFile));
    EXPECT_EQ(combined.endTime, 60.0);
    EXPECT_DOUBLE_EQ(*combined.startTime, 10.0);
    EXPECT_EQ(vm().currentItem(), player->items.size());
}

TEST_F(PlayerLoadingTest, AnAudioFileThatCannotBeCombinedFallsBackToTheOwnSound) {
    loadMedia(60.0);
    vm().setExternalAudioURL(folder / "gone.wav");
    EXPECT_FALSE(vm().externalAudioURL());
    EXPECT_FALSE(player->items.back().externalAudio);
    vm().setExternalAudioURL(audioFile);
    inspector->answerProbe(0, facts(60.0));
    inspector->answerProbe(0, facts(std::nullopt));
    EXPECT_FALSE(vm().externalAudioURL());
    EXPECT_FALSE(player->items.back().externalAudio);

    // The player could not add the audio: the picture plays on with its own sound.
    vm().setExternalAudioURL(audioFile);
    inspector->answerProbe(0, facts(60.0));
    inspector->answerProbe(0, facts(60.0));
    ASSERT_TRUE(player->items.back().externalAudio);
    player->reportStatus(FramewrightPlayer::PlayerItemStatus::failed, "no audio");
    EXPECT_FALSE(vm().externalAudioURL());
    EXPECT_FALSE(player->items.back().externalAudio);
    EXPECT_FALSE(vm().loadFailed());
}

TEST_F(PlayerLoadingTest, ACombinationOvertakenByANewerChoiceIsDropped) {
    loadMedia(60.0);
    vm().setExternalAudioURL(audioFile);
    vm().setExternalAudioURL(std::nullopt);
    const auto items = player->items.size();
    inspector->answerProbe(0, facts(60.0));
    EXPECT_TRUE(inspector->probes.empty()); // the audio file is never probed
    EXPECT_EQ(player->items.size(), items);
}

// The project files panel renamed the sound while the player was loading it: the load of the old
// name fails after the player was handed the new one.
TEST_F(PlayerLoadingTest, AFailureOfASoundNoLongerAskedForLeavesTheNewerChoice) {
    loadMedia(60.0);
    vm().setExternalAudioURL(audioFile);
    inspector->answerProbe(0, facts(60.0));
    inspector->answerProbe(0, facts(60.0));
    const auto renamed = folder / "voice renamed.wav";
    std::filesystem::rename(audioFile, renamed);
    vm().setExternalAudioURL(renamed);
    player->reportStatus(PlayerItemStatus::failed, "file not found");
    EXPECT_EQ(vm().externalAudioURL(), renamed);

    ASSERT_EQ(inspector->probes.size(), 1u);
    inspector->answerProbe(0, facts(60.0));
    inspector->answerProbe(0, facts(60.0));
    EXPECT_EQ(player->items.back().externalAudio, std::filesystem::canonical(renamed));
    EXPECT_EQ(vm().externalAudioURL(), renamed);
}

TEST_F(PlayerLoadingTest, EmbeddedTrackChoiceIsClampedAndWaitsWhileExternalAudioPlays) {
    loadMedia(60.0);
    inspector->answerTracks(0, tracks(3));
    vm().setSelectedEmbeddedTrackIndex(1);
    vm().setSelectedEmbeddedTrackIndex(9);
    EXPECT_EQ(player->selectedTracks, std::vector<int>({0, 1, 2}));
    vm().setExternalAudioURL(audioFile);
    player->selectedTracks.clear();
    vm().setSelectedEmbeddedTrackIndex(1);
    EXPECT_TRUE(player->selectedTracks.empty());
    vm().setExternalAudioURL(std::nullopt);
    EXPECT_EQ(player->selectedTracks, std::vector<int>({1}));
    EXPECT_FALSE(player->items.back().externalAudio);
}

TEST_F(PlayerLoadingTest, ExternalAudioWithoutAVideoIsOnlyStored) {
    vm().setExternalAudioURL(audioFile);
    EXPECT_TRUE(player->items.empty());
    EXPECT_EQ(vm().externalAudioURL(), audioFile);
}

} // namespace
