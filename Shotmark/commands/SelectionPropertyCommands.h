#pragma once

#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/document/CodableColor.h"
#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/document/SubtitleEntryKind.h"

#include <functional>
#include <optional>
#include <string>

namespace Shotmark {

// Sets one property on every selected subtitle at once (speaker, colour, kind, and the keyboard's
// alignment and position edits), each as one undo step. An edit that changes no subtitle registers
// nothing, so Undo never has an empty step. Subtitles that are not selected are never written; the
// selection stays.
class SelectionPropertyCommands {
public:
    explicit SelectionPropertyCommands(CommandContext& context) : context_(context) {}

    // Applies `change` to every selected subtitle in list order as one undo step named `undoKey`;
    // false when no subtitle changed.
    bool editSelection(const std::string& undoKey, const std::function<void(SubtitleEntry&)>& change);
    // The empty string removes the speaker.
    void setSpeakerOnSelection(const std::string& speaker);
    // A colour is also remembered for the upper-cased speaker of each subtitle that has one; none
    // removes the override and leaves the remembered colours alone.
    void setColorOnSelection(const std::optional<CodableColor>& color);
    void setKindOnSelection(SubtitleEntryKind kind);

private:
    CommandContext& context_;
};

} // namespace Shotmark
