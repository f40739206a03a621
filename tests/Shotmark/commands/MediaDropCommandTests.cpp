#include "tests/Shotmark/commands/CommandFixture.h"

#include "Shotmark/document/ProjectSaver.h"

#include "Platform/MainQueue.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>

namespace Shotmark::Testing {
namespace {

// Dropped bytes as a drag hands them over, counting how often they are asked for.
DroppedItem carrying(std::string type, std::string bytes, int* reads = nullptr) {
    struct Held {
        std::string text;
        std::string_view bytes;
    };
    auto held = std::make_shared<Held>();
    held->text = std::move(bytes);
    held->bytes = held->text;
    return DroppedItem{std::nullopt, std::move(type), [held, reads] {
                           if (reads) ++*reads;
                           return DroppedBytes(held, &held->bytes);
                       }};
}

// Copies go to a temporary folder of the test's own, through $TMPDIR.
class MediaDropTest : public CommandFixture {
protected:
    const std::filesystem::path temporary = folder / "tmp";

    MediaDropTest() {
        std::filesystem::create_directory(temporary);
        if (const char* former = std::getenv("TMPDIR")) formerTemporary_ = former;
        pointTemporaryAt(temporary);
    }
    ~MediaDropTest() override {
        if (formerTemporary_)
            ::setenv("TMPDIR", formerTemporary_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

    static void pointTemporaryAt(const std::filesystem::path& path) { ::setenv("TMPDIR", path.c_str(), 1); }

    std::filesystem::path touch(const std::string& name) {
        const auto file = folder / name;
        std::ofstream(file) << "media";
        return file;
    }
    std::set<std::filesystem::path> temporaryFiles() const {
        std::set<std::filesystem::path> files;
        for (const auto& item : std::filesystem::directory_iterator(temporary))
            files.insert(item.path());
        return files;
    }
    // Drops bytes on a window and waits until its project takes the copy.
    static std::filesystem::path dropCopy(WindowCommands& window, SubtitleProject& into,
                                          const std::string& bytes) {
        const auto before = into.videoURL();
        EXPECT_TRUE(window.drop.handleDrop({carrying("video/mp4", bytes)}));
        EXPECT_TRUE(Platform::MainQueue::drainUntil([&] { return into.videoURL() != before; }, 20.0));
        return into.videoURL().value_or(std::filesystem::path());
    }

private:
    std::optional<std::string> formerTemporary_;
};

TEST_F(MediaDropTest, ADropLoadsTheFirstLocalFileAndRefusesTheRest) {
    const auto video = touch("dropped.mp4");
    EXPECT_FALSE(commands.drop.handleDrop({}));
    EXPECT_FALSE(commands.drop.handleDrop({{std::nullopt}}));
    EXPECT_EQ(notifier.last()->title, "error.dropFailed");
    EXPECT_FALSE(project.videoURL());

    // The same media's bytes beside a usable local file are never fetched: they may be large.
    int reads = 0;
    EXPECT_TRUE(commands.drop.handleDrop(
        {{std::nullopt}, {video}, {touch("other.mp4")}, carrying("video/mp4", "movie", &reads)}));
    EXPECT_EQ(project.videoURL(), video);
    EXPECT_EQ(player.videoURL, video);
    EXPECT_EQ(reads, 0);

    EXPECT_TRUE(commands.drop.handleDrop({{touch("voice.wav")}}));
    EXPECT_EQ(project.audioOnlyURL(), folder / "voice.wav");

    // A folder is no file to load: the bytes beside it are.
    EXPECT_TRUE(commands.drop.handleDrop({{temporary}, carrying("video/mp4", "movie", &reads)}));
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(Platform::MainQueue::drainUntil([&] { return project.videoURL().has_value(); }, 20.0));
}

TEST_F(MediaDropTest, DroppedMediaBytesAreCopiedIntoTheTemporaryFolderUnderANameOfOurOwnAndLoaded) {
    const auto video = dropCopy(commands, project, "movie bytes");
    EXPECT_EQ(video.parent_path(), temporary);
    EXPECT_EQ(video.extension(), ".mp4");
    EXPECT_EQ(TestSupport::readFile(video), "movie bytes");
    EXPECT_EQ(player.videoURL, video);

    EXPECT_TRUE(commands.drop.handleDrop({carrying("Audio/MPEG; rate=44100", "sound")}));
    ASSERT_TRUE(Platform::MainQueue::drainUntil([&] { return project.audioOnlyURL().has_value(); }, 20.0));
    EXPECT_EQ(project.audioOnlyURL()->extension(), ".mp3");

    // Types we cannot name a copy after, and empty bytes, are refused like a web address.
    for (const DroppedItem& item :
         {carrying("video/../../evil", "x"), carrying("text/html", "<p>"), carrying("video/mp4", "")}) {
        notifier.notes.clear();
        EXPECT_FALSE(commands.drop.handleDrop({item}));
        ASSERT_TRUE(notifier.last());
        EXPECT_EQ(notifier.last()->title, "error.dropFailed");
        EXPECT_EQ(notifier.last()->message, "error.dropNotLocalFile");
    }
}

// A copy goes once the media that replaced it is loaded; files we did not write stay, even under a
// name like ours.
TEST_F(MediaDropTest, ACopyThatNoWindowUsesIsRemovedAndNothingElseIs) {
    const auto lookalike = temporary / "shotmark-drop-0.mp4";
    std::ofstream(lookalike) << "someone else's";
    EXPECT_TRUE(commands.drop.handleDrop({{lookalike}}));

    std::filesystem::path last;
    for (const std::string bytes : {"first", "second", "third"})
        last = dropCopy(commands, project, bytes);
    EXPECT_EQ(temporaryFiles(), (std::set<std::filesystem::path>{lookalike, last}));

    // An audio file in its place lets the video copy go too.
    EXPECT_TRUE(commands.drop.handleDrop({{touch("voice.wav")}}));
    EXPECT_EQ(temporaryFiles(), std::set<std::filesystem::path>{lookalike});
}

TEST_F(MediaDropTest, ClosingAWindowRemovesItsCopiesButNotAnotherWindowsNorOneASavedProjectRefersTo) {
    const auto mine = dropCopy(commands, project, "mine");

    auto other = makeWindow();
    const auto unsaved = dropCopy(other->commands, other->project, "unsaved");
    other.reset();
    EXPECT_FALSE(std::filesystem::exists(unsaved));
    EXPECT_TRUE(std::filesystem::exists(mine));

    // Saved while referring to the copy: the project file needs it, replaced or closed.
    other = makeWindow();
    const auto saved = dropCopy(other->commands, other->project, "saved");
    ProjectSaver saver;
    ASSERT_TRUE(saver.save(other->project.projectFileRecord(SubtitleStyleProfile::defaultStyle()),
                           folder / "film.shotmark"));
    const auto later = dropCopy(other->commands, other->project, "later");
    EXPECT_TRUE(std::filesystem::exists(saved));
    other.reset();
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_FALSE(std::filesystem::exists(later));

    // A window that closes while its copy is written leaves no copy behind.
    other = makeWindow();
    EXPECT_TRUE(other->commands.drop.handleDrop({carrying("video/mp4", "late")}));
    other.reset();
    Platform::MainQueue::drain();
    EXPECT_EQ(temporaryFiles(), (std::set<std::filesystem::path>{mine, saved}));
}

// A save keeps the copies it refers to once it is written, and holds them while it is on its way; a
// save that failed keeps nothing, so the copy goes with its window.
TEST_F(MediaDropTest, OnlyASaveThatWasWrittenKeepsTheCopiesItRefersTo) {
    const std::filesystem::path failing = folder / "missing" / "film.shotmark";
    const std::filesystem::path writable = folder / "film.shotmark";
    ProjectSaver saver;
    const auto record = [](const OtherWindow& window) {
        return window.project.projectFileRecord(SubtitleStyleProfile::defaultStyle());
    };
    auto other = makeWindow();
    const auto unsaved = dropCopy(other->commands, other->project, "unsaved");
    EXPECT_FALSE(saver.save(record(*other), failing));
    other.reset();
    EXPECT_FALSE(std::filesystem::exists(unsaved));

    for (const auto& target : {failing, writable}) {
        other = makeWindow();
        const auto copy = dropCopy(other->commands, other->project, "saved in the background");
        saver.saveInBackground(record(*other), target, [](const ProjectSaver::Outcome&) {});
        other.reset(); // closed before the save may have ended
        saver.finish();
        EXPECT_EQ(std::filesystem::exists(copy), target == writable) << target;
    }
    Platform::MainQueue::drain();
}

// However the temporary folder is spelled, a copy that another window uses under its resolved path
// (as a file manager or the file dialog gives it) stays while that window uses it, and once it saved.
TEST_F(MediaDropTest, ACopyIsKnownByItsFileWhateverPathItsWindowsUse) {
    std::filesystem::create_directory(temporary / "sub");
    std::filesystem::create_directory_symlink(temporary, folder / "link");
    for (const auto& spelling : {folder / "link", temporary / "sub" / ".."}) {
        pointTemporaryAt(spelling);
        auto writer = makeWindow();
        const auto copy = dropCopy(writer->commands, writer->project, "shared");
        const auto resolved = std::filesystem::canonical(copy);
        ASSERT_NE(copy, resolved);
        auto user = makeWindow();
        EXPECT_TRUE(user->commands.drop.handleDrop({{resolved}}));
        writer.reset();
        EXPECT_TRUE(std::filesystem::exists(resolved)) << spelling;

        ProjectSaver saver;
        ASSERT_TRUE(saver.save(user->project.projectFileRecord(SubtitleStyleProfile::defaultStyle()),
                               folder / "film.shotmark"));
        user.reset();
        EXPECT_TRUE(std::filesystem::exists(resolved)) << spelling;
        EXPECT_FALSE(DropCopyLedger::shared().find(copy)) << "left at exit too";
    }
}

// The note names the file that could not be written and the system's reason; root is no exception.
TEST_F(MediaDropTest, AFailedCopyTellsWhatFailedAndWhyAndLoadsNothing) {
    const auto regularFile = touch("plain.txt");
    struct Case {
        std::filesystem::path folder;
        int reason;
    };
    for (const Case& c : {Case{folder / "missing", ENOENT}, Case{regularFile / "below", ENOTDIR}}) {
        pointTemporaryAt(c.folder);
        notifier.notes.clear();
        EXPECT_TRUE(commands.drop.handleDrop({carrying("video/quicktime", "movie")}));
        ASSERT_TRUE(Platform::MainQueue::drainUntil([&] { return notifier.last() != nullptr; }, 20.0));
        EXPECT_EQ(notifier.last()->title, "error.dropFailed");
        const std::string message = notifier.last()->message.value_or("");
        EXPECT_NE(message.find("error.dropCopyFailed " + c.folder.string() + "/shotmark-drop-"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find(std::strerror(c.reason)), std::string::npos) << message;
        EXPECT_FALSE(project.videoURL());
    }
}

} // namespace
} // namespace Shotmark::Testing
