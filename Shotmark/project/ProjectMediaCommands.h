#pragma once

#include "Shotmark/document/MediaRelocation.h"
#include "Shotmark/project/MediaConsolidation.h"
#include "Shotmark/project/MediaTransferQueue.h"
#include "Shotmark/project/ProjectMediaPorts.h"

#include "Platform/Error.h"
#include "Platform/Result.h"
#include "Platform/Uuid.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Shotmark {

class SubtitleProject;

// The renames and copies of a project's media files that the project media panel asks for. The file
// work runs on the window's transfer queue; the project follows once it succeeded, and every outcome
// is one note (nothing for a transfer the user stopped). They belong to the window, so a copy goes
// on when the panel closes. Main thread only.
class ProjectMediaCommands {
public:
    using Path = std::filesystem::path;

    ProjectMediaCommands(SubtitleProject& project, ProjectMediaPorts ports);

    // `name` is the new name as typed, trimmed; the file keeps its folder and extension.
    void renamePrimary(const std::string& name);
    void copyPrimaryInto(const Path& folder);
    // A source that plays when its file has moved or been copied plays again from the new place.
    void renameSource(const Platform::Uuid& id, const std::string& name);
    void copySourceInto(const Platform::Uuid& id, const Path& folder);

    // Gathers every media file outside the project next to it, in a folder the user chooses.
    MediaConsolidation& consolidation() { return consolidation_; }
    MediaTransferQueue& transfers() { return transfers_; }

    using Adopted = Platform::Result<Path, Platform::Error>;
    // Told of the file the project now refers to, or of what stopped the rename or copy.
    using Done = std::function<void(const Adopted& result)>;
    // Copies the primary file (no id) or an audio source's file into the folder and points the project
    // at the copy, telling `done` and posting nothing.
    void copyInto(const std::optional<Platform::Uuid>& sourceID, const Path& folder, Done done);
    // "notification.error " with the error; nothing for a transfer the user stopped.
    void reportFailure(const Platform::Error& error);

private:
    using Planned = Platform::Result<MediaRelocation, Platform::Error>;

    // The rename's own note for a taken name, else "notification.error " with the error.
    void reportRenameFailure(const Platform::Error& error);
    void info(const std::string& title);
    void relocate(const Planned& plan, Done done);
    void replayIfActive(const Platform::Uuid& id);
    void followPrimary();

    SubtitleProject& project_;
    ProjectMediaPorts ports_;
    MediaTransferQueue transfers_{ports_};
    MediaConsolidation consolidation_{project_, *this, ports_};
};

} // namespace Shotmark
