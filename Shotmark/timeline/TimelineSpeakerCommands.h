#pragma once

#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/document/CodableColor.h"
#include "Shotmark/document/SubtitleEntry.h"

#include <functional>
#include <optional>
#include <string>

namespace Shotmark {

// The timeline toolbar's speaker, colour, kind and alignment of the selected subtitles. Each is one
// undo step over the subtitle list; a colour given to a speaker is remembered for that speaker in
// the same step.
class TimelineSpeakerCommands {
public:
    explicit TimelineSpeakerCommands(CommandContext& context) : context_(context) {}

    // A speaker with a remembered colour brings it along.
    void setSpeakerOnSelection(const std::string& speaker);
    // None clears the subtitles' colour and leaves the remembered one alone.
    void setColorOnSelection(const std::optional<CodableColor>& color);
    void setKindOnSelection(SubtitleEntryKind kind);
    void setAlignmentOnSelection(SubtitleHAlignment alignment);

private:
    void changeSelected(const std::string& undoKey, const std::function<void(SubtitleEntry&)>& change);

    CommandContext& context_;
};

} // namespace Shotmark
