#pragma once

#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/commands/SelectionPropertyCommands.h"
#include "Shotmark/document/CodableColor.h"
#include "Shotmark/document/SubtitleEntry.h"

#include <optional>
#include <string>

namespace Shotmark {

// The timeline toolbar's speaker, colour, kind and alignment of the selected subtitles, written through
// the window's selection edits. Unlike the menus' colour command, a colour given to a speaker is
// remembered for that speaker in the same undo step, and a speaker brings its remembered colour.
class TimelineSpeakerCommands {
public:
    TimelineSpeakerCommands(CommandContext& context, SelectionPropertyCommands& selection)
        : context_(context), selection_(selection) {}

    // A speaker with a remembered colour brings it along.
    void setSpeakerOnSelection(const std::string& speaker);
    // None clears the subtitles' colour and leaves the remembered one alone.
    void setColorOnSelection(const std::optional<CodableColor>& color);
    void setKindOnSelection(SubtitleEntryKind kind);
    void setAlignmentOnSelection(SubtitleHAlignment alignment);

private:
    CommandContext& context_;
    SelectionPropertyCommands& selection_;
};

} // namespace Shotmark
