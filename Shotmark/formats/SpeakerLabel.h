#pragma once

#include <optional>
#include <string_view>

namespace Shotmark {

// The label that may open a line of subtitle text: an upper-case name (A-Z, À-Ü, then also blanks,
// points, apostrophes and hyphens), white space, a colon, white space and the spoken text up to the
// end of the line. Read in one pass, whatever the line holds.
struct SpeakerLabel {
    // The name as written, with the blanks that follow it.
    std::string_view name;
    std::string_view spoken;

    static std::optional<SpeakerLabel> find(std::string_view line);
};

} // namespace Shotmark
