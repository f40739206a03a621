#pragma once

#include "Shotmark/document/ProjectFileWeight.h"

#include "Platform/Uuid.h"

#include <cstddef>
#include <optional>
#include <set>
#include <string>

namespace Shotmark {

// One paste as the user asked for it: the clipboard and the window as they were at that moment, so
// that the paste can be worked out later and elsewhere.
struct PasteRequest {
    enum class Kind {
        // New subtitles from the program's own data, at the playhead.
        subtitles,
        // Lines written into the selected subtitles, the extra ones as new subtitles after them.
        text,
    };

    Kind kind = Kind::subtitles;
    // The bytes under the program's own clipboard type.
    std::optional<std::string> copiedData;
    // The plain text; read only for a text paste.
    std::optional<std::string> text;
    double playhead = 0;
    // The profile's minimum gap and minimum duration in seconds.
    double gap = 0;
    double minimumDuration = 0;
    std::set<Platform::Uuid> selection;
    // What the project's file holds beside the list, which the pasted list must fit next to.
    ProjectFileWeight besideList;

    // How many bytes the paste has to read.
    std::size_t size() const { return (copiedData ? copiedData->size() : 0) + (text ? text->size() : 0); }
};

} // namespace Shotmark
