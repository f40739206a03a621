#pragma once

#include "Platform/Uuid.h"

#include <map>
#include <optional>
#include <string>

namespace Shotmark {

// What the project media panel remembers while it is open; it starts empty each time it opens.
struct ProjectFilesState {
    // The formatted length of the primary file.
    std::optional<std::string> primaryDuration;
    // The formatted length of each audio source's file, by source id.
    std::map<Platform::Uuid, std::string> sourceDurations;
    bool renamingPrimary = false;
    std::optional<Platform::Uuid> renamingSourceID;
    // The text of whichever rename editor is open; the two editors share it.
    std::string renameText;

    bool operator==(const ProjectFilesState&) const = default;
};

} // namespace Shotmark
