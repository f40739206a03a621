#pragma once

#include "Platform/Uuid.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Shotmark {

// What the project media operations ask of their window. Titles arrive localised.
struct ProjectMediaPorts {
    enum class NoteKind { info, warning, progress };
    using NoteId = std::uint64_t;

    // A note with a title only; a progress note carries the action that stops its work and stays
    // until dismissed by the id returned.
    std::function<NoteId(const std::string& title, NoteKind kind, std::function<void()> stop)> post;
    std::function<void(NoteId id)> dismiss;
    // The window plays this audio source (none: the video's own sound), loading its file anew.
    std::function<void(const std::optional<Platform::Uuid>& id)> switchAudio;
    // A rename or copy of the primary file ended, done or not: the player shows the file the project
    // names.
    std::function<void()> followPrimaryMedia;
    // The project now refers to other files: the document has changed and is saved with them.
    std::function<void()> documentChanged;
    // The folder to gather the media in, starting in `start`; none when the user cancels.
    std::function<std::optional<std::filesystem::path>(const std::filesystem::path& start)> chooseFolder;
};

} // namespace Shotmark
