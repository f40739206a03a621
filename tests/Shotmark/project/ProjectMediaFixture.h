/*
 * Gives tests a project saved in a temporary folder, with real media commands and, on request, a
 * files panel working on it. What the commands and the panel ask of a window goes through ports
 * and callbacks that append to plain vectors, which a test then compares. Workers finish on a
 * queue that the test thread drains itself, so a test starts a command, settles, and only then
 * looks at the project, the records and the disk. A separate guard makes a folder refuse changes,
 * for tests of failing writes.
 */
#pragma once

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/project/ProjectFilesController.h"
#include "Shotmark/project/ProjectMediaCommands.h"

#include "Platform/Localizer.h"
#include "Platform/MainQueue.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Shotmark::Testing {

// The empty braces become a default directory_iterator, which is the end mark. Only direct entries
// count: a subfolder adds one, whatever it holds. A folder that cannot be opened throws.
inline std::size_t entriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// A project saved in a temporary folder, its media commands and a panel controller, with the notes,
// audio switches and reveals they ask of their window recorded. Texts stand for their keys.
class ProjectMediaFixture : public ::testing::Test {
public:
    using Path = std::filesystem::path;
    struct Note {
        std::string title;
        ProjectMediaPorts::NoteKind kind;
        bool operator==(const Note&) const = default;
    };

    // Both folders are declared before the objects that work in them, so they are destroyed after
    // them.
    TestSupport::TempDir folder;
    TestSupport::TempDir elsewhere;
    SubtitleProject project;
    std::vector<Note> notes;
    // Filled by the commands' port and by the panel's callback alike, but only the port also
    // changes the project's active source.
    std::vector<std::optional<Platform::Uuid>> switches;
    std::vector<std::optional<std::string>> comparisons;
    std::vector<Path> revealed;
    int documentChanges = 0;
    // The folder dialog's answers in turn (none left: cancelled) and where each dialog started.
    std::deque<std::optional<Path>> folderAnswers;
    std::vector<Path> folderStarts;
    // Declared after the project and the vectors, because its ports write to them through the
    // captured fixture and must be gone first.
    std::unique_ptr<ProjectMediaCommands> media;
    std::unique_ptr<ProjectFilesController> panel;
    double playerDuration = 0;
    std::vector<FramewrightCore::EmbeddedAudioTrack> playerTracks;

    // With no dispatcher set and this thread marked as the main one, queued blocks wait until the
    // test drains the queue. The project gets its file before the commands are built on it.
    ProjectMediaFixture() {
        Platform::Localizer::setLookup({});
        Platform::MainQueue::setDispatcher({});
        Platform::MainQueue::markMainThread();
        project.setProjectFileURL(folder / "film.shotmark");
        ProjectMediaPorts ports;
        ports.post = [this](const std::string& title, ProjectMediaPorts::NoteKind kind,
                            std::function<void()>) {
            // Progress notes are left out of the record. An id is the number of notes recorded so
            // far, so a progress note after one warning also gets 1; the dismiss port ignores ids.
            if (kind != ProjectMediaPorts::NoteKind::progress) notes.push_back({title, kind});
            return ProjectMediaPorts::NoteId(notes.size());
        };
        ports.dismiss = [](ProjectMediaPorts::NoteId) {};
        ports.switchAudio = [this](const std::optional<Platform::Uuid>& id) {
            switches.push_back(id);
            project.setActiveAudioSourceID(id);
        };
        ports.documentChanged = [this] { ++documentChanges; };
        // A queued empty optional is a cancelled dialog in the middle of a sequence, whereas an
        // exhausted queue cancels the remaining ones. The start folder is recorded in both cases.
        ports.chooseFolder = [this](const Path& start) -> std::optional<Path> {
            folderStarts.push_back(start);
            if (folderAnswers.empty()) return std::nullopt;
            auto answer = folderAnswers.front();
            folderAnswers.pop_front();
            return answer;
        };
        media = std::make_unique<ProjectMediaCommands>(project, std::move(ports));
    }

    // A second call replaces the panel, and the reference returned earlier then dangles. The
    // player functions read the members when called, so a test may change the duration or the
    // tracks after opening.
    ProjectFilesController& openPanel() {
        panel = std::make_unique<ProjectFilesController>(
            project, *media,
            ProjectFilesController::Player{[this] { return playerDuration; },
                                           [this] { return playerTracks; }},
            ProjectFilesController::Callbacks{
                .replaceMainSource = {},
                .switchAudio = [this](const std::optional<Platform::Uuid>& id) { switches.push_back(id); },
                .removeAudio = {},
                .openAudioFile = {},
                .comparisonChanged =
                    [this](const std::optional<std::string>& id) { comparisons.push_back(id); },
                .switchEmbeddedTrack = {},
                .reveal = [this](const Path& file) { revealed.push_back(file); }});
        return *panel;
    }

    // Runs what the workers hand back until no transfer is left.
    void settle() {
        // ASSERT_TRUE leaves only this function when the wait runs out: the test is marked as
        // failed but its next lines still run.
        ASSERT_TRUE(Platform::MainQueue::drainUntil([this] { return !media->transfers().isBusy(); }, 30));
        // Runs the blocks still queued once the last transfer has ended.
        Platform::MainQueue::drain();
    }

    Note warning(const std::string& title) const { return {title, ProjectMediaPorts::NoteKind::warning}; }
    Note info(const std::string& title) const { return {title, ProjectMediaPorts::NoteKind::info}; }
};

// A folder nobody may change for as long as it lives; as root, whom permissions do not stop, the
// folder is made immutable instead.
class ReadOnlyFolder {
public:
    // Mode 0555 stops entries from being added, renamed or removed; a file already inside can
    // still be rewritten if its own mode allows it.
    explicit ReadOnlyFolder(const std::filesystem::path& path) : path_(path) {
        ::chmod(path_.c_str(), 0555);
        if (::geteuid() == 0) immutable_ = setImmutable(true);
    }
    // The flag has to go first, since an immutable folder refuses chmod too. Declare the guard
    // after the temporary folder, so that it is lifted before the folder is deleted.
    ~ReadOnlyFolder() {
        if (immutable_) setImmutable(false);
        ::chmod(path_.c_str(), 0755);
    }
    // False when the folder could not be made read-only here.
    bool holds() const { return ::geteuid() != 0 || immutable_; }

private:
    bool setImmutable(bool on) const {
        const int descriptor = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY);
        if (descriptor < 0) return false;
        int flags = 0;
        // The flags are read first so that only the immutable bit changes. If reading fails, for
        // example on a file system without such flags, nothing is written and the result is false.
        bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(descriptor);
        return done;
    }

    std::filesystem::path path_;
    // Set only when this object made the folder immutable, so the destructor does not touch the
    // flag otherwise.
    bool immutable_ = false;
};

} // namespace Shotmark::Testing
