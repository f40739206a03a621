/*
 * Applies the timeline's subtitle edits to the project through the shared command context. The
 * selection holds ids while the project works with rows, so the methods translate through indexOf,
 * and a row is good only until the list changes. The edits are closures handed to context_.undo;
 * they capture locals by reference and so have to run before the perform call returns. Opening and
 * creating a subtitle end alike: reveal selects it and scrolls to it, then focusFirstLineLater
 * asks for the focus through the scheduler.
 */
#include "Shotmark/timeline/TimelineSubtitleCommands.h"

#include "Shotmark/commands/SelectionGroupCommands.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/list/EntryEdits.h"

#include "Platform/Localizer.h"

#include <algorithm>

namespace Shotmark {

using Platform::Localizer;

TimelineSubtitleCommands::TimelineSubtitleCommands(CommandContext& context, SelectionGroupCommands& group,
                                                   Platform::Scheduler& scheduler, WindowHooks hooks)
    : context_(context), group_(group), scheduler_(scheduler), hooks_(std::move(hooks)) {}

// Also empty when the single selected id is no longer in the project, so callers need only the one
// check.
std::optional<std::size_t> TimelineSubtitleCommands::soleSelectedIndex() const {
    const auto& selection = context_.state.selectedIDs();
    if (selection.size() != 1) return std::nullopt;
    return context_.project.indexOf(*selection.begin());
}

void TimelineSubtitleCommands::toggleItalic() {
    if (context_.state.selectedIDs().size() >= 2) return group_.toggleItalicOnSelection();
    const auto index = soleSelectedIndex();
    if (!index) return;
    // The undo step is tied to the id, the edit itself to the row; both come from the same
    // unchanged list.
    const Platform::Uuid id = context_.project.entries()[*index].id;
    context_.undo.performEntryEdit(Localizer::text("undo.italic"), id, [&] {
        context_.project.modifyEntry(*index, [](SubtitleEntry& entry) { entry.isItalic = !entry.isItalic; });
    });
}

void TimelineSubtitleCommands::toggleDialog() {
    if (context_.state.selectedIDs().size() >= 2) return group_.toggleDialogOnSelection();
    const auto index = soleSelectedIndex();
    if (!index) return;
    const Platform::Uuid id = context_.project.entries()[*index].id;
    context_.undo.performEntryEdit(Localizer::text("undo.dialog"), id,
                                   [&] { context_.project.modifyEntry(*index, EntryEdits::toggleDialogue); });
}

// Edits a copy of the whole list and hands it back in one piece, which makes a single undo step
// however many subtitles change. Callers return early on an empty selection, because this method
// would record a step even if nothing matched.
void TimelineSubtitleCommands::setOnSelection(const std::string& undoKey,
                                              const std::function<void(SubtitleEntry&)>& change) {
    const auto& selection = context_.state.selectedIDs();
    context_.undo.performEdit(Localizer::text(undoKey), [&] {
        auto entries = context_.project.entries();
        for (auto& entry : entries)
            if (selection.contains(entry.id)) change(entry);
        context_.project.setEntries(std::move(entries));
    });
}

void TimelineSubtitleCommands::toggleTopPosition() {
    const auto indices = context_.selectedIndices();
    if (indices.empty()) return;
    const auto& entries = context_.project.entries();
    // The target is settled once, before the edit, so a mixed selection ends up uniform instead of
    // each subtitle flipping. With one of three on top, allOnTop is false and all three get 1.
    const bool allOnTop = std::all_of(indices.begin(), indices.end(), [&](std::size_t index) {
        return EntryEdits::isTopZone(entries[index].verticalPosition);
    });
    const std::uint8_t target = allOnTop ? 0 : 1;
    setOnSelection("undo.topPosition", [target](SubtitleEntry& entry) { entry.verticalPosition = target; });
}

void TimelineSubtitleCommands::toggleLock() {
    const auto indices = context_.selectedIndices();
    if (indices.empty()) return;
    const auto& entries = context_.project.entries();
    // One unlocked subtitle is enough to lock them all: locked, locked, unlocked gives true. Only
    // when none is unlocked does the target become false.
    const bool target = std::any_of(indices.begin(), indices.end(),
                                    [&](std::size_t index) { return !entries[index].isCascadeLocked; });
    setOnSelection("undo.lock", [target](SubtitleEntry& entry) { entry.isCascadeLocked = target; });
    // Comes after the edit, so that the window reads the new flags.
    if (hooks_.refreshSelection) hooks_.refreshSelection();
}

void TimelineSubtitleCommands::splitSelectedEntry() {
    const auto& selection = context_.state.selectedIDs();
    if (selection.empty()) return;
    // The id is copied before the edit, so the closure does not depend on the selection set
    // staying as it is.
    const Platform::Uuid id = *selection.begin();
    context_.undo.performEdit(Localizer::text("undo.splitSubtitle"),
                              [&] { context_.project.splitEntry(id); });
}

void TimelineSubtitleCommands::splitEntryAtTime(Platform::Uuid id, double time) {
    context_.undo.performEdit(Localizer::text("undo.splitSubtitle"),
                              [&] { context_.project.splitEntryAtTime(id, time); });
    // Counts on the first half keeping the id and the second half sitting in the next row. If the
    // id is unknown or has no row after it, the selection is left alone.
    const auto index = context_.project.indexOf(id);
    const auto& entries = context_.project.entries();
    if (!index || *index + 1 >= entries.size()) return;
    context_.state.setSelectedIDs({entries[*index].id, entries[*index + 1].id});
}

// An empty row clears the last clicked index, so that no earlier click stays on record for this
// selection.
void TimelineSubtitleCommands::reveal(Platform::Uuid id, std::optional<std::size_t> row) {
    context_.state.setSelectedIDs({id});
    context_.state.setLastClickedIndex(row ? std::optional<std::int64_t>(static_cast<std::int64_t>(*row))
                                           : std::nullopt);
    context_.state.requestListScroll(id);
    if (hooks_.enterEditMode) hooks_.enterEditMode();
}

void TimelineSubtitleCommands::focusFirstLineLater(double delay,
                                                   std::function<std::optional<std::size_t>()> row) {
    std::weak_ptr<TimelineSubtitleCommands*> alive = lifetime_;
    // Nothing is looked up until the delay has passed. The weak pointer is tested before row()
    // runs, so neither this object nor what row() reaches is used once the commands are gone. An
    // empty row drops the request.
    scheduler_.schedule(delay, [alive, row = std::move(row)] {
        const auto commands = alive.lock();
        if (!commands) return;
        if (const auto index = row())
            (*commands)->context_.state.requestSubtitleFocus(static_cast<std::int64_t>(*index),
                                                             WindowState::firstLineField);
    });
}

void TimelineSubtitleCommands::openEntryForEditing(Platform::Uuid id) {
    const auto index = context_.project.indexOf(id);
    if (!index) return;
    reveal(id, index);
    // The row of the moment of the double click, whatever happens to the list meanwhile.
    focusFirstLineLater(openFocusDelay, [row = *index] { return std::optional<std::size_t>(row); });
}

void TimelineSubtitleCommands::createEntry(double start, double end) {
    SubtitleProject& project = context_.project;
    // The position given here is provisional, since renumber() runs after the insertion. The id is
    // copied out because the entry is moved into the project.
    SubtitleEntry entry =
        SubtitleEntry::blank(static_cast<std::int64_t>(project.entries().size() + 1), start, end);
    const Platform::Uuid id = entry.id;
    context_.undo.performEdit(Localizer::text("undo.createSubtitle"), [&] {
        const auto& entries = project.entries();
        // After every subtitle that starts at the same time.
        const auto before = std::find_if(entries.begin(), entries.end(), [start](const SubtitleEntry& other) {
            return other.timeStart > start;
        });
        project.insertEntry(static_cast<std::size_t>(before - entries.begin()), std::move(entry));
        project.renumber();
    });
    // If the subtitle did not end up in the project there is nothing to select or focus.
    if (!project.indexOf(id)) return;
    reveal(id, project.indexOf(id));
    // The row is looked up again when the time comes: the list may have changed meanwhile.
    SubtitleProject* target = &project;
    focusFirstLineLater(createFocusDelay, [target, id] { return target->indexOf(id); });
}

} // namespace Shotmark
