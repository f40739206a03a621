#pragma once

#include "Platform/Uuid.h"

#include <functional>
#include <string>

namespace Shotmark {

// What the project media panel's controls ask for. The panel calls these and changes nothing itself.
struct ProjectFilesActions {
    using Action = std::function<void()>;
    using SourceAction = std::function<void(const Platform::Uuid& id)>;

    // The primary file.
    Action replaceMainSource;
    Action toggleComparison;
    Action revealPrimary;
    Action beginPrimaryRename;
    Action commitPrimaryRename;
    Action cancelPrimaryRename;
    Action copyPrimaryIntoProject;
    // The text of the open rename editor, as typed.
    std::function<void(const std::string& text)> setRenameText;
    // The embedded tracks.
    std::function<void(int trackID)> switchEmbeddedTrack;
    // The audio sources.
    Action openAudioFile;
    SourceAction toggleSourceActive;
    SourceAction toggleSourceComparison;
    SourceAction revealSource;
    SourceAction beginSourceRename;
    SourceAction commitSourceRename;
    Action cancelSourceRename;
    SourceAction removeSource;
    SourceAction copySourceIntoProject;
    // Every outside file into one folder.
    Action consolidateAll;
};

} // namespace Shotmark
