/*
 * Checks what the project files panel shows and what its buttons ask for. The model follows the
 * project, the disk and the player's tracks at the time of the call, so a test changes one of
 * these and takes a fresh model. Lengths arrive later, from probes, and need the main queue
 * drained. Switches and comparisons are recorded as requests, so a test stores the new state in
 * the project itself before it goes on.
 */
#include "tests/Shotmark/project/ProjectMediaFixture.h"

#include "tests/support/TestMedia.h"

namespace Shotmark::Testing {
namespace {

class ProjectFilesControllerTest : public ProjectMediaFixture {
protected:
    static FramewrightCore::EmbeddedAudioTrack track(int id, std::string name) {
        FramewrightCore::EmbeddedAudioTrack track;
        track.id = id;
        track.displayName = std::move(name);
        return track;
    }
    // Runs what the probes hand back until `done` holds.
    static void waitFor(const std::function<bool()>& done) {
        // A wait that times out fails here but returns only from this helper, so the calling test
        // still runs its next lines.
        ASSERT_TRUE(Platform::MainQueue::drainUntil(done, 30));
    }
};

TEST_F(ProjectFilesControllerTest, AProjectWithoutMediaOffersToChooseAFile) {
    project.setProjectFileURL(std::nullopt);
    const ProjectFilesModel model = openPanel().model();
    EXPECT_TRUE(model.isUnsaved);
    EXPECT_FALSE(model.primary.fileName);
    EXPECT_EQ(model.primary.status, MediaStatus::undefined);
    EXPECT_FALSE(model.primary.isAudioOnly);
    EXPECT_FALSE(model.primary.duration);
    EXPECT_FALSE(model.showsConsolidation);
}

TEST_F(ProjectFilesControllerTest, ThePrimaryRowOfSavedAndUnsavedProjects) {
    const Path inside = folder.write("take.mov", "picture");
    project.setAudioOnlyURL(inside);
    ProjectFilesModel model = openPanel().model();
    EXPECT_TRUE(model.primary.isAudioOnly);
    EXPECT_EQ(model.primary.fileName, "take.mov");
    EXPECT_EQ(model.primary.status, MediaStatus::present);
    EXPECT_EQ(model.primary.locationText, "project.relative take.mov");
    EXPECT_TRUE(model.primary.canRename);
    EXPECT_FALSE(model.primary.canCopy);
    EXPECT_EQ(model.externalFiles, 0);

    std::filesystem::remove(inside); // seen at the next drawing
    EXPECT_EQ(panel->model().primary.status, MediaStatus::missing);

    const Path outside = elsewhere.write("take.mov", "picture");
    project.setAudioOnlyURL(outside);
    model = panel->model();
    EXPECT_FALSE(model.primary.canRename);
    EXPECT_TRUE(model.primary.canCopy);
    EXPECT_TRUE(model.showsConsolidation);

    project.setProjectFileURL(std::nullopt);
    model = panel->model();
    EXPECT_TRUE(model.isUnsaved);
    EXPECT_FALSE(model.primary.canRename);
    // Without a project file there is no folder to copy into: the file still counts as external,
    // but neither the copy nor the consolidation is offered.
    EXPECT_FALSE(model.primary.canCopy);
    EXPECT_EQ(model.externalFiles, 1);
    EXPECT_FALSE(model.showsConsolidation);
    // With no project folder to be relative to, the location is an ellipsis, the parent folder's
    // name and the file name.
    EXPECT_EQ(model.primary.locationText, "\u2026/" + elsewhere.path().filename().string() + "/take.mov");
}

TEST_F(ProjectFilesControllerTest, TracksAndSourcesShowWhatPlaysAndWhatIsCompared) {
    playerTracks = {track(0, "Stéréo (French) — aac"), track(1, "Stéréo (English) — aac")};
    const AudioSource outside = project.addAudioSource(elsewhere.write("voix.wav", "voices"));
    const AudioSource relative = project.addAudioSource(folder.write("fx.wav", "effects"));
    auto sources = project.audioSources();
    // Element 1 is the source added second. Only its stored path turns relative; its id stays the
    // one the test holds.
    sources[1].path = "fx.wav";
    project.setAudioSources(sources);
    ProjectFilesController& controller = openPanel();

    ProjectFilesModel model = controller.model();
    ASSERT_EQ(model.tracks.size(), 2u);
    EXPECT_TRUE(model.tracks[0].isActive) << "no index stored: the first track plays";
    EXPECT_FALSE(model.tracks[1].isActive);
    project.setSelectedEmbeddedTrackIndex(1);
    EXPECT_TRUE(controller.model().tracks[1].isActive);
    project.setActiveAudioSourceID(outside.id);
    model = controller.model();
    // The stored track index is still 1, but an active source takes over from the embedded tracks,
    // so neither shows as playing.
    EXPECT_FALSE(model.tracks[0].isActive || model.tracks[1].isActive);
    EXPECT_TRUE(model.sources[0].isActive);
    EXPECT_TRUE(model.sources[0].canCopy);
    EXPECT_FALSE(model.sources[0].canRename);
    EXPECT_EQ(model.sources[1].locationText, "project.relative fx.wav");
    EXPECT_TRUE(model.sources[1].canRename);

    // The activation button of the playing source returns to the video's sound; another one plays it.
    controller.toggleSourceActive(outside.id);
    controller.toggleSourceActive(relative.id);
    EXPECT_EQ(switches, (std::vector<std::optional<Platform::Uuid>>{std::nullopt, relative.id}));

    // One comparison at a time: the video's sound, or a source by its id in text form.
    controller.toggleComparison();
    controller.toggleSourceComparison(relative.id);
    // A toggle is judged against the stored comparison, which the test sets by hand. With the
    // source's id stored, toggling that source asks for nullopt and toggling the video asks for
    // "video"; with "video" stored, the last toggle asks for nullopt.
    project.setWaveformComparisonID(relative.id.string());
    model = controller.model();
    EXPECT_FALSE(model.primary.isComparing);
    EXPECT_TRUE(model.sources[1].isComparing);
    controller.toggleSourceComparison(relative.id);
    controller.toggleComparison();
    project.setWaveformComparisonID("video");
    controller.toggleComparison();
    EXPECT_EQ(comparisons, (std::vector<std::optional<std::string>>{"video", relative.id.string(),
                                                                    std::nullopt, "video", std::nullopt}));

    // A relative path of a project never saved has no place: no location, no rename, no copy.
    project.setProjectFileURL(std::nullopt);
    model = controller.model();
    EXPECT_FALSE(model.sources[1].locationText);
    EXPECT_EQ(model.sources[1].status, MediaStatus::undefined);
    EXPECT_FALSE(model.sources[1].canRename || model.sources[1].canCopy);
    // A row that cannot be renamed ignores the request, so no editor opens on a path that leads
    // nowhere.
    controller.beginSourceRename(relative.id);
    EXPECT_FALSE(controller.model().sources[1].isRenaming);
}

TEST_F(ProjectFilesControllerTest, TheTwoRenameEditorsShareTheirText) {
    project.setVideoURL(folder.write("take 1.mov", "picture"));
    const AudioSource source = project.addAudioSource(folder.write("take 2.wav", "sound"));
    ProjectFilesController& controller = openPanel();
    controller.beginSourceRename(source.id);
    controller.setRenameText("typed");
    // Opening the second editor leaves the first one open but replaces the shared text: "typed"
    // gives way to the primary file's name without its extension, "take 1".
    controller.beginPrimaryRename();
    ProjectFilesModel model = controller.model();
    EXPECT_TRUE(model.primary.isRenaming);
    EXPECT_FALSE(model.primary.canRename);
    EXPECT_TRUE(model.sources[0].isRenaming);
    EXPECT_EQ(model.renameText, "take 1");
    controller.cancelPrimaryRename();
    controller.cancelSourceRename();
    model = controller.model();
    EXPECT_FALSE(model.primary.isRenaming || model.sources[0].isRenaming);
    EXPECT_EQ(model.renameText, "take 1") << "cancelling keeps the text";
}

TEST_F(ProjectFilesControllerTest, LengthsComeFromEachFile) {
    TestMedia::AudioSpec sound;
    sound.codec = TestMedia::AudioCodec::PCM16;
    // The shown text drops fractions: 61.5 seconds becomes "1mn 1s" and 2.2 becomes "2s".
    sound.durationSeconds = 61.5;
    TestMedia::writeMedia(folder / "voix.wav", {.audioTracks = {sound}});
    sound.durationSeconds = 2.2;
    TestMedia::writeMedia(folder / "son.wav", {.audioTracks = {sound}});
    project.setAudioOnlyURL(folder / "son.wav");
    const AudioSource source = project.addAudioSource(folder / "voix.wav");
    const AudioSource missing = project.addAudioSource(folder / "gone.wav");

    ProjectFilesController& controller = openPanel();
    // gone.wav gets no entry, so one source length is all that can arrive; waiting for two would
    // run into the timeout.
    waitFor(
        [&] { return controller.state().primaryDuration && controller.state().sourceDurations.size() == 1; });
    EXPECT_EQ(controller.state().primaryDuration, "2s");
    EXPECT_EQ(controller.state().sourceDurations.at(source.id), "1mn 1s");
    EXPECT_FALSE(controller.state().sourceDurations.contains(missing.id));

    // A new primary file shows its own length once read, even while the player still holds the
    // file before; a missing one shows none.
    playerDuration = 3725;
    project.setAudioOnlyURL(folder / "voix.wav");
    // The old "2s" has to go with the file it belonged to. Nothing has been drained since the
    // change, so the new length is not there yet either.
    EXPECT_FALSE(controller.state().primaryDuration);
    waitFor([&] { return controller.state().primaryDuration.has_value(); });
    EXPECT_EQ(controller.state().primaryDuration, "1mn 1s");
    project.setAudioOnlyURL(folder / "gone.wav");
    EXPECT_FALSE(controller.state().primaryDuration);
    project.setAudioOnlyURL(std::nullopt);
    EXPECT_FALSE(controller.state().primaryDuration);

    // A panel that opens takes the length of the loaded media; no file is read for it.
    project.setAudioOnlyURL(folder / "voix.wav");
    // The file itself lasts 61.5 seconds, so this text can only come from the player: 3725 is 3600
    // + 2 * 60 + 5, with the seconds padded to two digits after an hour.
    EXPECT_EQ(openPanel().state().primaryDuration, "1h 2mn 05s");
}

} // namespace
} // namespace Shotmark::Testing
