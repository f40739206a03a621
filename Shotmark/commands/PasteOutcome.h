#pragma once

#include "Shotmark/document/IndexedEntries.h"

#include "Platform/Uuid.h"

#include <optional>
#include <set>

namespace Shotmark {

// What a paste makes of the subtitle list it was worked out on.
struct PasteOutcome {
    enum class Status {
        // Nothing to paste, or nowhere to paste it.
        nothing,
        // More than a project file holds, in subtitles or in bytes: refused whole.
        tooLarge,
        pasted,
    };

    Status status = Status::nothing;
    // The whole list after the paste, sorted, numbered and indexed where the paste was worked out.
    IndexedEntries entries;
    // The selection after the paste, when the paste chooses one.
    std::optional<std::set<Platform::Uuid>> selection;
};

} // namespace Shotmark
