/*
 * Drives the window's media, audio, cut detection and drop commands with a real player and real
 * analysis on small files written to the test's folder. The fixture builds a second command
 * context that shares the base fixture's project, undo and settings but takes its own player and
 * analysis ports, so results can be read from the shared project as well as from the view models.
 * Analysis finishes later through the main queue, so the tests drain that queue until the awaited
 * state appears.
 */
#include "tests/Shotmark/commands/CommandFixture.h"

#include "Shotmark/analysis/ShotmarkViewModel.h"
#include "Shotmark/analysis/WaveformViewModel.h"
#include "Shotmark/commands/PlayerViewModelPort.h"
#include "Shotmark/commands/QtMediaAnalysisPort.h"

#include "FramewrightPlayer/MpvPlayer.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/MainQueue.h"
#include "tests/support/TestMedia.h"

namespace Shotmark::Testing {
namespace {

// The window's commands on the real player, waveform and detectors, with generated media.
class MediaOnGeneratedFilesTest : public CommandFixture {
protected:
    // The order of these members matters: each port refers to the models declared above it, and
    // the context and commands refer to the ports, so a model must be built before its users and
    // destroyed after them.
    FramewrightPlayer::PlayerViewModel playerModel{
        std::make_unique<FramewrightPlayer::MpvPlayer>(
            FramewrightPlayer::MpvPlayer::Options{"libmpv", "null"}, Platform::Scheduler::shared()),
        FramewrightPlayer::PlayerViewModel::Services{&defaults, nullptr, nullptr, nullptr}};
    PlayerViewModelPort realPlayer{playerModel};
    WaveformViewModel waveform;
    ShotmarkViewModel shotmarks;
    QtMediaAnalysisPort realAnalysis{waveform, shotmarks};
    CommandContext realContext{project,    undo,       state,        settings,  activeTracker,
                               validation, realPlayer, notifier,     clipboard, fileChooser,
                               confirm,    desktop,    realAnalysis, clock};
    WindowCommands real{realContext};

    // 2 s of picture with 12 black rows at top and bottom and a hard cut at 1 s, and a sound track.
    std::filesystem::path movie() {
        TestMedia::VideoSpec video;
        video.frameCount = 50;
        // Fifty frames last 2 s, so the second colour, which starts at frame 25, gives the cut at
        // 1 s.
        video.shots = {{0, {200, 120, 60}}, {25, {30, 60, 200}}};
        video.blackBarHeight = 12;
        TestMedia::AudioSpec sound;
        sound.tones = {{0.5, 0.5}};
        const auto file = folder / "movie.mp4";
        TestMedia::writeMedia(file, {video, {sound}});
        return file;
    }
    std::filesystem::path wave(const std::string& name) {
        TestMedia::AudioSpec sound;
        sound.codec = TestMedia::AudioCodec::PCM16;
        sound.tones = {{0.2, 1.0}};
        const auto file = folder / name;
        TestMedia::writeMedia(file, {std::nullopt, {sound}});
        return file;
    }
    // Callers assert the result, so a state that never arrives ends the test before the values
    // that depend on it are read.
    static bool waitFor(const std::function<bool()>& done) {
        return Platform::MainQueue::drainUntil(done, 30.0);
    }
};

TEST_F(MediaOnGeneratedFilesTest, AVideoIsLoadedMeasuredAndCutAndPlaysWithAnExtraSound) {
    const auto video = movie();
    real.media.loadVideo(video);
    EXPECT_EQ(playerModel.videoURL(), video);
    ASSERT_TRUE(waitFor([&] { return project.detectedLetterbox().has_value(); }));
    // The bar is measured as a share of the picture's height: 12 of 90 rows is about 0.133, and
    // the tolerance of 0.02 allows 1.8 rows.
    EXPECT_NEAR(project.detectedLetterbox()->top, 12.0 / 90, 0.02);

    real.cutDetection.detectCuts(0.5f);
    ASSERT_TRUE(waitFor([&] { return !project.cutPoints().empty(); }));
    EXPECT_NEAR(project.cutPoints().front(), 1.0, 0.05);

    const auto mix = wave("mix.wav");
    real.audio.addAudioFiles({mix});
    ASSERT_EQ(project.audioSources().size(), 1u);
    EXPECT_EQ(playerModel.externalAudioURL(), mix);
    // The source is in the project at once, but its metadata arrives later. A missing duration
    // counts as 0 below and so fails the comparison with 2.0.
    ASSERT_TRUE(waitFor([&] { return project.audioSources()[0].metadata.has_value(); }));
    EXPECT_NEAR(project.audioSources()[0].metadata->duration.value_or(0), 2.0, 0.1);

    // Going back to the embedded track must drop the external sound from the player, and the
    // player and the project must agree on the index.
    real.audio.switchToEmbeddedTrack(0);
    EXPECT_FALSE(playerModel.externalAudioURL());
    EXPECT_EQ(playerModel.selectedEmbeddedTrackIndex(), 0);
    EXPECT_EQ(project.selectedEmbeddedTrackIndex(), 0);
}

TEST_F(MediaOnGeneratedFilesTest, ASoundFileAloneBecomesTheAudioOnlyMedium) {
    const auto voice = wave("voice.WAV");
    EXPECT_TRUE(real.drop.handleDrop({{voice}}));
    EXPECT_EQ(project.audioOnlyURL(), voice);
    EXPECT_EQ(playerModel.videoURL(), voice);
    // Not loading could also hold before the load has begun, so the wait asks for a duration as
    // well.
    ASSERT_TRUE(waitFor([&] { return !waveform.isLoading() && waveform.waveformDuration() > 0; }));
    EXPECT_NEAR(waveform.waveformDuration(), 2.0, 0.1);
}

} // namespace
} // namespace Shotmark::Testing
