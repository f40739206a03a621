/*
 * Tests loading media into the window and the analyses that loading or the user starts. A load
 * sets the project's URL, hands the file to the player and asks the fake analysis for a waveform
 * or a letterbox measurement. The fake keeps those requests, so a test delivers a result by
 * calling the stored callback, in the order it chooses.
 */
#include "tests/Shotmark/commands/CommandFixture.h"

#include "Shotmark/document/SubtitleStyleStore.h"

#include <fstream>

namespace Shotmark::Testing {
namespace {

class MediaCommandsTest : public CommandFixture {
protected:
    MediaCommands& media = commands.media;

    std::filesystem::path touch(const std::string& name) {
        const auto file = folder / name;
        std::ofstream(file) << "media";
        return file;
    }
};

TEST_F(MediaCommandsTest, AnAudioExtensionLoadsAudioOnlyAndAnythingElseAsVideo) {
    // The upper-case extension checks that case does not matter when audio is recognised.
    const auto audio = touch("voice.M4A");
    fileChooser.answer(audio);
    media.openMedia();
    EXPECT_EQ(project.audioOnlyURL(), audio);
    EXPECT_FALSE(project.videoURL());
    EXPECT_EQ(player.videoURL, audio);
    EXPECT_EQ(analysis.waveformLoads, std::vector<std::filesystem::path>{audio});
    EXPECT_TRUE(analysis.letterboxMeasurements.empty());
    EXPECT_TRUE(MediaBookmarkStore().bookmark(audio.string()));

    const auto video = touch("clip.mp4");
    // A leftover pending path, to show that loading a video clears it along with the audio URL.
    project.setPendingAudioOnlyPath("old.wav");
    media.loadDroppedMedia(video);
    EXPECT_EQ(project.videoURL(), video);
    EXPECT_FALSE(project.audioOnlyURL());
    EXPECT_FALSE(project.pendingAudioOnlyPath());
    EXPECT_EQ(player.videoURL, video);
    EXPECT_EQ(analysis.letterboxMeasurements.size(), 1u);

    media.loadDroppedMedia(touch("subtitles.srt")); // what a file holds is not looked at
    EXPECT_EQ(project.videoURL(), folder / "subtitles.srt");
}

TEST_F(MediaCommandsTest, LetterboxBarsCountFromMoreThanThreePercentAndOnlyForTheLatestLoad) {
    SubtitleStyleStore& styles = SubtitleStyleStore::shared();
    struct Case {
        Letterbox measured;
        std::optional<Letterbox> kept;
    };
    // Bars of exactly 0.03 are dropped, while 0.031 on one side is enough to keep the pair. The
    // store counts as ready either way, so a rejected measurement still ends the wait.
    for (const Case c : {Case{{0.03, 0.03}, std::nullopt}, Case{{0.031, 0}, Letterbox{0.031, 0}}}) {
        media.loadVideo(touch("film.mov"));
        analysis.letterboxMeasurements.back().letterboxDone(c.measured);
        EXPECT_EQ(project.detectedLetterbox(), c.kept);
        EXPECT_EQ(styles.activeLetterbox(), c.kept);
        EXPECT_TRUE(styles.letterboxReady());
    }

    media.loadVideo(touch("first.mp4"));
    media.loadVideo(touch("second.mp4"));
    analysis.letterboxMeasurements[2].letterboxDone(Letterbox{0.2, 0.2}); // the first load's result
    // The loop above made measurements 0 and 1, so 2 and 3 belong to these loads. The value is
    // still the loop's: neither a new load nor an outdated result changes it.
    EXPECT_EQ(project.detectedLetterbox(), (Letterbox{0.031, 0}));
    analysis.letterboxMeasurements[3].letterboxDone(Letterbox{0.1, 0.1});
    EXPECT_EQ(project.detectedLetterbox(), (Letterbox{0.1, 0.1}));
}

TEST_F(MediaCommandsTest, TheVideoDialogFiltersByMimeTypeAndACancelChangesNothing) {
    // No answer was given to the fake chooser, which stands for a cancel.
    media.chooseVideo();
    ASSERT_EQ(fileChooser.requests.size(), 1u);
    EXPECT_TRUE(fileChooser.requests[0].filters[0].extensions.empty());
    EXPECT_FALSE(fileChooser.requests[0].filters[0].mimeTypes.empty());
    EXPECT_FALSE(project.videoURL());
    EXPECT_FALSE(player.videoURL);
}

TEST_F(MediaCommandsTest, CutDetectionNeedsAVideoAndReplacesTheCutsAsOneStep) {
    commands.cutDetection.detectCuts(0.7f);
    EXPECT_EQ(analysis.sensitivityWrites, 0);
    EXPECT_TRUE(analysis.cutDetections.empty());

    project.setVideoURL(touch("film.mp4"));
    // An earlier cut, so that the result tells replacing from adding: 2 and 3 must remain, without
    // 1.
    project.setCutPoints({1});
    commands.cutDetection.detectCuts(0.5f);
    EXPECT_EQ(analysis.sensitivityWrites, 0); // the same value: no write, the detection still starts
    commands.cutDetection.detectCuts(0.7f);
    EXPECT_EQ(analysis.sensitivity, 0.7f);
    ASSERT_EQ(analysis.cutDetections.size(), 2u);
    // Index 1 is the run at 0.7; the one at 0.5 is left unanswered.
    analysis.cutDetections[1].cutsDone({2, 3});
    EXPECT_EQ(project.cutPoints(), (std::vector<double>{2, 3}));
    EXPECT_EQ(undoName(), "undo.detectCuts");
}

} // namespace
} // namespace Shotmark::Testing
