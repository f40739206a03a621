#pragma once

#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/document/SubtitleEntry.h"

namespace Shotmark {

// Commands on the selected subtitles as a group: merge a gap-free run, and switch italics or the
// dialogue form on or off for all of them.
class SelectionGroupCommands {
public:
    explicit SelectionGroupCommands(CommandContext& context) : context_(context) {}

    // Two or more selected subtitles that follow each other in the list without a gap.
    bool canMergeSelection() const;
    // Folds the whole run into its first subtitle in one step; that subtitle stays selected and its
    // first line takes the focus.
    void mergeSelectedSubtitles();
    void toggleItalicOnSelection();
    void toggleDialogOnSelection();

private:
    void toggle(bool SubtitleEntry::*flag, const std::string& undoKey);

    CommandContext& context_;
};

} // namespace Shotmark
