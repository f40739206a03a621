/*
 * Saves small projects through a ProjectSaver into a temporary folder, then reads the files back
 * to see which save won and what it wrote. Background saves have two stages: finish() waits for
 * the writing, and the completions run only when the main queue is drained, so the tests call the
 * two in that order before looking at an outcome. The last test keeps one saver across a series of
 * edits and compares each file with a whole write of the same project.
 */
#include "Shotmark/document/ProjectSaver.h"
#include "Shotmark/document/SubtitleProject.h"

#include "tests/support/TempDir.h"

#include "Platform/AtomicFile.h"
#include "Platform/Deflate.h"
#include "Platform/MainQueue.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

// Projects differ by their number of subtitles, so the count read back from disk identifies the
// save that wrote the file. The subtitles run from 0 to 0.5, 1 to 1.5 and so on, without overlap.
ProjectFile recordWith(std::size_t subtitles) {
    SubtitleProject project;
    std::vector<SubtitleEntry> entries;
    for (std::size_t i = 0; i < subtitles; ++i)
        entries.push_back(SubtitleEntry::blank(0, static_cast<double>(i), i + 0.5));
    project.setEntries(std::move(entries));
    return project.projectFileRecord(SubtitleStyleProfile::defaultStyle());
}

std::size_t subtitlesOnDisk(const std::filesystem::path& file) {
    return SubtitleProject::open(file).value()->entries().size();
}

} // namespace

// Saves leave the main thread but keep their order: the last one asked for is what the file holds,
// and a save that waits comes after those already under way.
TEST(ProjectSaverTest, BackgroundSavesKeepTheirOrderAndReportOnTheMainQueue) {
    TestSupport::TempDir folder;
    const auto file = folder / "film.shotmark";
    ProjectSaver saver;
    std::vector<bool> outcomes;
    for (std::size_t count : {1, 2, 3})
        saver.saveInBackground(recordWith(count), file, [&](const ProjectSaver::Outcome& outcome) {
            outcomes.push_back(outcome.ok());
        });
    saver.finish();
    EXPECT_EQ(subtitlesOnDisk(file), 3u);
    EXPECT_TRUE(outcomes.empty()); // not before the main thread takes them
    Platform::MainQueue::drain();
    EXPECT_EQ(outcomes, (std::vector<bool>{true, true, true}));

    // The later save holds fewer subtitles than the one under way, so a count of 5 on disk would
    // mean that the background save had landed last.
    saver.saveInBackground(recordWith(5), file, [](const ProjectSaver::Outcome&) {});
    EXPECT_TRUE(saver.save(recordWith(4), file).ok());
    EXPECT_EQ(subtitlesOnDisk(file), 4u);
    // Runs the completion still queued for the save of 5, so that it is not left on the shared
    // queue for another test.
    Platform::MainQueue::drain();
}

TEST(ProjectSaverTest, AFailedSaveIsReportedAndACompletionNeverOutlivesItsSaver) {
    TestSupport::TempDir folder;
    std::optional<ProjectSaver::Outcome> reported;
    {
        ProjectSaver saver;
        // The folder "missing" is never created, so the write has nowhere to go.
        saver.saveInBackground(recordWith(1), folder / "missing" / "film.shotmark",
                               [&](const ProjectSaver::Outcome& outcome) { reported = outcome; });
        saver.finish();
        Platform::MainQueue::drain();
        ASSERT_TRUE(reported);
        EXPECT_EQ(reported->error().key, "error.writeFailed");

        // Cleared so that a completion from the next save would be noticed.
        reported.reset();
        saver.saveInBackground(recordWith(1), folder / "film.shotmark",
                               [&](const ProjectSaver::Outcome& outcome) { reported = outcome; });
        // The file is written by now, but its completion is still queued when the saver is
        // destroyed at the end of this block.
        saver.finish();
    }
    // Draining after the saver's end must not run the completion, while the file itself stays on
    // disk.
    Platform::MainQueue::drain();
    EXPECT_FALSE(reported);
    EXPECT_TRUE(std::filesystem::exists(folder / "film.shotmark"));
}

// A save writes again only the snapshots made since the last one, yet the file holds the text of a
// whole write, whatever happened to the snapshots in between.
TEST(ProjectSaverTest, SnapshotsKeptFromTheLastSaveGiveTheTextOfAWholeWrite) {
    TestSupport::TempDir folder;
    const auto file = folder / "film.shotmark";
    const auto style = SubtitleStyleProfile::defaultStyle();
    SubtitleProject project;
    project.setEntries({SubtitleEntry::blank(1, 1.0, 2.0), SubtitleEntry::blank(2, 3.0, 4.0)});
    for (const char* name : {"un", "deux", "trois"})
        project.createSnapshot(name, ProjectSnapshot::SnapshotTrigger::manual);
    // Looks the id up when called, so an index refers to the list as the earlier changes left it.
    const auto snapshotID = [&project](std::size_t index) { return project.snapshots()[index]->id; };
    const auto withNewestTwice = [&] {
        auto snapshots = project.snapshots();
        // Puts the first snapshot at index 2 as well, apart from its other place. The list needs
        // at least two snapshots for this position to exist.
        snapshots.insert(snapshots.begin() + 2, snapshots.front());
        project.setSnapshots(snapshots);
    };
    // The changes build on one another, with a save after each. Renaming keeps a snapshot's id but
    // alters its text, so text kept under the id alone would be out of date.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"renamed", [&] { project.renameSnapshot(snapshotID(1), "deux bis"); }},
        {"subtitles", [&] { project.modifyEntry(0, [](SubtitleEntry& entry) { entry.setLine1("Bonjour"); }); }},
        {"added", [&] { project.createSnapshot("quatre", ProjectSnapshot::SnapshotTrigger::beforeImport); }},
        {"deleted", [&] { project.deleteSnapshot(snapshotID(2)); }},
        {"restored name", [&] { project.renameSnapshot(snapshotID(0), "un"); }},
        {"a new one twice",
         [&] {
             // Created without a save before it is doubled, so the saver meets a snapshot it has
             // not yet written twice in the same save.
             project.createSnapshot("cinq", ProjectSnapshot::SnapshotTrigger::manual);
             withNewestTwice();
         }},
    };
    // Files are compared as inflated text, because the same text can be compressed into different
    // bytes. The view is copied into a string before the temporary that owns it is gone.
    const auto inflated = [](const std::string& bytes) {
        return std::string(Platform::Deflate::inflate(bytes, 1 << 24).value().view());
    };
    // One saver serves all the steps; a new one for each would have no snapshots kept from an
    // earlier save.
    ProjectSaver saver;
    for (const auto& [what, change] : changes) {
        change();
        ASSERT_TRUE(saver.save(project.projectFileRecord(style), file).ok()) << what;
        const auto whole = project.makeProjectFile(style);
        ASSERT_TRUE(whole.ok());
        EXPECT_EQ(inflated(Platform::AtomicFile::read(file).value()), inflated(whole.value())) << what;
    }
    EXPECT_EQ(SubtitleProject::open(file).value()->snapshots().size(), project.snapshots().size());
}
