/*
 * Checks how audio files are imported, switched and removed, and how the sound returns to the
 * video's own. Each change is followed in three places that must agree: the active source in the
 * project, the external file given to the player and the last waveform load asked of the analysis.
 * The player and the analysis only record what they are asked, so the media files need no real
 * content.
 */
#include "tests/Shotmark/commands/CommandFixture.h"

#include <fstream>

namespace Shotmark::Testing {
namespace {

class AudioSourceCommandsTest : public CommandFixture {
protected:
    AudioSourceCommands& audio = commands.audio;

    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // on disk before its path is returned.
    std::filesystem::path touch(const std::string& name) {
        const auto file = folder / name;
        std::ofstream(file) << "media";
        return file;
    }
    // With a video set, an import adds sources to the project; without one, the chosen file
    // becomes the medium itself.
    void withVideo() { project.setVideoURL(touch("film.mp4")); }
};

TEST_F(AudioSourceCommandsTest, ImportedFilesBecomeSourcesAndTheFirstPlaysWhenNoneDid) {
    withVideo();
    const auto mix = touch("mix.wav");
    // The same file is chosen twice. Duplicates are not merged: the third source shares the first
    // one's path but has its own id.
    fileChooser.answers.push_back({mix, touch("dub.wav"), mix});
    audio.importExternalAudio();

    EXPECT_TRUE(fileChooser.requests[0].multipleSelection);
    EXPECT_EQ(fileChooser.requests[0].message, "panel.importExternalAudio");
    const auto& sources = project.audioSources();
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(sources[0].name, "mix");
    EXPECT_EQ(sources[2].path, sources[0].path);
    EXPECT_NE(sources[2].id, sources[0].id);
    EXPECT_EQ(project.activeAudioSourceID(), sources[0].id);
    EXPECT_EQ(player.externalAudio, mix);
    EXPECT_EQ(analysis.waveformLoads.back(), mix);
    EXPECT_EQ(notifier.titles(), std::vector<std::string>{"notification.audioSourcesImported 3"});

    // The probe's result lands in its source, unless the source is gone by then.
    ASSERT_EQ(analysis.probes.size(), 1u);
    FramewrightCore::MediaMetadata metadata;
    metadata.fileName = "mix.wav";
    // Calls the recorded callback by hand, in place of a probe that finishes.
    analysis.probes[0].metadataDone(metadata);
    EXPECT_EQ(project.audioSources()[0].metadata, metadata);

    // A source is already active by now, so the new one is added without taking over the sound.
    fileChooser.answer(touch("extra.wav"));
    audio.importExternalAudio();
    EXPECT_EQ(project.activeAudioSourceID(), sources[0].id);
    EXPECT_EQ(notifier.last()->title, "notification.audioLoaded extra");
}

TEST_F(AudioSourceCommandsTest, WithoutVideoTheFileBecomesTheAudioOnlyMedium) {
    fileChooser.answer(touch("voice.mp3"));
    audio.importExternalAudio();
    EXPECT_FALSE(fileChooser.requests[0].multipleSelection);
    EXPECT_EQ(fileChooser.requests[0].message, "panel.chooseVideoOrAudio");
    EXPECT_EQ(project.audioOnlyURL(), folder / "voice.mp3");
    EXPECT_TRUE(project.audioSources().empty());
    EXPECT_EQ(notifier.last()->title, "notification.audioLoaded voice");
}

TEST_F(AudioSourceCommandsTest, AMissingSourceFileFallsBackToTheVideosOwnSound) {
    withVideo();
    const auto gone = touch("gone.wav");
    const AudioSource source = project.addAudioSource(gone);
    std::filesystem::remove(gone);
    audio.switchAudioSource(source.id);
    EXPECT_EQ(notifier.last()->title, "error.audioNotFound gone");
    EXPECT_EQ(notifier.last()->kind, AppNote::Kind::warning);
    EXPECT_FALSE(project.activeAudioSourceID());
    EXPECT_FALSE(player.externalAudio);
    EXPECT_EQ(analysis.waveformLoads.back(), folder / "film.mp4");

    // An id that matches no source is still stored as the active one, but the player gets no
    // external file. A known source whose file is missing clears the active id instead.
    const auto unknown = Platform::Uuid::random();
    audio.switchAudioSource(unknown);
    EXPECT_EQ(project.activeAudioSourceID(), unknown);
    EXPECT_FALSE(player.externalAudio);
}

TEST_F(AudioSourceCommandsTest, EmbeddedTracksAndRemovalReturnToTheVideosSound) {
    withVideo();
    const auto first = project.addAudioSource(touch("a.wav"));
    const auto second = project.addAudioSource(touch("b.wav"));
    audio.switchAudioSource(first.id);
    // Removing a source that is not playing leaves the player on a.wav.
    audio.removeAudioSource(second.id);
    EXPECT_EQ(player.externalAudio, folder / "a.wav");
    // Counted before the active source is removed, to show that the return to the video's sound
    // asks for exactly one new waveform.
    const auto loads = analysis.waveformLoads.size();
    audio.removeAudioSource(first.id);
    EXPECT_FALSE(player.externalAudio);
    EXPECT_EQ(analysis.waveformLoads.size(), loads + 1);

    const auto third = project.addAudioSource(touch("c.wav"));
    audio.switchAudioSource(third.id);
    // Choosing an embedded track also drops the external source, without a separate switch back to
    // the video.
    audio.switchToEmbeddedTrack(2);
    EXPECT_FALSE(project.activeAudioSourceID());
    EXPECT_FALSE(player.externalAudio);
    EXPECT_EQ(project.selectedEmbeddedTrackIndex(), 2);
    EXPECT_EQ(player.selectedTrack, 2);
    EXPECT_EQ(analysis.waveformLoads.back(), folder / "film.mp4");
}

} // namespace
} // namespace Shotmark::Testing
