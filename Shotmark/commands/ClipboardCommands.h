#pragma once

#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/commands/PasteOutcome.h"
#include "Shotmark/commands/PasteRequest.h"
#include "Shotmark/commands/PasteWorker.h"
#include "Shotmark/document/SubtitleEntry.h"

#include <cstddef>
#include <vector>

namespace Shotmark {

class EditingCommands;

// Copy and paste of subtitles between windows and programs, and the insertion of dragged subtitles.
// Copies never keep the ids of their originals. A paste that would take the project beyond what a
// project file holds is refused whole, with a note. A large paste is worked out on a worker and lands
// as one step when done, so the window never waits for it; a small one lands at once, so that the
// next key already acts on it.
class ClipboardCommands {
public:
    // Clipboards larger than this are pasted on a worker.
    static constexpr std::size_t largePasteBytes = std::size_t(256) << 10;

    ClipboardCommands(CommandContext& context, EditingCommands& editing)
        : context_(context), editing_(editing),
          worker_(context.project, [this](PasteRequest::Kind kind, PasteOutcome outcome) {
              apply(undoKey(kind), std::move(outcome));
          }) {}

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
    // Inserts copies of dragged subtitles: after the target when they come from this list, else at
    // the playhead.
    void insertSubtitles(std::vector<SubtitleEntry> entries, Platform::Uuid target);

    // A large paste is under way.
    bool isPasting() const { return worker_.isBusy(); }

private:
    std::vector<SubtitleEntry> selectedEntries() const;
    PasteRequest request(PasteRequest::Kind kind) const;
    void paste(PasteRequest request);
    static const char* undoKey(PasteRequest::Kind kind);
    void apply(const char* undoName, PasteOutcome outcome);
    void noteTooLarge();

    CommandContext& context_;
    EditingCommands& editing_;
    PasteWorker worker_;
};

} // namespace Shotmark
