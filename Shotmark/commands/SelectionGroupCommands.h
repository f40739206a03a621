#pragma once

#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/document/SharedEntries.h"
#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/windowmodel/SubtitleSelection.h"

#include <optional>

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

    // The last merge question's answer and what it was asked of: the list and the menus ask it at
    // every refresh, and a change of neither the selection nor the list's order leaves it true.
    struct MergeAnswer {
        SubtitleSelection selection;
        SharedEntries entries;
        bool canMerge = false;
    };

    CommandContext& context_;
    mutable std::optional<MergeAnswer> lastMergeAnswer_;
};

} // namespace Shotmark
