/*
 * Runs the consolidation that copies a project's outside media into a chosen folder, then checks
 * files, stored paths, notes and player switches. A test writes files into the project folder or
 * elsewhere, queues a folder answer, starts the run and settles it before reading results. The
 * records in notes, folderStarts and switches grow over a test, so steps clear notes or compare
 * counts with those before.
 */
#include "tests/Shotmark/project/ProjectMediaFixture.h"

#include "Shotmark/project/MediaConsolidation.h"

namespace Shotmark::Testing {
namespace {

class MediaConsolidationTest : public ProjectMediaFixture {
protected:
    MediaConsolidation& consolidation() { return media->consolidation(); }
    void consolidateInto(const Path& chosen) {
        // The answer has to be queued before start(), which asks for the folder at once; with none
        // queued the request counts as cancelled.
        folderAnswers.push_back(chosen);
        consolidation().start();
        settle();
        EXPECT_FALSE(consolidation().isRunning());
    }
    // Looks the source up again by id, because addAudioSource gave the test a copy whose path
    // stays the old one after a consolidation. An id that is not in the project gives an empty
    // string.
    std::string pathOf(const AudioSource& source) const {
        for (const auto& each : project.audioSources())
            if (each.id == source.id) return each.path;
        return {};
    }
};

// A name of exactly `bytes` bytes, accented, so that a shortened form of it could cut a character.
std::string nameOfBytes(std::size_t bytes, const std::string& extension) {
    std::string stem;
    // é takes two bytes in UTF-8 and is used only where both fit, so the size comes out exact. For
    // 200 bytes with .mkv the stem needs 196: at 195 an é would give 201, so an a closes it.
    while (stem.size() + extension.size() < bytes)
        stem += stem.size() % 3 == 0 && stem.size() + extension.size() + 2 <= bytes ? "é" : "a";
    return stem + extension;
}

TEST_F(MediaConsolidationTest, NamesUpToTheFileSystemsLimitAreCopiedAndConsolidated) {
    // 255 bytes is the usual limit for one file name, so a temporary name that only adds to the
    // full name would not fit.
    for (const std::size_t bytes : {200u, 239u, 240u, 250u, 255u}) {
        SCOPED_TRACE(bytes);
        notes.clear();
        const std::string videoName = nameOfBytes(bytes, ".mkv");
        const std::string soundName = nameOfBytes(bytes, ".ogg");
        ASSERT_EQ(videoName.size(), bytes);
        ASSERT_EQ(soundName.size(), bytes);
        project.setVideoURL(elsewhere.write(videoName, "picture"));
        const AudioSource sound = project.addAudioSource(elsewhere.write(soundName, "sound"));

        media->copySourceInto(sound.id, folder.path());
        // The sound copy has to finish first: its path is then inside the folder, so the
        // consolidation finds only the video and reports 1.
        settle();
        consolidateInto(folder.path());
        EXPECT_EQ(notes, (std::vector{info("notification.copied " + soundName),
                                      info("notification.consolidated 1")}));
        EXPECT_EQ(pathOf(sound), (folder / soundName).string());
        EXPECT_EQ(project.videoURL(), folder / videoName);
        EXPECT_EQ(TestSupport::readFile(folder / soundName), "sound");
        EXPECT_EQ(TestSupport::readFile(folder / videoName), "picture");
        EXPECT_EQ(entriesIn(folder.path()), 2u) << "no temporary file is left";

        // The folder must be empty again for the next round, which expects exactly two entries.
        // The video stays in the project until the next setVideoURL replaces it.
        project.removeAudioSource(sound.id);
        std::filesystem::remove(folder / soundName);
        std::filesystem::remove(folder / videoName);
    }
}

// Three outside files, the last one a folder where a sound file was expected, which cannot be read.
TEST_F(MediaConsolidationTest, CopiesEveryOutsideFileInOrderAndReportsEachFailure) {
    const Path video = elsewhere.write("bobine 1.mov", "picture");
    project.setVideoURL(video);
    const AudioSource voice = project.addAudioSource(elsewhere.write("voix.wav", "voice"));
    std::filesystem::create_directory(elsewhere / "musique.wav");
    const AudioSource music = project.addAudioSource(elsewhere / "musique.wav");
    project.setActiveAudioSourceID(voice.id);

    // The panel's button asks for the folder once its click is over.
    ProjectFilesController& controller = openPanel();
    EXPECT_TRUE(controller.model().showsConsolidation);
    EXPECT_EQ(controller.model().externalFiles, 3);
    folderAnswers.push_back(folder.path());
    controller.actions().consolidateAll();
    // consolidateAll() only posts the request, so no dialog has opened yet; the drain below lets
    // it run.
    EXPECT_TRUE(folderStarts.empty());
    ASSERT_TRUE(Platform::MainQueue::drainUntil([&] { return consolidation().isRunning(); }, 5));
    EXPECT_EQ(folderStarts, std::vector{folder.path()});
    EXPECT_TRUE(controller.model().isConsolidating);
    settle();
    ASSERT_TRUE(Platform::MainQueue::drainUntil([&] { return !consolidation().isRunning(); }, 30));
    EXPECT_FALSE(controller.model().isConsolidating);
    // Video and voice now lie in the folder; musique.wav, which failed, keeps its outside path and
    // still counts.
    EXPECT_EQ(controller.model().externalFiles, 1);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_TRUE(notes[0].title.starts_with("notification.error error.readFailed")) << notes[0].title;
    EXPECT_EQ(notes[0].kind, ProjectMediaPorts::NoteKind::warning);
    EXPECT_EQ(notes[1], info("notification.consolidated 2"));
    EXPECT_EQ(project.videoURL(), folder / "bobine 1.mov");
    EXPECT_EQ(pathOf(voice), (folder / "voix.wav").string());
    EXPECT_EQ(pathOf(music), (elsewhere / "musique.wav").string());
    EXPECT_EQ(TestSupport::readFile(folder / "bobine 1.mov"), "picture");
    EXPECT_EQ(TestSupport::readFile(video), "picture") << "the originals stay";
    EXPECT_EQ(switches, std::vector<std::optional<Platform::Uuid>>{voice.id}) << "once, after the copies";

    // Again: only the unreadable file is left to copy, and it fails alone, without a closing note
    // that would say the media are in the project.
    notes.clear();
    const auto entries = entriesIn(folder.path());
    consolidateInto(folder.path());
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].kind, ProjectMediaPorts::NoteKind::warning);
    EXPECT_EQ(entriesIn(folder.path()), entries);
    EXPECT_EQ(switches.size(), 1u);
}

// The primary file is measured against the project folder, the sources against the chosen folder;
// sources stored by a relative path never go.
TEST_F(MediaConsolidationTest, WhatGoesDependsOnTheChosenFolder) {
    const Path chosen = folder / "Médias";
    std::filesystem::create_directory(chosen);
    project.setAudioOnlyURL(folder.write("mix.wav", "mix"));
    const AudioSource inProject = project.addAudioSource(folder.write("ambiance.wav", "ambiance"));
    std::filesystem::create_directory(folder / "stems");
    const AudioSource relative = project.addAudioSource(folder.write("stems/voix.wav", "voice"));
    auto sources = project.audioSources();
    // back() is the stems source only because the next source is not added yet. From here on the
    // constant named relative is good for its id alone, as it still holds the absolute path.
    sources.back().path = "stems/voix.wav";
    project.setAudioSources(sources);
    project.addAudioSource(chosen / "déjà là.wav");

    // mix.wav is inside the project folder, stems/voix.wav is stored relative and the last source
    // already lies in the chosen folder. That leaves ambiance.wav, which is in the project but
    // outside Médias.
    EXPECT_EQ(consolidation().filesToCopy(chosen), std::vector<std::optional<Platform::Uuid>>{inProject.id});
    consolidateInto(chosen);
    EXPECT_EQ(notes, std::vector{info("notification.consolidated 1")});
    EXPECT_EQ(pathOf(inProject), (chosen / "ambiance.wav").string());
    EXPECT_EQ(pathOf(relative), "stems/voix.wav");
    EXPECT_EQ(project.audioOnlyURL(), folder / "mix.wav");
    EXPECT_TRUE(switches.empty()) << "no source that plays was copied";

    // An audio-only file outside the project goes as the primary file.
    const Path outside = elsewhere.write("mix final.wav", "mix");
    project.setAudioOnlyURL(outside);
    // nullopt stands for the primary file, which has no source id.
    EXPECT_EQ(consolidation().filesToCopy(chosen), std::vector<std::optional<Platform::Uuid>>{std::nullopt});

    // Nothing outside: the closing note says so and nothing is copied.
    notes.clear();
    project.setAudioOnlyURL(folder / "mix.wav");
    const auto entries = entriesIn(chosen);
    consolidateInto(chosen);
    EXPECT_EQ(notes, std::vector{info("notification.alreadyInProject")});
    EXPECT_EQ(entriesIn(chosen), entries);
}

TEST_F(MediaConsolidationTest, ACopyNeverReplacesAFileOfOtherContent) {
    project.setVideoURL(elsewhere.write("bobine.mov", "mine"));
    const AudioSource same = project.addAudioSource(elsewhere.write("voix.wav", "voice"));
    folder.write("bobine.mov", "theirs");
    folder.write("voix.wav", "voice");

    consolidateInto(folder.path());
    ASSERT_EQ(notes.size(), 2u);
    // The refused video keeps its outside path while the run goes on, so the closing note counts 1
    // and not 2.
    EXPECT_EQ(notes[0], warning("notification.error error.alreadyExists bobine.mov"));
    EXPECT_EQ(notes[1], info("notification.consolidated 1")) << "a file of the same bytes is used";
    EXPECT_EQ(TestSupport::readFile(folder / "bobine.mov"), "theirs");
    EXPECT_EQ(project.videoURL(), elsewhere / "bobine.mov");
    EXPECT_EQ(pathOf(same), (folder / "voix.wav").string());
}

TEST_F(MediaConsolidationTest, NoRunWithoutAFolderASavedProjectOrWhileOneRuns) {
    const Path video = elsewhere.write("bobine.mov", "picture");
    project.setVideoURL(video);

    // The folder dialog cancelled.
    consolidation().start();
    EXPECT_FALSE(consolidation().isRunning());
    EXPECT_EQ(folderStarts.size(), 1u);

    // A second start while the copy runs asks nothing.
    folderAnswers.push_back(folder.path());
    consolidation().start();
    // Checked before anything is drained: the run counts as started as soon as the folder is
    // given, and this is what makes the second start return early.
    ASSERT_TRUE(consolidation().isRunning());
    consolidation().start();
    EXPECT_EQ(folderStarts.size(), 2u);
    settle();
    EXPECT_EQ(notes, std::vector{info("notification.consolidated 1")});

    // A project never saved is not consolidated.
    project.setProjectFileURL(std::nullopt);
    // The video is outside again, so there would be something to copy; only the absent project
    // file keeps the dialog from opening.
    project.setVideoURL(video);
    consolidation().start();
    EXPECT_EQ(folderStarts.size(), 2u);
    EXPECT_EQ(project.videoURL(), video);
    EXPECT_TRUE(std::filesystem::exists(folder / "bobine.mov"));
    EXPECT_EQ(notes.size(), 1u);
}

} // namespace
} // namespace Shotmark::Testing
