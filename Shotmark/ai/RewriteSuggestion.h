#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include "Platform/Uuid.h"

#include <string>

namespace Shotmark {

// A proposed new wording of one subtitle, identified by that subtitle's id.
struct RewriteSuggestion {
    Platform::Uuid id;
    SubtitleEntry original; // the subtitle as it was sent
    std::string line1;
    std::string line2; // empty for a one-line proposal
    bool accepted = false;

    bool operator==(const RewriteSuggestion&) const = default;
};

} // namespace Shotmark
