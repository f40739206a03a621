#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <cstdint>
#include <string>

namespace Shotmark {

// The card's own edits of its subtitle, as plain functions: the card applies each as one undo step.
class EntryEdits {
public:
    // Dialogue on: each non-empty first or second line starts with "- " (a leading em or en dash is
    // replaced, blanks trimmed); off: a leading "- " is removed and an empty second line dropped.
    static void toggleDialogue(SubtitleEntry& entry);
    // Low band (0, 12 and more) to the top row; high band (1 to 11) to the default bottom.
    static void toggleTopPosition(SubtitleEntry& entry);
    // One row of the 23-row grid up or down; the default placement goes to the bottom row.
    static std::uint8_t positionAbove(std::uint8_t position);
    static std::uint8_t positionBelow(std::uint8_t position);
    static void swapLines(SubtitleEntry& entry);

    static bool isTopZone(std::uint8_t position) { return position >= 1 && position <= 11; }

    // The undo names of the card's toggles: literal French texts, as the Edit menu shows them.
    static constexpr const char* italicActionName = "Italique";
    static constexpr const char* dialogueActionName = "Dialogue";
    static constexpr const char* cascadeLockActionName = "Verrouiller";
    static constexpr const char* swapLinesActionName = "Permuter L1/L2";
};

} // namespace Shotmark
