#pragma once

#include "Platform/Uuid.h"

#include <functional>
#include <string>

namespace Shotmark {

class SubtitleProject;
class UndoCoordinator;

// What the snapshots popover does with the project's snapshots. Main thread only.
class SnapshotCommands {
public:
    // Posts a note of kind info with a title only, already localised.
    using Inform = std::function<void(const std::string& title)>;

    SnapshotCommands(SubtitleProject& project, UndoCoordinator& undo, Inform inform);

    void createManualSnapshot();
    // The name as typed; a blank one keeps the name there was.
    void rename(const Platform::Uuid& id, const std::string& name);
    void remove(const Platform::Uuid& id);
    // Keeps the subtitles and cuts of now in a safety snapshot (which never pushes out the one being
    // restored), then gives the snapshot's subtitles and cut points back as one undo step. When the
    // project's file could not hold the safety snapshot, nothing changes and the user is told.
    void restore(const Platform::Uuid& id);

private:
    SubtitleProject& project_;
    UndoCoordinator& undo_;
    Inform inform_;
};

} // namespace Shotmark
