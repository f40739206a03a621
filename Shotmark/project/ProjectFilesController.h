#pragma once

#include "Shotmark/project/DurationProbe.h"
#include "Shotmark/project/ProjectFilesActions.h"
#include "Shotmark/project/ProjectFilesModel.h"
#include "Shotmark/project/ProjectFilesState.h"

#include "FramewrightCore/EmbeddedAudioTrack.h"
#include "Platform/Signal.h"
#include "Platform/Uuid.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

class ProjectMediaCommands;
class SubtitleProject;

// The project media panel while it is open: its state, the lengths of the files it lists, and what
// its controls do. Anything that changes the player or the loaded media goes to the window through
// the callbacks; renames and copies go to the window's media commands. Main thread only.
class ProjectFilesController {
public:
    using Path = std::filesystem::path;

    // What the window does for the panel.
    struct Callbacks {
        std::function<void()> replaceMainSource;
        std::function<void(const std::optional<Platform::Uuid>& id)> switchAudio;
        std::function<void(const Platform::Uuid& id)> removeAudio;
        std::function<void()> openAudioFile;
        // None, "video" or an audio source's id in its text form.
        std::function<void(const std::optional<std::string>& id)> comparisonChanged;
        std::function<void(int trackID)> switchEmbeddedTrack;
        // Shows the file in the desktop's file manager.
        std::function<void(const Path& file)> reveal;
    };
    // The window's player: the length of its media (0 without) and its embedded audio tracks.
    struct Player {
        std::function<double()> duration;
        std::function<std::vector<FramewrightCore::EmbeddedAudioTrack>()> tracks;
    };

    ProjectFilesController(SubtitleProject& project, ProjectMediaCommands& media, Player player,
                           Callbacks callbacks);
    ProjectFilesController(const ProjectFilesController&) = delete;
    ProjectFilesController& operator=(const ProjectFilesController&) = delete;

    ProjectFilesModel model() const;
    const ProjectFilesState& state() const { return state_; }
    // Every control bound to this controller.
    ProjectFilesActions actions();
    // After every change of anything the panel shows, but the player's.
    Platform::Signal<>& changed() { return changed_; }

    void beginPrimaryRename();
    void commitPrimaryRename();
    void cancelPrimaryRename();
    void setRenameText(const std::string& text);
    void copyPrimaryIntoProject();
    void toggleComparison();
    void beginSourceRename(const Platform::Uuid& id);
    void commitSourceRename(const Platform::Uuid& id);
    void cancelSourceRename();
    void copySourceIntoProject(const Platform::Uuid& id);
    void toggleSourceActive(const Platform::Uuid& id);
    void toggleSourceComparison(const Platform::Uuid& id);

private:
    std::optional<Path> projectFolder() const;
    std::optional<Path> sourceFile(const Platform::Uuid& id) const;
    void projectChanged();
    void loadPrimaryDuration();
    void loadSourceDurations();
    void update(const std::function<void(ProjectFilesState&)>& change);

    SubtitleProject& project_;
    ProjectMediaCommands& media_;
    Player player_;
    Callbacks callbacks_;
    ProjectFilesState state_;
    // The primary file whose length was last asked for.
    std::optional<std::optional<Path>> primaryDurationKey_;
    DurationProbe primaryProbe_;
    std::map<Platform::Uuid, std::unique_ptr<DurationProbe>> sourceProbes_;
    Platform::Signal<> changed_;
    std::vector<Platform::Connection> connections_;
};

} // namespace Shotmark
