/*
 * Exercises renames and copies of a project's media down to the disk, through the panel's commands
 * and through the copy functions directly. A command reports back later, so a test settles before
 * it reads the project, the files or the notes. The rules under test are that the project takes a
 * new path only when the file work succeeded, that a name taken by other content is not
 * overwritten, and that a failed or stopped copy leaves no partial file.
 */
#include "tests/Shotmark/project/ProjectMediaFixture.h"

#include "Shotmark/document/MediaFileSystem.h"

#include <fstream>

namespace Shotmark::Testing {
namespace {

using Kind = ProjectMediaPorts::NoteKind;

class ProjectMediaCommandsTest : public ProjectMediaFixture {
protected:
    void renamePrimaryTo(const std::string& typed) {
        // An open panel is reused, so its editor state carries over between calls and can be
        // checked afterwards through panel.
        ProjectFilesController& controller = panel ? *panel : openPanel();
        controller.beginPrimaryRename();
        controller.setRenameText(typed);
        controller.commitPrimaryRename();
        settle();
    }
};

TEST_F(ProjectMediaCommandsTest, RenamingThePrimaryFileKeepsItsFolderAndExtension) {
    // The typed name is trimmed, and the file's own extension is added unless the name already
    // ends in exactly that. clip.mov stays as it is, clip.MOV differs in case and becomes
    // clip.MOV.mov, and .final is taken as part of the name.
    const struct {
        std::string typed;
        std::string fileName;
    } cases[] = {{"  clip  ", "clip.mov"},
                 {"clip.mov", "clip.mov"},
                 {"clip.MOV", "clip.MOV.mov"},
                 {"\tprise 2.final", "prise 2.final.mov"}};
    for (const auto& each : cases) {
        notes.clear();
        const Path original = folder.write("take.mov", "picture");
        project.setVideoURL(original);
        renamePrimaryTo(each.typed);
        EXPECT_EQ(project.videoURL(), folder / each.fileName) << each.typed;
        EXPECT_EQ(TestSupport::readFile(folder / each.fileName), "picture");
        EXPECT_FALSE(std::filesystem::exists(original));
        EXPECT_EQ(notes, std::vector{info("notification.renamed " + each.fileName)});
        EXPECT_FALSE(panel->state().renamingPrimary);
        // Two cases give clip.mov; left in place, the first result would turn the second rename
        // into a collision.
        std::filesystem::remove(folder / each.fileName);
    }
    EXPECT_EQ(documentChanges, 4);
}

TEST_F(ProjectMediaCommandsTest, NamesThatAreNotOnePlainFileNameAreRefused) {
    const Path original = folder.write("take.mov", "picture");
    project.setAudioOnlyURL(original);
    // The explicit length keeps the bytes after the NUL. Built from the literal alone, the string
    // would end there and be the plain name "nul".
    const std::string refused[] = {"a/b", "..", ".", "../up", std::string("nul\0byte", 8), "line\nbreak"};
    for (const auto& typed : refused) {
        notes.clear();
        renamePrimaryTo(typed);
        ASSERT_EQ(notes.size(), 1u) << typed;
        EXPECT_EQ(notes[0].kind, Kind::warning);
        EXPECT_TRUE(notes[0].title.starts_with("notification.error error.invalidFileName")) << notes[0].title;
    }
    // A blank name closes the editor and says nothing.
    notes.clear();
    renamePrimaryTo(" \t ");
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(panel->state().renamingPrimary);
    EXPECT_EQ(project.audioOnlyURL(), original);
    EXPECT_EQ(entriesIn(folder.path()), 1u);
    EXPECT_EQ(documentChanges, 0);
}

TEST_F(ProjectMediaCommandsTest, CollisionsAndMissingFilesLoseNothing) {
    const Path mine = folder.write("take.mov", "mine");
    folder.write("other.mov", "theirs");
    project.setVideoURL(mine);
    renamePrimaryTo("other");
    // The kept extension turns "other" into other.mov, which is taken. A rename has its own note
    // for this, while the copy below reports it as an error.
    EXPECT_EQ(notes, std::vector{warning("notification.alreadyExists other.mov")});
    EXPECT_EQ(TestSupport::readFile(mine), "mine");
    EXPECT_EQ(TestSupport::readFile(folder / "other.mov"), "theirs");
    EXPECT_EQ(project.videoURL(), mine);

    // Copying in over a file of that name with other bytes is refused; with the same bytes it is used.
    notes.clear();
    const Path outside = elsewhere.write("other.mov", "another film");
    project.setVideoURL(outside);
    openPanel().copyPrimaryIntoProject();
    settle();
    EXPECT_EQ(notes, std::vector{warning("notification.error error.alreadyExists other.mov")});
    EXPECT_EQ(project.videoURL(), outside);
    EXPECT_EQ(TestSupport::readFile(folder / "other.mov"), "theirs");
    notes.clear();
    const Path same = elsewhere.write("take.mov", "mine");
    project.setVideoURL(same);
    panel->copyPrimaryIntoProject();
    settle();
    EXPECT_EQ(notes, std::vector{info("notification.copied take.mov")});
    // The bytes equal those of take.mov in the project folder, so the project moves to that file,
    // with the same note as after a real copy.
    EXPECT_EQ(project.videoURL(), mine);

    notes.clear();
    std::filesystem::remove(mine);
    // The project still points to take.mov, which is gone, so the rename fails without creating
    // anything; other.mov is the one entry left.
    renamePrimaryTo("clip");
    EXPECT_EQ(notes, std::vector{warning("notification.error error.sourceMissing")});
    EXPECT_EQ(entriesIn(folder.path()), 1u);
}

TEST_F(ProjectMediaCommandsTest, AReadOnlyFolderRefusesRenamesAndCopiesWithAClearNote) {
    const Path inside = folder.write("take.mov", "picture");
    const Path outside = elsewhere.write("mix.wav", "sound");
    const AudioSource source = project.addAudioSource(outside);
    project.setVideoURL(inside);
    {
        // The guard lives to the end of this block, so both commands are settled inside it and
        // meet the locked folder.
        ReadOnlyFolder locked(folder.path());
        if (!locked.holds()) GTEST_SKIP() << "no way to make a read-only folder here";
        renamePrimaryTo("clip");
        panel->copySourceIntoProject(source.id);
        settle();
    }
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_TRUE(notes[0].title.starts_with("notification.error error.moveFailed")) << notes[0].title;
    EXPECT_TRUE(notes[1].title.starts_with("notification.error error.writeFailed")) << notes[1].title;
    EXPECT_EQ(project.videoURL(), inside);
    EXPECT_EQ(project.audioSources()[0].path, outside.string());
    EXPECT_EQ(entriesIn(folder.path()), 1u); // no temporary file left either
    EXPECT_EQ(TestSupport::readFile(outside), "sound");
}

TEST_F(ProjectMediaCommandsTest, AnActiveSourcePlaysAgainFromItsNewPlace) {
    const AudioSource playing = project.addAudioSource(elsewhere.write("voix.wav", "voices"));
    const AudioSource other = project.addAudioSource(folder.write("a.wav", "effects"));
    project.setActiveAudioSourceID(playing.id);
    ProjectFilesController& controller = openPanel();

    controller.copySourceIntoProject(playing.id);
    settle();
    EXPECT_EQ(project.audioSources()[0].path, (folder / "voix.wav").string());
    EXPECT_EQ(notes, std::vector{info("notification.copied voix.wav")});
    EXPECT_EQ(switches, std::vector<std::optional<Platform::Uuid>>{playing.id});

    notes.clear();
    switches.clear();
    controller.beginSourceRename(other.id);
    EXPECT_EQ(controller.state().renameText, "a");
    // For a source two things change: the file becomes b.wav and the display name becomes b. The
    // note carries the display name, not the file name.
    controller.setRenameText("  b  ");
    controller.commitSourceRename(other.id);
    settle();
    EXPECT_EQ(project.audioSources()[1].path, (folder / "b.wav").string());
    EXPECT_EQ(project.audioSources()[1].name, "b");
    EXPECT_EQ(notes, std::vector{info("notification.renamed b")});
    EXPECT_TRUE(switches.empty()) << "a source that does not play is not reloaded";

    notes.clear();
    controller.beginSourceRename(playing.id);
    // .WAV is not exactly .wav, so the file becomes b.WAV.wav, while the display name drops the
    // typed extension and is b. Two sources may share a display name; only their files must
    // differ.
    controller.setRenameText("b.WAV");
    controller.commitSourceRename(playing.id);
    settle();
    EXPECT_EQ(project.audioSources()[0].path, (folder / "b.WAV.wav").string());
    EXPECT_EQ(project.audioSources()[0].name, "b");
    EXPECT_EQ(switches, std::vector<std::optional<Platform::Uuid>>{playing.id});

    // A failure switches nothing.
    notes.clear();
    switches.clear();
    controller.beginSourceRename(playing.id);
    controller.setRenameText("b");
    controller.commitSourceRename(playing.id);
    settle();
    EXPECT_EQ(notes, std::vector{warning("notification.alreadyExists b.wav")});
    EXPECT_TRUE(switches.empty());
}

TEST_F(ProjectMediaCommandsTest, ACopyStoppedMidwayLeavesNothingBehind) {
    const Path source = elsewhere.write("big.bin", std::string(32 << 20, 'x'));
    std::stop_source stop;
    std::uint64_t reported = 0;
    auto copied = MediaFileSystem::copyWithoutReplacing(
        source, folder / "big.bin",
        [&](std::uint64_t done, std::uint64_t total) {
            EXPECT_EQ(total, std::uint64_t(32) << 20);
            reported = done;
            // Stopping at the first report with bytes done makes sure the copy is under way, so
            // the empty folder below shows that a started copy was removed.
            if (done > 0) stop.request_stop();
        },
        stop.get_token());
    ASSERT_FALSE(copied.ok());
    EXPECT_EQ(copied.error().key, "error.cancelled");
    EXPECT_GT(reported, 0u);
    EXPECT_EQ(entriesIn(folder.path()), 0u);

    // Stopping the queue drops what waits; what runs tells how it ended, and the project agrees.
    const AudioSource first = project.addAudioSource(source);
    const AudioSource second = project.addAudioSource(elsewhere.write("small.wav", "sound"));
    media->copySourceInto(first.id, folder.path());
    media->copySourceInto(second.id, folder.path());
    // The first copy may finish before the stop reaches it, so either end is accepted; the file,
    // the stored path and the number of notes must agree on which it was. The second copy waits
    // behind it and has to be dropped.
    media->transfers().cancelAll();
    settle();
    EXPECT_EQ(project.audioSources()[1].path, (elsewhere / "small.wav").string());
    const bool firstCopied = project.audioSources()[0].path == (folder / "big.bin").string();
    EXPECT_EQ(std::filesystem::exists(folder / "big.bin"), firstCopied);
    EXPECT_EQ(entriesIn(folder.path()), firstCopied ? 1u : 0u);
    EXPECT_EQ(notes.size(), firstCopied ? 1u : 0u) << "a stopped copy says nothing";
}

// The source changes once its first chunk is copied: the copy would match neither version.
TEST_F(ProjectMediaCommandsTest, ACopyWhoseSourceChangesMeanwhileFailsAndLeavesNothing) {
    constexpr std::size_t size = 24 << 20;
    const struct {
        const char* what;
        std::function<void(const Path&)> change;
    } cases[] = {
        {"unchanged", [](const Path&) {}},
        {"grown", [](const Path& file) { std::ofstream(file, std::ios::binary | std::ios::app) << "more"; }},
        {"truncated", [](const Path& file) { std::filesystem::resize_file(file, 4 << 20); }},
        {"rewritten in place",
         [](const Path& file) {
             // Opening for both in and out does not truncate: the new bytes overwrite the old ones
             // and the size stays at 24 MiB, so the size alone could not reveal this change.
             std::fstream(file, std::ios::binary | std::ios::in | std::ios::out) << std::string(size, 'y');
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const Path source = elsewhere.write("bobine.mkv", std::string(size, 'x'));
        // As media files are: older than what is written next, so that a change shows in the time too.
        std::filesystem::last_write_time(source,
                                         std::filesystem::last_write_time(source) - std::chrono::hours(24));
        project.setVideoURL(source);
        // The plan is made before the file changes. perform() copies without touching the project,
        // which is why the video URL is still the source below, even after a successful copy.
        const auto plan = project.planPrimaryCopy(folder.path());
        ASSERT_TRUE(plan.ok());
        bool changed = false;
        const auto copied = plan->perform([&](std::uint64_t done, std::uint64_t) {
            // Waits until bytes have been copied, then changes the source a single time, however
            // many reports follow.
            if (done == 0 || changed) return;
            changed = true;
            each.change(source);
        });
        ASSERT_TRUE(changed);
        // string_view compares the text; == on the plain pointers would compare addresses.
        const bool unchanged = std::string_view(each.what) == "unchanged";
        EXPECT_EQ(copied.ok(), unchanged);
        if (copied.ok()) {
            EXPECT_TRUE(MediaFileSystem::sameContents(source, folder / "bobine.mkv"));
        } else {
            EXPECT_EQ(copied.error().key, "error.sourceChangedWhileCopying %@");
            EXPECT_EQ(copied.error().arguments, std::vector<std::string>{"bobine.mkv"});
            EXPECT_EQ(entriesIn(folder.path()), 0u) << "the partial copy is removed";
        }
        EXPECT_EQ(project.videoURL(), source);
        // Only the unchanged case leaves a copy, and the next round needs that name free. For the
        // other cases remove() finds nothing and just returns false.
        std::filesystem::remove(folder / "bobine.mkv");
    }
}

} // namespace
} // namespace Shotmark::Testing
