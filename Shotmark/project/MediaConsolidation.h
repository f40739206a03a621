#pragma once

#include "Shotmark/analysis/ResultGate.h"
#include "Shotmark/project/ProjectMediaPorts.h"

#include "Platform/Error.h"
#include "Platform/Signal.h"
#include "Platform/Uuid.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Shotmark {

class ProjectMediaCommands;
class SubtitleProject;

// Copies every media file that lies outside a saved project into a folder the user chooses, one after
// another on the media commands' worker, and points the project at the copies: the primary file when
// it is not in the project folder, then each audio source stored by an absolute path outside the chosen
// folder, in list order. Each failure is one note, the run one closing note. Main thread only.
class MediaConsolidation {
public:
    using Path = std::filesystem::path;

    MediaConsolidation(SubtitleProject& project, ProjectMediaCommands& media, const ProjectMediaPorts& ports);
    MediaConsolidation(const MediaConsolidation&) = delete;
    MediaConsolidation& operator=(const MediaConsolidation&) = delete;

    // Asks for the folder, starting in the project folder, and starts copying; returns before the
    // copies end. Does nothing for a project never saved, while a run is under way, or when the user
    // cancels the choice.
    void start();
    // The same once the current event is over, so that the control that asked is left before the
    // folder dialog opens (a popover holding it may close meanwhile).
    void startSoon();
    bool isRunning() const { return run_.has_value(); }
    // When a run starts and when it ends.
    Platform::Signal<>& changed() { return changed_; }

    // The files a run into `folder` copies: none for the primary file, else an audio source's id.
    std::vector<std::optional<Platform::Uuid>> filesToCopy(const Path& folder) const;

private:
    struct Run {
        Path folder;
        std::vector<std::optional<Platform::Uuid>> files;
        std::size_t next = 0;
        std::int64_t copied = 0;
        bool activeSourceCopied = false;
        bool stopped = false;
    };

    void copyNext();
    void copied(bool wasActive);
    void failed(const Platform::Error& error);
    void finish();

    SubtitleProject& project_;
    ProjectMediaCommands& media_;
    const ProjectMediaPorts& ports_;
    std::optional<Run> run_;
    Platform::Signal<> changed_;
    ResultGate soon_;
};

} // namespace Shotmark
