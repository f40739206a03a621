#pragma once

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/norms/ATAAValidation.h"

#include <cstdint>
#include <optional>

namespace Shotmark {

struct CommandContext;

// What the toolbar's badge shows of a single selected subtitle: its issues as the window knows
// them, the most serious of them and the tone of its frame.
class SelectionBadgeModel {
public:
    enum class Tone { neutral, error, warning, info };

    // No issues while the norms are off; else the window's cached result, or a check made now
    // against the subtitle's neighbours, the profile, the cuts and the media length.
    static ATAAValidation validationOf(const CommandContext& context, const SubtitleEntry& entry);
    // The first error, else the first warning, else the first issue.
    static std::optional<ATAAIssue> topIssue(const ATAAValidation& validation);
    static Tone tone(const ATAAValidation& validation);
};

} // namespace Shotmark
