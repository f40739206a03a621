/*
 * Exercises how a project finds, copies and renames the media files it refers to, on real files in
 * temporary folders. A stored path is first pending; resolving it, through a bookmark or as a
 * plain path, turns it into a current URL. Copies and renames go through a plan, the work on disk,
 * then adoption by the project, and a refusal at any of these leaves the project's reference as it
 * was. The fixture gives each test a project located in one folder and a second folder outside it.
 */
#include "Shotmark/document/MediaBookmarkStore.h"
#include "Shotmark/document/MediaFileSystem.h"
#include "Shotmark/document/RelocateError.h"
#include "Shotmark/document/SubtitleProject.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Shotmark;
using Path = std::filesystem::path;

namespace {

class MediaReferencesTest : public ::testing::Test {
protected:
    // Only the location is set and no project file is written, so the folder starts empty on disk
    // and tests may count what lands in it. Relative media paths are worked out from this
    // location.
    MediaReferencesTest() { project.setProjectFileURL(folder / "film.shotmark"); }

    Path media(const std::string& name, const std::string& bytes = "media bytes") const {
        return folder.write(name, bytes);
    }

    TestSupport::TempDir folder;
    TestSupport::TempDir elsewhere;
    SubtitleProject project;
    MediaBookmarkStore bookmarks;
};

// Gives 0 when the file cannot be examined, so a number must be read while the file still exists.
ino_t inodeOf(const Path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

// Makes files in the folder until one is given `inode`; nothing when none is within a few tries.
std::optional<Path> fileTakingInode(const TestSupport::TempDir& folder, ino_t inode,
                                    const std::string& bytes) {
    // The files made on the way stay in place and keep their inode numbers, so each further try is
    // given a different one. The bound of 64 ends the search on file systems that do not hand
    // freed numbers out again soon.
    for (int attempt = 0; attempt < 64; ++attempt) {
        const Path made = folder.write("film-" + std::to_string(attempt) + ".srt", bytes);
        if (inodeOf(made) == inode) return made;
    }
    return std::nullopt;
}

} // namespace

// Media deleted, then a file made in their folder that the file system gives their inode number: the
// project says its media are missing, renames nothing and keeps its media's path.
TEST(MediaReferencesInodeTest, AFileGivenTheInodeOfDeletedMediaIsNotTakenForThem) {
    // The first case puts a subtitle file where a video was; the second has the very bytes of the
    // lost audio, so neither size nor contents can tell the two files apart.
    const struct {
        const char* media;
        bool isVideo;
        std::string madeAfter;
    } cases[] = {{"clip.mkv", true, "1\n00:00:01,000 --> 00:00:02,000\nBonjour\n"},
                 {"mix.ogg", false, "media bytes"}}; // as long as the media
    for (const auto& each : cases) {
        SCOPED_TRACE(each.media);
        TestSupport::TempDir folder;
        const Path projectFile = folder / "film.shotmark";
        const Path media = folder.write(each.media, "media bytes");
        // As media files are: older than what is made next to them.
        std::filesystem::last_write_time(media,
                                         std::filesystem::last_write_time(media) - std::chrono::hours(24));
        SubtitleProject project;
        project.setProjectFileURL(projectFile);
        std::optional<AudioSource> source;
        if (each.isVideo) {
            project.setVideoURL(media);
            // The video's bookmark is stored by hand here, while addAudioSource stores one by
            // itself.
            MediaBookmarkStore().storeBookmarkOf(media);
        } else {
            source = project.addAudioSource(media);
        }
        ASSERT_TRUE(project.save(projectFile).ok());

        // Must come before the removal: afterwards inodeOf would give 0 and there would be no
        // number to wait for.
        const ino_t inode = inodeOf(media);
        std::filesystem::remove(media);
        const auto madeAfter = fileTakingInode(folder, inode, each.madeAfter);
        // Whether a freed number is reused is up to the file system, so failing to get it says
        // nothing about the project. The skip leaves the whole test, with any case still to come.
        if (!madeAfter) GTEST_SKIP() << "not run: no new file was given the freed inode number here";

        auto reopened = SubtitleProject::open(projectFile);
        ASSERT_TRUE(reopened.ok());
        SubtitleProject& again = *reopened.value();
        again.setProjectFileURL(projectFile);
        if (each.isVideo) {
            EXPECT_FALSE(again.resolvePendingVideoPath(projectFile));
            EXPECT_FALSE(again.videoURL());
            EXPECT_FALSE(again.renamePrimaryMedia("clip renamed").ok());
        } else {
            EXPECT_FALSE(again.resolveMediaPath(again.audioSources().at(0), projectFile));
            EXPECT_EQ(again.renameAudioSource(source->id, "mix renamed").error().key,
                      RelocateError::sourceMissingKey);
        }
        // The newcomer must keep its name and bytes, and must not have gained a bookmark under its
        // own path, which would tie the project to it later.
        EXPECT_EQ(TestSupport::readFile(*madeAfter), each.madeAfter);
        EXPECT_FALSE(MediaBookmarkStore().bookmark(madeAfter->string()));

        // A save after the failed lookups must write the path of the lost media again, so that the
        // project can still find them if they come back.
        ASSERT_TRUE(again.save(projectFile).ok());
        auto saved = SubtitleProject::open(projectFile);
        ASSERT_TRUE(saved.ok());
        if (each.isVideo)
            EXPECT_EQ(saved.value()->pendingVideoPath(), media.string());
        else
            EXPECT_EQ(saved.value()->audioSources().at(0).path, media.string());
    }
}

TEST_F(MediaReferencesTest, AStaleBookmarkFindsTheRenamedFile) {
    const auto original = media("take.mov");
    bookmarks.storeBookmarkOf(original);
    const auto moved = folder / "take-renamed.mov";
    std::filesystem::rename(original, moved);

    // The pending path holds the old name, where there is no file any more, so only the bookmark
    // can lead to the renamed one. Resolving then clears the pending path, sets the URL and stores
    // a bookmark under the new path.
    project.setPendingVideoPath(original.string());
    EXPECT_EQ(project.resolvePendingVideoPath(project.projectFileURL()), moved);
    EXPECT_EQ(project.videoURL(), moved);
    EXPECT_FALSE(project.pendingVideoPath());
    EXPECT_TRUE(bookmarks.bookmark(moved.string()));
    EXPECT_TRUE(bookmarks.bookmark(original.string())); // the old entry stays
}

TEST_F(MediaReferencesTest, PlainPathsResolveOnlyWhenTheFileIsThere) {
    const auto present = media("clip.mov");
    project.setPendingVideoPath("clip.mov"); // relative to the project folder
    EXPECT_EQ(project.resolvePendingVideoPath(project.projectFileURL()), present);

    // A failed lookup leaves the pending path in place and sets no URL, so the reference is not
    // lost.
    SubtitleProject missing;
    missing.setPendingAudioOnlyPath((folder / "gone.wav").string());
    EXPECT_FALSE(missing.resolvePendingAudioOnlyPath(std::nullopt));
    EXPECT_EQ(missing.pendingAudioOnlyPath(), (folder / "gone.wav").string());
    EXPECT_FALSE(missing.audioOnlyURL());

    SubtitleProject nothing;
    EXPECT_FALSE(nothing.resolvePendingVideoPath(std::nullopt));

    SubtitleProject loaded; // no pending path: the current URL is resolved again
    loaded.setVideoURL(present);
    EXPECT_EQ(loaded.resolvePendingVideoPath(std::nullopt), present);
}

TEST_F(MediaReferencesTest, UnreadableBookmarksFallBackToThePlainPath) {
    const auto file = media("clip.mov");
    // This replaces the whole stored map with one entry that is no bookmark. Loading must drop it
    // rather than fail, resolving must fall back to the path itself, and a new bookmark must then
    // take its place: the map ends with one entry, not two.
    Platform::Defaults::standard().set(MediaBookmarkStore::defaultsKey,
                                       nlohmann::json{{file.string(), "junk"}});
    EXPECT_TRUE(bookmarks.load().empty());
    project.setPendingVideoPath(file.string());
    EXPECT_EQ(project.resolvePendingVideoPath(std::nullopt), file);
    bookmarks.storeBookmarkOf(file);
    EXPECT_EQ(bookmarks.load().size(), 1u);
}

TEST_F(MediaReferencesTest, AFileNameThatIsNotUtf8DoesNotStopBookmarking) {
    const auto plain = media("clip.mov");
    bookmarks.storeBookmarkOf(plain);
    // The byte E9 followed by a dot is not valid UTF-8, and nlohmann::json throws by default when
    // it writes such a string. The bookmark stored before it must survive.
    EXPECT_NO_THROW(bookmarks.storeBookmarkOf(media("caf\xE9.mov")));
    EXPECT_TRUE(bookmarks.bookmark(plain.string()));
}

TEST_F(MediaReferencesTest, PathInProject) {
    SubtitleProject p;
    EXPECT_FALSE(p.pathInProject("/p/media/a.mov"));
    // The test is by path component, not by text prefix: /p2 and /pa begin with the letters of /p
    // but are other folders. The project folder itself does not count as inside.
    p.setProjectFileURL(Path("/p/x.shotmark"));
    EXPECT_TRUE(p.pathInProject("/p/media/a.mov"));
    EXPECT_FALSE(p.pathInProject("/p2/a.mov"));
    EXPECT_FALSE(p.pathInProject("/pa/a.mov"));
    EXPECT_FALSE(p.pathInProject("/p"));
}

TEST_F(MediaReferencesTest, AddingAndRemovingAudioSources) {
    // Only the last extension is dropped for the name, so mix.final.wav is called mix.final.
    const auto file = media("mix.final.wav");
    const auto source = project.addAudioSource(file);
    EXPECT_EQ(source.name, "mix.final");
    EXPECT_EQ(source.path, file.string());
    EXPECT_TRUE(bookmarks.bookmark(file.string()));
    // Adding the same file again makes a second source, not a reference to the first; removal
    // therefore goes by id. An unknown id removes nothing, and removing the active source clears
    // the active id.
    project.addAudioSource(file);
    EXPECT_EQ(project.audioSources().size(), 2u);

    project.setActiveAudioSourceID(source.id);
    project.removeAudioSource(Platform::Uuid::random());
    EXPECT_EQ(project.audioSources().size(), 2u);
    project.removeAudioSource(source.id);
    EXPECT_EQ(project.audioSources().size(), 1u);
    EXPECT_FALSE(project.activeAudioSourceID());
}

TEST_F(MediaReferencesTest, CopyingPrimaryMediaIntoTheFolder) {
    const auto source = elsewhere.write("clip.mov", "picture");
    project.setVideoURL(source);
    auto copy = project.copyPrimaryMediaIntoProject(folder.path());
    ASSERT_TRUE(copy.ok());
    EXPECT_EQ(copy.value(), folder / "clip.mov");
    EXPECT_EQ(TestSupport::readFile(folder / "clip.mov"), "picture");
    EXPECT_EQ(project.videoURL(), folder / "clip.mov");

    // Again: the identical file already there is used; the source itself is used too.
    project.setVideoURL(source);
    // The first call finds its copy already in the folder and points the project at it, so in the
    // second call source and destination are one file. Both succeed.
    EXPECT_TRUE(project.copyPrimaryMediaIntoProject(folder.path()).ok());
    EXPECT_TRUE(project.copyPrimaryMediaIntoProject(folder.path()).ok());
    // Only clip.mov is there: no second copy under another name and no leftover.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(MediaReferencesTest, ADifferentFileOfTheSameNameIsNeverAdopted) {
    const auto source = elsewhere.write("clip.mov", "picture");
    // Same name, other contents: the copy is refused with the name as its argument, and both the
    // file in place and the project's URL stay as they were.
    media("clip.mov", "another film");
    project.setAudioOnlyURL(source);
    auto copy = project.copyPrimaryMediaIntoProject(folder.path());
    ASSERT_FALSE(copy.ok());
    EXPECT_EQ(copy.error().key, RelocateError::alreadyExistsKey);
    EXPECT_EQ(copy.error().arguments, std::vector<std::string>{"clip.mov"});
    EXPECT_EQ(project.audioOnlyURL(), source);
    EXPECT_EQ(TestSupport::readFile(folder / "clip.mov"), "another film");
}

TEST_F(MediaReferencesTest, CopyErrors) {
    // Three situations have their own keys: no primary media set, media set but gone from disk,
    // and an audio source id the project does not know.
    EXPECT_EQ(project.copyPrimaryMediaIntoProject(folder.path()).error().key, RelocateError::noSourceKey);
    EXPECT_EQ(project.renamePrimaryMedia("x").error().key, RelocateError::noSourceKey);
    project.setVideoURL(folder / "gone.mov");
    EXPECT_EQ(project.copyPrimaryMediaIntoProject(folder.path()).error().key,
              RelocateError::sourceMissingKey);
    const auto unknown = Platform::Uuid::random();
    EXPECT_EQ(project.copyAudioSourceIntoProject(unknown, folder.path()).error().key,
              RelocateError::notFoundKey);
    EXPECT_EQ(project.renameAudioSource(unknown, "x").error().key, RelocateError::notFoundKey);

    const auto source = project.addAudioSource(elsewhere.write("a.wav", "sound"));
    // The destination folder does not exist, so the copy itself fails, and the source must keep
    // pointing at its original file.
    const auto unwritable = elsewhere / "no-such-folder";
    EXPECT_FALSE(project.copyAudioSourceIntoProject(source.id, unwritable).ok());
    EXPECT_EQ(project.audioSources()[0].path, (elsewhere / "a.wav").string());
}

TEST_F(MediaReferencesTest, CopyingAnAudioSourceKeepsItsIdentity) {
    const auto source = project.addAudioSource(elsewhere.write("a.wav", "sound"));
    auto copy = project.copyAudioSourceIntoProject(source.id, folder.path());
    ASSERT_TRUE(copy.ok());
    const auto& copied = project.audioSources()[0];
    // Only the path changes. The id has to stay, since the active source is named by it.
    EXPECT_EQ(copied.path, (folder / "a.wav").string());
    EXPECT_EQ(copied.name, "a");
    EXPECT_EQ(copied.id, source.id);
}

TEST_F(MediaReferencesTest, RenamesKeepTheExtension) {
    // The project puts the extension back unless the new name already ends with it, and the
    // comparison minds case: Interview.MOV does not end with .mov and becomes Interview.MOV.mov.
    const std::pair<const char*, const char*> cases[] = {{"Interview", "Interview.mov"},
                                                         {"Interview.mov", "Interview.mov"},
                                                         {"Interview.MOV", "Interview.MOV.mov"}};
    for (const auto& [name, expected] : cases) {
        const auto file = media("clip.mov");
        project.setVideoURL(file);
        auto renamed = project.renamePrimaryMedia(name);
        ASSERT_TRUE(renamed.ok()) << name;
        EXPECT_EQ(renamed.value(), folder / expected);
        EXPECT_EQ(project.videoURL(), folder / expected);
        EXPECT_FALSE(std::filesystem::exists(file));
        // The first two cases end at the same name, so a file left here would make the second one
        // clash.
        std::filesystem::remove(folder / expected);
    }
}

TEST_F(MediaReferencesTest, RenamingAnAudioSourceSetsItsName) {
    const auto source = project.addAudioSource(media("take.wav"));
    auto renamed = project.renameAudioSource(source.id, "take 2.final");
    ASSERT_TRUE(renamed.ok());
    // The file gets the whole new name plus its extension, while the source's name loses its last
    // dotted part: take 2.final gives take 2.
    EXPECT_EQ(renamed.value(), folder / "take 2.final.wav");
    EXPECT_EQ(project.audioSources()[0].name, "take 2");
    EXPECT_EQ(project.audioSources()[0].path, (folder / "take 2.final.wav").string());
}

TEST_F(MediaReferencesTest, RenamesNeverReplaceAFileOrLeaveTheFolder) {
    const auto file = media("clip.mov", "mine");
    media("other.mov", "theirs");
    project.setVideoURL(file);
    auto clash = project.renamePrimaryMedia("other");
    ASSERT_FALSE(clash.ok());
    EXPECT_EQ(clash.error().key, RelocateError::alreadyExistsKey);
    EXPECT_EQ(clash.error().arguments, std::vector<std::string>{"other.mov"});
    EXPECT_EQ(TestSupport::readFile(folder / "other.mov"), "theirs");
    EXPECT_EQ(project.videoURL(), file);

    // Refused are the empty name, the two dot names, both kinds of slash, and control characters.
    // The length given for the name with a NUL keeps the constructor from stopping at it.
    const std::string names[] = {"", ".", "..", "../up", "a/b", std::string("a\0b", 3), "a\\b", "tab\there"};
    for (const auto& name : names) {
        auto refused = project.renamePrimaryMedia(name);
        ASSERT_FALSE(refused.ok()) << name;
        EXPECT_EQ(refused.error().key, RelocateError::invalidNameKey);
    }
    EXPECT_EQ(TestSupport::readFile(file), "mine");
    // The destination exists, but it is the very file being renamed, so this is no clash.
    EXPECT_TRUE(project.renamePrimaryMedia("clip").ok()); // onto itself
}

TEST(MediaFileSystemTest, CopyLeavesNothingBehindWhenTheNameIsTaken) {
    TestSupport::TempDir folder;
    const auto source = folder.write("a", "one");
    const auto taken = folder.write("b", "two");
    auto copied = MediaFileSystem::copyWithoutReplacing(source, taken);
    ASSERT_FALSE(copied.ok());
    EXPECT_EQ(TestSupport::readFile(taken), "two");
    // Two files before and two after: the refused copy left no partial file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
    EXPECT_TRUE(MediaFileSystem::sameContents(source, source));
    EXPECT_FALSE(MediaFileSystem::sameContents(source, taken));
}

TEST_F(MediaReferencesTest, AMoveOrCopyIsAdoptedOnlyWhileTheProjectStillRefersToItsFile) {
    project.setVideoURL(elsewhere.write("clip.mov", "picture"));
    // The steps are separate: the plan fixes source and destination, perform does the disk work,
    // adoptRelocation updates the project. When the video is replaced in between, adoption is
    // refused and the newer choice stands.
    const auto plan = project.planPrimaryCopy(folder.path());
    ASSERT_TRUE(plan.ok());
    ASSERT_TRUE(plan->perform().ok());
    project.setVideoURL(elsewhere.write("other.mov", "other")); // replaced meanwhile
    const auto adopted = project.adoptRelocation(plan.value());
    ASSERT_FALSE(adopted.ok());
    EXPECT_EQ(adopted.error().key, RelocateError::mediaChangedKey);
    EXPECT_EQ(project.videoURL(), elsewhere / "other.mov");

    const auto source = project.addAudioSource(elsewhere.write("a.wav", "sound"));
    const auto rename = project.planSourceRename(source.id, "b");
    ASSERT_TRUE(rename.ok());
    // The plan carries its own paths, so the rename on disk still succeeds with the source gone
    // from the project; only adoption notices and refuses.
    project.removeAudioSource(source.id);
    ASSERT_TRUE(rename->perform().ok());
    EXPECT_EQ(project.adoptRelocation(rename.value()).error().key, RelocateError::mediaChangedKey);
}

TEST_F(MediaReferencesTest, StoredPathsAreTakenOnceDotsAreWorkedOut) {
    // From the project folder /P/x, the path ../up/a.wav climbs to /P and gives /P/up/a.wav.
    EXPECT_EQ(SubtitleProject::absoluteMediaPath("../up/a.wav", Path("/P/x/film.shotmark")), "/P/up/a.wav");
    EXPECT_EQ(SubtitleProject::absoluteMediaPath("/P/./x/../a.wav", std::nullopt), "/P/a.wav");
    // As text this begins with the project folder, but once the dots are worked out it lies beside
    // it.
    EXPECT_FALSE(project.pathInProject(folder / ".." / "a.wav"));
    EXPECT_TRUE(project.pathInProject(folder / "sub" / ".." / "a.wav"));
}
