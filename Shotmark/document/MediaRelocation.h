#pragma once

#include "Shotmark/document/MediaFileSystem.h"

#include "Platform/Error.h"
#include "Platform/Result.h"
#include "Platform/Uuid.h"

#include <filesystem>
#include <optional>
#include <stop_token>

namespace Shotmark {

// One planned rename or copy of a project's media file. The project plans it and adopts its result
// on the main thread; performing it touches only the file system, so it may run on a worker.
struct MediaRelocation {
    using Path = std::filesystem::path;
    enum class Kind { rename, copy };

    Kind kind = Kind::copy;
    // The audio source whose file moves; none for the primary media.
    std::optional<Platform::Uuid> sourceID;
    Path from;
    Path to;

    // A rename onto the file itself leaves it alone. A copy onto a file with the same bytes uses that
    // file; onto a file with other bytes it fails with "error.alreadyExists %@".
    Platform::Result<void, Platform::Error> perform(const MediaFileSystem::Progress& progress = {},
                                                    std::stop_token stop = {}) const;

    bool operator==(const MediaRelocation&) const = default;
};

} // namespace Shotmark
