#pragma once

#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/commands/PastedText.h"
#include "Shotmark/document/SubtitleEntry.h"

#include <vector>

namespace Shotmark {

class EditingCommands;

// Copy and paste of subtitles between windows and programs, and the insertion of dragged subtitles.
// Copies never keep the ids of their originals. A paste that would take the project beyond what a
// project file holds is refused whole, with a note.
class ClipboardCommands {
public:
    ClipboardCommands(CommandContext& context, EditingCommands& editing)
        : context_(context), editing_(editing) {}

    bool pasteboardHasSubtitles() const;
    bool pasteboardHasPasteableContent() const;

    void copySubtitles();
    void copySubtitlesAsText();
    // Copies the selection, then deletes it (asking first when the delete asks).
    void cutSubtitles();
    // Inserts the copied subtitles at the playhead, keeping the minimum gap before and among them.
    void pasteSubtitles();
    // Writes pasted lines into the selected subtitles; extra pairs become new subtitles after them.
    void pasteText();
    void applyPastedText(const std::vector<LinePair>& pairs);
    // Inserts copies of dragged subtitles: after the target when they come from this list, else at
    // the playhead.
    void insertSubtitles(std::vector<SubtitleEntry> entries, Platform::Uuid target);

private:
    std::vector<SubtitleEntry> selectedEntries() const;
    std::optional<std::vector<SubtitleEntry>> copiedEntries() const;
    void insertBlock(const std::string& undoKey, const std::vector<SubtitleEntry>& block, std::size_t index);
    void appendPairs(std::vector<SubtitleEntry>& entries, std::size_t after,
                     std::vector<LinePair>::const_iterator first,
                     std::vector<LinePair>::const_iterator last) const;
    // How many new subtitles the project can still hold and be saved.
    std::size_t room() const;
    // False, with a note, when `count` new subtitles would not fit.
    bool fits(std::size_t count) const;

    CommandContext& context_;
    EditingCommands& editing_;
};

} // namespace Shotmark
